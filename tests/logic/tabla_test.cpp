/*
 * Plays the association board through its free functions and checks the state and captions they
 * leave in a Tabla. The fixture treats the four columns and the final answer alike, as numbered
 * editors that are opened, filled and closed, and closing one is what judges its text. Opening
 * another editor also closes and judges the one before, so the order of open, typed and close
 * matters in these tests. Expected answers and clues belong to puzzles loaded by number, so
 * changing the catalogue's order or texts breaks them.
 */
#include "katalog.h"
#include "random.h"
#include "tabla.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

using namespace mindora;

namespace {

// Columns count from 1, which leaves 0 free for finalEditor.
constexpr int A = 1, B = 2, V = 3, G = 4;
constexpr int finalEditor = 0; // stands for the final answer where a column is expected

class Board : public ::testing::Test
{
protected:
    Tabla tabla;

    // The fixed seed is not part of the board and would carry over into later tests, so it is
    // dropped even after a failed assertion.
    void TearDown() override { random_generator::fixSeed(std::nullopt); }

    void load(int n) { ucitajAsocijaciju(tabla, n); }

    void open(int editor)
    {
        if (editor == finalEditor)
            otvoriKonacno(tabla);
        else
            otvoriKolonu(tabla, editor);
    }
    // Returns a reference so that a test can put text into an open editor without closing it, and
    // so without having it judged yet.
    std::string &typed(int editor)
    {
        return editor == finalEditor ? tabla.unosKonacnog : tabla.unosKolone[editor];
    }
    bool isOpen(int editor) const
    {
        return editor == finalEditor ? tabla.konacnoOtvoreno : tabla.kolonaOtvorena[editor];
    }
    // Runs a whole answer: open, write, close. The assertion stops only this helper, not the
    // calling test, so when an editor refuses to open, nothing is typed and the test goes on with
    // its own checks. Use it only on an editor that is expected to open.
    void type(int editor, const std::string &text)
    {
        open(editor);
        ASSERT_TRUE(isOpen(editor));
        typed(editor) = text;
        if (editor == finalEditor)
            zatvoriKonacno(tabla);
        else
            zatvoriKolonu(tabla, editor);
    }

    // The four clue captions of a column, joined: "A1|A2|A3|A4" while closed.
    std::string clues(int kolona) const
    {
        std::string s;
        for (int red = 1; red <= brojPojmova; ++red)
            s += (red > 1 ? "|" : "") + tabla.natpisPolja[kolona][red];
        return s;
    }
    // Joins the puzzle's words in the same form as clues(), so the two strings compare directly
    // and a failure shows the whole column.
    std::string cluesOfPuzzle(int kolona) const
    {
        std::string s;
        for (int red = 1; red <= brojPojmova; ++red)
            s += (red > 1 ? "|" : "") + tabla.asocijacija.pojmovi[kolona][red];
        return s;
    }
    // Written out for exactly four rows, while the other loops follow brojPojmova; a change of
    // that constant has to be matched here.
    static std::string labels(int kolona)
    {
        const std::string &letter = slovaKolona[kolona];
        return letter + "1|" + letter + "2|" + letter + "3|" + letter + "4";
    }

    // Checks the state queries and the captions separately, because a column could count as closed
    // while still showing its answer or a clue.
    void expectColumnClosed(int kolona) const
    {
        EXPECT_FALSE(kolonaResena(tabla, kolona));
        EXPECT_EQ(tabla.natpisKolone[kolona], slovaKolona[kolona]);
        EXPECT_EQ(clues(kolona), labels(kolona));
        for (int red = 1; red <= brojPojmova; ++red)
            EXPECT_FALSE(poljeOtvoreno(tabla, kolona, red)) << "row " << red;
    }
    void expectColumnSolved(int kolona) const
    {
        EXPECT_TRUE(kolonaResena(tabla, kolona));
        EXPECT_EQ(tabla.natpisKolone[kolona], tabla.asocijacija.resenjaKolona[kolona]);
        EXPECT_EQ(clues(kolona), cluesOfPuzzle(kolona));
        for (int red = 1; red <= brojPojmova; ++red)
            EXPECT_TRUE(poljeOtvoreno(tabla, kolona, red)) << "row " << red;
    }
    void expectBoardClosed() const
    {
        for (int kolona = 1; kolona <= brojKolona; ++kolona)
            expectColumnClosed(kolona);
        EXPECT_FALSE(konacnoReseno(tabla));
        EXPECT_EQ(tabla.natpisKonacnog, "???");
    }
    void expectBoardOpen() const
    {
        for (int kolona = 1; kolona <= brojKolona; ++kolona)
            expectColumnSolved(kolona);
        EXPECT_TRUE(konacnoReseno(tabla));
        EXPECT_EQ(tabla.natpisKonacnog, tabla.asocijacija.konacnoResenje);
    }
    // Not const, because typed() hands out a writable reference. Leftover text counts as a failure
    // too: it would show up again the next time the editor opened.
    void expectNoEditorOpenOrTyped()
    {
        for (int editor : {A, B, V, G, finalEditor}) {
            EXPECT_FALSE(isOpen(editor)) << "editor " << editor;
            EXPECT_EQ(typed(editor), "") << "editor " << editor;
        }
    }
};

TEST_F(Board, BeforeTheFirstLoadShowsLabelsLettersAndQuestionMarks)
{
    expectBoardClosed();
    expectNoEditorOpenOrTyped();
    EXPECT_EQ(tabla.asocijacija.konacnoResenje, "");
}

TEST_F(Board, NewBoardLoadsThePuzzleTheDrawGivesAsAFreshBoard)
{
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        random_generator::fixSeed(seed);
        // With a seed fixed, this goes back to the start of that seed's sequence instead of
        // following the clock.
        random_generator::reseedFromClock();
        const int drawn = izaberiAsocijaciju();
        // Rewinds the sequence again, so that novaTabla draws from the same position as
        // izaberiAsocijaciju did and must arrive at the same puzzle.
        random_generator::reseedFromClock();

        // Leaves the board fully revealed, so the closed state checked below has to come from
        // novaTabla and not from an untouched board.
        otkrijPolje(tabla, A, 1);
        otkrijSve(tabla);
        novaTabla(tabla);
        Tabla expected;
        ucitajAsocijaciju(expected, drawn);
        EXPECT_EQ(tabla.asocijacija, expected.asocijacija);
        expectBoardClosed();
    }
}

