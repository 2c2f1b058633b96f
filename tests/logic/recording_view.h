#pragma once

#include "tobrik.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace mindora {

// Keeps what the Tobrik window would show after each drawing request, so the
// tests read the grid the way the player sees it. Every place starts as '.',
// "never drawn", and the label and button start shown and out of place, so a
// new round has to put every one of them right itself.
//   cells and solution tiles: '_' blank, '1'..'6' a symbol
//   pegs: '?' question mark, 'R' red (in place), 'G' grey (elsewhere)
class RecordingView : public PrikazTobrik
{
public:
    static constexpr int firstRowTop = 120;
    static constexpr int rowPitch = 64;

    OneBased<std::string, brojRedova> cells{};
    OneBased<std::string, brojRedova> pegs{};
    std::string solution = std::string(brojPolja, '.');
    bool solutionLabelShown = true;
    bool checkButtonShown = true;
    int checkButtonTop = 0;
    int requests = 0;

    RecordingView()
    {
        for (int red = 1; red <= brojRedova; ++red) {
            cells[red] = std::string(brojPolja, '.');
            pegs[red] = std::string(brojPolja, '.');
        }
    }

    void prikaziPolje(int red, int kolona, Simbol s) override
    {
        at(cells, red, kolona) = symbol(s);
    }
    void isprazniPolje(int red, int kolona) override { at(cells, red, kolona) = '_'; }
    void klinPitanje(int red, int k) override { at(pegs, red, k) = '?'; }
    void klinTacan(int red, int k) override { at(pegs, red, k) = 'R'; }
    void klinDelimican(int red, int k) override { at(pegs, red, k) = 'G'; }
    void prikaziResenje(int k, Simbol s) override { tile(k) = symbol(s); }
    void isprazniResenje(int k) override { tile(k) = '_'; }
    void natpisResenja(bool vidljiv) override
    {
        ++requests;
        solutionLabelShown = vidljiv;
    }
    void dugmeProvere(bool vidljivo) override
    {
        ++requests;
        checkButtonShown = vidljivo;
    }
    void spustiProveru() override
    {
        ++requests;
        checkButtonTop += rowPitch;
    }
    void vratiProveruNaPrviRed() override
    {
        ++requests;
        checkButtonTop = firstRowTop;
    }

private:
    // The window finds its controls by composed names ("i64", "p11", "z4"):
    // a request outside the grid would name a control that does not exist.
    char &at(OneBased<std::string, brojRedova> &rows, int red, int k)
    {
        ++requests;
        if (red < 1 || red > brojRedova || k < 1 || k > brojPolja) {
            ADD_FAILURE() << "drawing request outside the grid: row " << red << ", place " << k;
            return scratch;
        }
        return rows[red][static_cast<std::size_t>(k - 1)];
    }
    char &tile(int k)
    {
        ++requests;
        if (k < 1 || k > brojPolja) {
            ADD_FAILURE() << "no solution tile " << k;
            return scratch;
        }
        return solution[static_cast<std::size_t>(k - 1)];
    }
    static char symbol(Simbol s)
    {
        if (s < Simbol::tobrik || s > Simbol::zvezda) {
            ADD_FAILURE() << "no picture for symbol " << static_cast<int>(s);
            return '!';
        }
        return static_cast<char>('0' + kod(s));
    }

    char scratch = '\0';
};

} // namespace mindora
