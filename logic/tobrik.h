#pragma once

#include "one_based.h"

#include <cstdint>
#include <vector>

namespace mindora {

enum class Simbol : std::int32_t {
    nijedan = 0, // nothing picked at this position
    tobrik = 1,
    tref = 2,
    pik = 3,
    herc = 4,
    karo = 5,
    zvezda = 6,
};

// The code a round stores for a symbol.
constexpr std::int32_t kod(Simbol s)
{
    return static_cast<std::int32_t>(s);
}

constexpr int brojRedova = 6;
constexpr int brojPolja = 4;
constexpr int brojSimbola = 6;

// What a check scored: the row it drew pegs beside (0 when the round was
// already over and no pegs were drawn), its red and its grey pegs.
struct Provera
{
    int red = 0;
    int tacnih = 0;
    int delimicnih = 0;

    friend bool operator==(const Provera &, const Provera &) = default;
};

// A checked row: the symbols the player played and what they scored.
struct ProverenRed
{
    OneBased<std::int32_t, brojPolja> simboli;
    Provera provera;

    friend bool operator==(const ProverenRed &, const ProverenRed &) = default;
};

struct TobrikRunda
{
    std::int32_t pokusaj = 0;                      // row being filled; 7 or more: the round is over
    std::int32_t pozicija = 0;                     // position the next pick fills; may run past 4
    OneBased<std::int32_t, brojPolja> izbor;       // picks of the current row, 0 = empty
    OneBased<std::int32_t, brojPolja> kombinacija; // the hidden symbols, 1..6
    std::vector<ProverenRed> provereni;            // the rows checked in this round, in order
};

// What the round asks its window to draw. Rows, columns, pegs and solution
// tiles are numbered from 1.
class PrikazTobrik
{
public:
    virtual ~PrikazTobrik() = default;

    virtual void prikaziPolje(int red, int kolona, Simbol s) = 0;
    virtual void isprazniPolje(int red, int kolona) = 0;
    virtual void klinPitanje(int red, int k) = 0;
    virtual void klinTacan(int red, int k) = 0;
    virtual void klinDelimican(int red, int k) = 0;
    virtual void prikaziResenje(int k, Simbol s) = 0;
    virtual void isprazniResenje(int k) = 0;
    virtual void natpisResenja(bool vidljiv) = 0;
    virtual void dugmeProvere(bool vidljivo) = 0;
    virtual void spustiProveru() = 0;
    virtual void vratiProveruNaPrviRed() = 0;
};

void novaRunda(TobrikRunda &runda, PrikazTobrik &prikaz);
void izaberiSimbol(TobrikRunda &runda, PrikazTobrik &prikaz, Simbol s);
// Whether the cell was emptied: only the row being played takes a click.
bool obrisiPolje(TobrikRunda &runda, PrikazTobrik &prikaz, int red, int kolona);
Provera proveri(TobrikRunda &runda, PrikazTobrik &prikaz);
void otkrijResenje(TobrikRunda &runda, PrikazTobrik &prikaz);

// The last filled position of the row being played, the one a step back
// clears; 0 when the row is empty or the round is over.
int poslednjePopunjeno(const TobrikRunda &runda);

} // namespace mindora