TEST_F(Board, ColumnAnswerIsAcceptedOnlyAsTypedExactly)
{
    // The wrong rows each differ from an accepted answer in one way: case, a leading or trailing
    // space, nothing typed, or an answer that belongs to another column. Puzzle 1 column A accepts
    // both "žica" and "zica", which covers the second spelling.
    const struct
    {
        int puzzle, column;
        std::string typed;
        bool solves;
    } cases[] = {
        {0, A, "slama", true},
        {0, A, "Slama", false},
        {0, A, " slama", false},
        {0, A, "slama ", false},
        {0, A, "", false},
        {0, A, "###", false}, // the filler of a missing second spelling
        {0, B, "slama", false},
        {1, A, "žica", true},
        {1, A, "zica", true},
        {1, B, "###", false},
        {5, G, "konstruktor", true},
        {8, V, "palacinke", true},
        {9, V, "apsolutno", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("puzzle " + std::to_string(c.puzzle) + ", column " + slovaKolona[c.column] +
                     ", typed \"" + c.typed + "\"");
        // Loading resets the board, so no case sees columns solved by an earlier one.
        load(c.puzzle);
        type(c.column, c.typed);

        expectNoEditorOpenOrTyped();
        if (c.solves)
            expectColumnSolved(c.column);
        else
            expectColumnClosed(c.column);
        // An answer may touch only its own column: after "slama" solves A, columns B, V and G must
        // still show their labels.
        for (int other = 1; other <= brojKolona; ++other) {
            if (other != c.column)
                expectColumnClosed(other);
        }
        EXPECT_EQ(tabla.natpisKonacnog, "???");
    }
}

TEST_F(Board, FinalAnswerIsAcceptedOnlyAsTypedExactlyAndOpensEverything)
{
    // "violin" is refused though "violina" starts with it, so a partial match is not enough.
    const struct
    {
        int puzzle;
        std::string typed;
        bool solves;
    } cases[] = {
        {0, "dušek", true},   {0, "dusek", true}, {0, " dušek", false},
        {0, "Dušek", false},  {0, "", false},     {1, "violina", true},
        {1, "violin", false}, {1, "###", false},  {7, "koza", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("puzzle " + std::to_string(c.puzzle) + ", typed \"" + c.typed + "\"");
        load(c.puzzle);
        type(finalEditor, c.typed);

        expectNoEditorOpenOrTyped();
        if (c.solves)
            expectBoardOpen();
        else
            expectBoardClosed();
    }
}

TEST_F(Board, SolvingTheFinalOpensEverythingWhateverWasOpenBefore)
{
    load(0);
    // Starts from a mixed board, with one clue open in B and column A solved, so the final has to
    // fill in what is left without disturbing what is already shown.
    otkrijPolje(tabla, B, 3);
    type(A, "slama");
    type(finalEditor, "dušek");
    expectBoardOpen();
}

TEST_F(Board, OpeningAnEditorJudgesAndClosesTheOneThatWasOpen)
{
    const struct
    {
        int first;
        std::string typed;
        int next;
        bool solves;
    } cases[] = {
        {A, "slama", B, true},
        {A, "pogrešno", B, false},
        {V, "jogi", finalEditor, true},
        {finalEditor, "pogrešno", G, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("first " + std::to_string(c.first) + ", then " + std::to_string(c.next));
        load(0);
        open(c.first);
        typed(c.first) = c.typed;
        // The first editor is never closed by hand; opening the next one has to do it. With "jogi"
        // typed in V, opening the final must leave V solved.
        open(c.next);

        EXPECT_TRUE(isOpen(c.next));
        EXPECT_FALSE(isOpen(c.first));
        EXPECT_EQ(typed(c.first), "");
        // The final is number 0 and names no column, so the column checks do not apply to it.
        if (c.first != finalEditor) {
            if (c.solves)
                expectColumnSolved(c.first);
            else
                expectColumnClosed(c.first);
        }
    }
}

TEST_F(Board, SolvedColumnOrFinalCannotBeReopened)
{
    load(0);
    type(A, "slama");
    open(B);
    typed(B) = "vaz";

    // Column A is already solved, so this request must be ignored entirely, without judging or
    // clearing the text waiting in B.
    open(A);
    EXPECT_FALSE(isOpen(A));
    EXPECT_TRUE(isOpen(B)) << "a click on a solved column leaves the open editor alone";
    EXPECT_EQ(typed(B), "vaz");

    // Opening the final closes B and judges "vaz" first. "dusek" then solves the whole board,
    // after which no editor may open again.
    type(finalEditor, "dusek");
    open(finalEditor);
    EXPECT_FALSE(isOpen(finalEditor));
    for (int kolona = 1; kolona <= brojKolona; ++kolona) {
        open(kolona);
        EXPECT_FALSE(isOpen(kolona)) << "column " << kolona;
    }
}

TEST_F(Board, OpenedCluesShowTheirWordsAndSolveNothing)
{
    load(0);
    otkrijPolje(tabla, A, 2);
    // The repeated call shows that opening a clue is not a toggle: the second one leaves the word
    // in place.
    otkrijPolje(tabla, A, 2);
    EXPECT_EQ(clues(A), "A1|štala|A3|A4");
    EXPECT_FALSE(poljeOtvoreno(tabla, A, 1));
    EXPECT_TRUE(poljeOtvoreno(tabla, A, 2));

    for (int red = 1; red <= brojPojmova; ++red)
        otkrijPolje(tabla, A, red);
    EXPECT_EQ(clues(A), "gnezdo|štala|strašilo|kum");
    // Even with all four clues open the column keeps its letter, since only an answer or the full
    // solution reveals its name.
    EXPECT_EQ(tabla.natpisKolone[A], "A");
    EXPECT_EQ(tabla.natpisKonacnog, "???");
}

TEST_F(Board, NewBoardKeepsAnOpenEditorAndJudgesItAgainstTheNewPuzzle)
{
    load(0);
    type(A, "slama");
    otkrijPolje(tabla, B, 1);
    open(V);
    // Typed while puzzle 0 is loaded, where column V is solved by "jogi", so this text can only be
    // right for the puzzle loaded next.
    typed(V) = "grb";

    load(2);
    expectBoardClosed();
    EXPECT_TRUE(isOpen(V));
    EXPECT_EQ(typed(V), "grb");

    // The answer is compared with the puzzle present at closing time, not the one present when the
    // editor was opened.
    zatvoriKolonu(tabla, V);
    EXPECT_EQ(tabla.natpisKolone[V], "grb");
    EXPECT_EQ(clues(V), "ocila|lav|orao|heraldika");
}

TEST_F(Board, NewBoardDropsThePreviousPuzzlesSecondSpellings)
{
    // Puzzle 0 comes first because it has a second spelling of its final, "dusek". If loading
    // puzzle 2 left that behind, the old answer would still solve the new board.
    load(0);
    load(2);
    for (int kolona = 1; kolona <= brojKolona; ++kolona)
        EXPECT_EQ(tabla.asocijacija.drugaResenja[kolona], "###");
    EXPECT_EQ(tabla.asocijacija.drugoKonacno, "###");
    type(finalEditor, "dusek");
    EXPECT_EQ(tabla.natpisKonacnog, "???");
}

TEST_F(Board, SolutionClosesEveryEditorAndOpensEverything)
{
    for (int editor : {A, B, V, G, finalEditor}) {
        SCOPED_TRACE("editor " + std::to_string(editor));
        // Each pass ends with everything open, and an open board refuses its editors, so the
        // puzzle is loaded again before the next editor is tried.
        load(0);
        otkrijPolje(tabla, G, 4);
        open(editor);
        // Unfinished text must be gone after otkrijSve, and the board must show the puzzle's own
        // answers whichever editor was open.
        typed(editor) = "nešto";

        otkrijSve(tabla);
        expectNoEditorOpenOrTyped();
        expectBoardOpen();
    }
}

} // namespace
