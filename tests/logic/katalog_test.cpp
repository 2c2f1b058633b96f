/*
 * Compares the puzzle catalogue with a second copy of its contents written out by hand, and checks
 * how puzzles are drawn from it. Two tests walk the tables below and look up the matching
 * catalogue entry for each row, so an intended change to a puzzle has to be made in both places.
 * The draw tests share the program's random generator and therefore fix its seed before drawing
 * and release it afterwards.
 */
#include "katalog.h"
#include "random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

using namespace mindora;

namespace {

// Written out instead of taken from bezDrugogResenja, so that the tables do not follow a change of
// that constant unnoticed.
const std::string none = "###";

// One expected column. The puzzle number counts from 0 and the column from 1, as the catalogue
// indexes them, but the clues sit in a plain array that starts at 0.
struct ColumnRow
{
    int puzzle;
    int column; // 1..4 for A, B, V, G
    std::array<std::string, brojPojmova> clues;
    std::string answer;
    std::string second;
};

struct FinalRow
{
    int puzzle;
    std::string answer;
    std::string second;
};

// These are catalogue indexes, so they start at 1; the tables use them to read like the board.
constexpr int A = 1, B = 2, V = 3, G = 4;

// clang-format off
const ColumnRow columns[] = {
    {0, A, {"gnezdo", "štala", "strašilo", "kum"}, "slama", none},
    {0, B, {"omotač", "pritisak", "struja", "banja"}, "vazduh", none},
    {0, V, {"indija", "meditacija", "medved", "c.film"}, "jogi", none},
    {0, G, {"gorivo", "bicikl", "srce", "hidrofor"}, "pumpa", none},
    {1, A, {"ograda", "telefon", "akrobat", "bodljikava"}, "žica", "zica"},
    {1, B, {"medicinski", "merni", "duvački", "udarački"}, "instrument", none},
    {1, V, {"brava", "šifra", "kost", "francuska"}, "ključ", "kljuc"},
    {1, G, {"lasta", "liga", "brazda", "pomoć"}, "prva", none},
    {2, A, {"levant", "s.afrika", "j.evropa", "sredozmlje"}, "mediteran", none},
    {2, B, {"tovilj", "krst", "jezero", "smak"}, "kragujevac", none},
    {2, V, {"ocila", "lav", "orao", "heraldika"}, "grb", none},
    {2, G, {"kvasac", "iz kreveta", "tegovi", "optužnice"}, "dizanje", none},
    {3, A, {"uređaj", "pojas", "promena", "vreme"}, "klima", none},
    {3, B, {"saksija", "cvet", "bodlje", "meksiko"}, "kaktus", none},
    {3, V, {"južni", "kartum", "podela", "afrika"}, "sudan", none},
    {3, G, {"država", "sad", "reka", "kanjon"}, "kolorado", none},
    {4, A, {"instrument", "duvački", "lepak", "ambalaža"}, "tuba", none},
    {4, B, {"zimska", "sportska", "letnja", "noge"}, "obuća", "obuca"},
    {4, V, {"sardinija", "lacio", "toskana", "lombardija"}, "italija", none},
    {4, G, {"brašno", "voda", "list", "oklagija"}, "testo", none},
    {5, A, {"regulisanje", "policija", "špic", "gužva"}, "saobraćaj", "saobracaj"},
    {5, B, {"gume", "prednji", "zadnji", "osovine"}, "točkovi", "tockovi"},
    {5, V, {"uređaj", "brzina", "kontrola", "snimak"}, "radar", none},
    {5, G, {"graditelj", "formula 1", "sklapanje", "inženjer"}, "konstruktor", none},
    {6, A, {"trbuh", "koraci", "škola", "poziv"}, "ples", none},
    {6, B, {"brekton", "dravelor", "fimuran", "svirač"}, "trubač", "trubac"},
    {6, V, {"duša", "uvce", "kafana", "linija"}, "muzika", none},
    {6, G, {"svita", "poslovna", "počasna", "policijska"}, "pratnja", none},
    {7, A, {"terapija", "kina", "tačke", "iglice"}, "akupultura", none},
    {7, B, {"pertle", "mokasine", "četka", "šimi"}, "cipele", none},
    {7, V, {"osetljivost", "reakcija", "polen", "ambrozija"}, "alergija", none},
    {7, G, {"građevina", "kancelarijski", "sirovina", "štampani"}, "materijal", none},
    {8, A, {"čaša", "lavor", "tanjir", "činija"}, "posuda", none},
    {8, B, {"metla", "cvet", "čekić", "rukohvat"}, "drška", "drska"},
    {8, V, {"s dzemom", "poslastica", "s orasima", "slane"}, "palačinke", "palacinke"},
    {8, G, {"jaja", "omlet", "morovin", "jelo"}, "kajgana", none},
    {9, A, {"specifična", "veličina", "fizika", "sila"}, "težina", "tezina"},
    {9, B, {"parni", "cilindar", "molerski", "crvi"}, "valjak", none},
    {9, V, {"...romantično", "...moj si", "potpuno", "bezuslovno"}, "apsolutno", none},
    {9, G, {"grožđe", "more", "rad na...", "žalost"}, "crno", none},
};

// Puzzle numbers run 0..9 as in the column table, and a puzzle with one accepted spelling carries
// the filler as its second.
const FinalRow finals[] = {
    {0, "dušek", "dusek"},
    {1, "violina", none},
    {2, "zastava", none},
    {3, "pustinja", none},
    {4, "pasta", none},
    {5, "avion", none},
    {6, "orkestar", none},
    {7, "koža", "koza"},
    {8, "tiganj", none},
    {9, "telo", none},
};
// clang-format on

std::string puzzle(int n)
{
    return "puzzle " + std::to_string(n);
}

TEST(Catalogue, EveryColumnHoldsItsCluesAnswerAndSecondSpelling)
{
    // Ten puzzles of four columns need forty rows, so a row dropped from the table stops the test
    // here instead of leaving a column uncompared.
    ASSERT_EQ(std::size(columns), static_cast<std::size_t>(brojAsocijacija * brojKolona));
    for (const ColumnRow &row : columns) {
        SCOPED_TRACE(puzzle(row.puzzle) + ", column " + std::to_string(row.column));
        const Asocijacija &a = katalog[static_cast<std::size_t>(row.puzzle)];
        for (int red = 1; red <= brojPojmova; ++red)
            EXPECT_EQ(a.pojmovi[row.column][red], row.clues[static_cast<std::size_t>(red - 1)]);
        EXPECT_EQ(a.resenjaKolona[row.column], row.answer);
        EXPECT_EQ(a.drugaResenja[row.column], row.second);
    }
}

TEST(Catalogue, EveryPuzzleHoldsItsFinalAnswerAndSecondSpelling)
{
    ASSERT_EQ(std::size(finals), static_cast<std::size_t>(brojAsocijacija));
    for (const FinalRow &row : finals) {
        SCOPED_TRACE(puzzle(row.puzzle));
        const Asocijacija &a = katalog[static_cast<std::size_t>(row.puzzle)];
        EXPECT_EQ(a.konacnoResenje, row.answer);
        EXPECT_EQ(a.drugoKonacno, row.second);
    }
}

TEST(Catalogue, MissingSecondSpellingsHoldTheFillerTheBoardRefuses)
{
    EXPECT_EQ(bezDrugogResenja, "###");
    // Puzzle 2 suits this check because neither its four columns nor its final has a second
    // spelling.
    const Asocijacija &two = katalog[2];
    for (int kolona = 1; kolona <= brojKolona; ++kolona)
        EXPECT_EQ(two.drugaResenja[kolona], "###");
    EXPECT_EQ(two.drugoKonacno, "###");
}

class PuzzleDraw : public ::testing::Test
{
protected:
    // The generator is shared by the whole program, so a seed left fixed would carry over into
    // tests that run later.
    void TearDown() override { random_generator::fixSeed(std::nullopt); }
};

TEST_F(PuzzleDraw, ReachesEveryPuzzleAboutOneTimeInTen)
{
    random_generator::fixSeed(1);
    // The fixed seed takes hold when the generator is reseeded, which makes the counts below the
    // same on every run.
    random_generator::reseedFromClock();
    constexpr int drawCount = 100000;
    std::array<int, brojAsocijacija> counts{};
    for (int i = 0; i < drawCount; ++i) {
        const int n = izaberiAsocijaciju();
        // These two stop the test before a number out of range could index counts.
        ASSERT_GE(n, 0);
        ASSERT_LT(n, brojAsocijacija);
        ++counts[static_cast<std::size_t>(n)];
    }
    // 10000 expected, standard deviation about 95.
    for (int n = 0; n < brojAsocijacija; ++n) {
        // The deviation is the root of 100000 x 0.1 x 0.9, about 95, so a margin of 1000 is more
        // than ten deviations wide and still catches a puzzle that is clearly favoured or starved.
        EXPECT_GT(counts[static_cast<std::size_t>(n)], 9000) << puzzle(n);
        EXPECT_LT(counts[static_cast<std::size_t>(n)], 11000) << puzzle(n);
    }
}

// The window reseeds once when it is shown; a draw that reseeded itself would
// repeat one puzzle under a fixed seed, or within one clock tick.
TEST_F(PuzzleDraw, DrawsFromTheSharedGeneratorWithoutReseeding)
{
    random_generator::fixSeed(99);
    random_generator::reseedFromClock();
    std::vector<int> drawn;
    for (int i = 0; i < 20; ++i)
        drawn.push_back(izaberiAsocijaciju());

    // Reseeding under the same fixed seed restarts the sequence. Twenty plain draws must then
    // match the twenty puzzles one by one, which fails if izaberiAsocijaciju reseeds, takes an
    // extra number or maps the number differently.
    random_generator::reseedFromClock();
    std::vector<int> expected;
    for (int i = 0; i < 20; ++i)
        expected.push_back(random_generator::below(brojAsocijacija));

    EXPECT_EQ(drawn, expected);
}

} // namespace
