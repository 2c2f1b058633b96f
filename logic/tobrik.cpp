/*
 * Runs the rounds of a guessing game: it draws four hidden symbols, takes the player's picks into
 * the current row, scores the row with pegs and ends the round on a full match, the sixth check or
 * a reveal. The state lives in the TobrikRunda passed in, and what the player should see goes to
 * the PrikazTobrik beside it. novaRunda has to run first, because a default round stands at row 0
 * and position 0.
 */
#include "tobrik.h"

#include "random.h"

#include <algorithm>
#include <limits>

namespace mindora {

namespace {

// The scratch mark of a check: this guess position is already matched.
constexpr std::int32_t upareno = 7;
// One past the last row. proveri still adds one after setting it, so a round ended by a check
// rests at 8 and one ended by a reveal at 7.
constexpr std::int32_t krajRunde = 7;

bool redPun(const TobrikRunda &runda)
{
    return std::ranges::all_of(runda.izbor, [](std::int32_t s) { return s > 0; });
}

void prikaziKombinaciju(const TobrikRunda &runda, PrikazTobrik &prikaz)
{
    prikaz.natpisResenja(true);
    for (int k = 1; k <= brojPolja; ++k)
        prikaz.prikaziResenje(k, static_cast<Simbol>(runda.kombinacija[k]));
}

} // namespace

void novaRunda(TobrikRunda &runda, PrikazTobrik &prikaz)
{
    runda.pozicija = 1;
    runda.pokusaj = 1;
    runda.izbor = {};
    runda.provereni.clear();
    prikaz.natpisResenja(false);
    prikaz.vratiProveruNaPrviRed();
    prikaz.dugmeProvere(false);
    random_generator::reseedFromClock();
    for (int k = 1; k <= brojPolja; ++k) {
        runda.kombinacija[k] = random_generator::below(brojSimbola) + 1;
        prikaz.isprazniResenje(k);
    }
    for (int red = 1; red <= brojRedova; ++red) {
        for (int kolona = 1; kolona <= brojPolja; ++kolona) {
            prikaz.isprazniPolje(red, kolona);
            prikaz.klinPitanje(red, kolona);
        }
    }
}

void izaberiSimbol(TobrikRunda &runda, PrikazTobrik &prikaz, Simbol s)
{
    if (runda.pokusaj <= brojRedova && runda.pozicija <= brojPolja)
        prikaz.prikaziPolje(runda.pokusaj, runda.pozicija, s);
    if (runda.pozicija <= brojPolja)
        runda.izbor[runda.pozicija] = kod(s);
    if (runda.pokusaj <= brojRedova && redPun(runda))
        prikaz.dugmeProvere(true);
    // Picks in a full row go on counting; held at the top so that endless
    // clicking cannot overflow.
    if (runda.pozicija < std::numeric_limits<std::int32_t>::max())
        ++runda.pozicija;
}

bool obrisiPolje(TobrikRunda &runda, PrikazTobrik &prikaz, int red, int kolona)
{
    if (red != runda.pokusaj)
        return false;
    runda.pozicija = kolona;
    runda.izbor[kolona] = kod(Simbol::nijedan);
    prikaz.dugmeProvere(false);
    prikaz.isprazniPolje(red, kolona);
    return true;
}

Provera proveri(TobrikRunda &runda, PrikazTobrik &prikaz)
{
    prikaz.dugmeProvere(false);
    prikaz.spustiProveru();

    // The scoring marks the row, so the round keeps it as it was played.
    const auto odigrano = runda.izbor;
    // A copy, because matched positions are zeroed below while the real combination is still
    // needed for later rows and the reveal.
    auto k = runda.kombinacija;
    auto &g = runda.izbor;
    int tacnih = 0;
    int delimicnih = 0;
    for (int i = 1; i <= brojPolja; ++i) {
        if (g[i] == k[i]) {
            ++tacnih;
            g[i] = upareno;
            k[i] = 0;
        }
    }
    // With combination 1 1 2 3 and row 1 2 1 1, the first loop pairs position 1. Here the 2 takes
    // position 3, the next 1 takes position 2 and the last 1 finds nothing left: one red, two
    // grey.
    for (int i = 1; i <= brojPolja; ++i) {
        for (int j = 1; j <= brojPolja && delimicnih < brojPolja; ++j) {
            if (j != i && g[i] == k[j]) {
                g[i] = upareno;
                k[j] = 0;
                ++delimicnih;
            }
        }
    }

    Provera provera;
    if (runda.pokusaj >= 1 && runda.pokusaj <= brojRedova) {
        // Grey goes on every scored place first; the red pegs drawn next take over the first
        // tacnih of them.
        for (int klin = 1; klin <= tacnih + delimicnih; ++klin)
            prikaz.klinDelimican(runda.pokusaj, klin);
        for (int klin = 1; klin <= tacnih; ++klin)
            prikaz.klinTacan(runda.pokusaj, klin);
        provera = {runda.pokusaj, tacnih, delimicnih};
        runda.provereni.push_back({odigrano, provera});
    }
    if (runda.pokusaj == brojRedova || tacnih == brojPolja) {
        runda.pokusaj = krajRunde;
        prikaziKombinaciju(runda, prikaz);
    }

    runda.izbor = {};
    ++runda.pokusaj;
    runda.pozicija = 1;
    return provera;
}

void otkrijResenje(TobrikRunda &runda, PrikazTobrik &prikaz)
{
    // The picks and the check button stay as they are, so a full row can still be sent to proveri,
    // which then draws no pegs.
    runda.pokusaj = krajRunde;
    prikaziKombinaciju(runda, prikaz);
}

int poslednjePopunjeno(const TobrikRunda &runda)
{
    if (runda.pokusaj < 1 || runda.pokusaj > brojRedova)
        return 0;
    for (int k = brojPolja; k >= 1; --k) {
        if (runda.izbor[k] != kod(Simbol::nijedan))
            return k;
    }
    return 0;
}

} // namespace mindora
