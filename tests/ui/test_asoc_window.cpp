/*
 * Drives the association-game window with clicks, typed keys, Tab and pasted text, then reads
 * captions, visibility, editor texts and focus back from its controls. One set of windows lives
 * through the whole run, so an open editor, its text and the focus carry over from one test to the
 * next; init() brings the window back to a known board before each test and each data row.
 * Controls are looked up by name, and the lists of names, closed labels and answers at the top
 * share one column order, a, b, v, g, so that whole boards can be compared as string lists. The
 * tests with a _data partner run once per row of its table.
 */
#include "Unit1.h"
#include "Unit5.h"
#include "forms.h"
#include "katalog.h"
#include "window_test.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <optional>

using namespace mindora;

namespace {

// Reads the captions in the order of the names given, so a caller can compare a group of buttons
// with one expected list and a failure shows the first place that differs.
QStringList natpisi(const QStringList &names)
{
    QStringList captions;
    for (const QString &name : names)
        captions << dugme(Fasoc, name)->text();
    return captions;
}

// Builds the four clue names of a column from its letter: "a" gives a1, a2, a3, a4.
QStringList poljaKolone(const QString &slovo)
{
    QStringList names;
    for (int red = 1; red <= 4; ++red)
        names << slovo + QString::number(red);
    return names;
}

// The sixteen clue names column by column: a at indexes 0 to 3, b at 4 to 7, v at 8 to 11, g at 12
// to 15. sviPojmovi and the index used in finalAnswer() depend on this order.
QStringList svaPolja()
{
    return poljaKolone(QStringLiteral("a")) + poljaKolone(QStringLiteral("b")) +
           poljaKolone(QStringLiteral("v")) + poljaKolone(QStringLiteral("g"));
}

QStringList oznake(const QStringList &names)
{
    QStringList labels;
    for (const QString &name : names)
        labels << name.toUpper();
    return labels;
}

// Puzzle 0, the one the window shows on every arrival in these tests.
const QStringList pojmoviA{QStringLiteral("gnezdo"), QStringLiteral("štala"),
                           QStringLiteral("strašilo"), QStringLiteral("kum")};
// The column answers in the order a, b, v, g, to be compared with natpisi(kolone).
const QStringList odgovori{QStringLiteral("slama"), QStringLiteral("vazduh"),
                           QStringLiteral("jogi"), QStringLiteral("pumpa")};
// Four clues to a column, in the order of svaPolja(); the first four repeat pojmoviA.
const QStringList sviPojmovi{
    QStringLiteral("gnezdo"),     QStringLiteral("štala"),  QStringLiteral("strašilo"),
    QStringLiteral("kum"),        QStringLiteral("omotač"), QStringLiteral("pritisak"),
    QStringLiteral("struja"),     QStringLiteral("banja"),  QStringLiteral("indija"),
    QStringLiteral("meditacija"), QStringLiteral("medved"), QStringLiteral("c.film"),
    QStringLiteral("gorivo"),     QStringLiteral("bicikl"), QStringLiteral("srce"),
    QStringLiteral("hidrofor")};

// The keyboard order of the window.
const QStringList redTastature{
    QStringLiteral("Button1"), QStringLiteral("a1"),     QStringLiteral("a2"),
    QStringLiteral("a3"),      QStringLiteral("a4"),     QStringLiteral("konacno"),
    QStringLiteral("b1"),      QStringLiteral("b2"),     QStringLiteral("b3"),
    QStringLiteral("b4"),      QStringLiteral("v1"),     QStringLiteral("g1"),
    QStringLiteral("v2"),      QStringLiteral("v3"),     QStringLiteral("v4"),
    QStringLiteral("g2"),      QStringLiteral("g3"),     QStringLiteral("g4"),
    QStringLiteral("a"),       QStringLiteral("b"),      QStringLiteral("v"),
    QStringLiteral("g"),       QStringLiteral("aedit"),  QStringLiteral("bedit"),
    QStringLiteral("vedit"),   QStringLiteral("gedit"),  QStringLiteral("oka"),
    QStringLiteral("okb"),     QStringLiteral("okv"),    QStringLiteral("okg"),
    QStringLiteral("okk"),     QStringLiteral("kedit"),  QStringLiteral("ponovo"),
    QStringLiteral("Button2"), QStringLiteral("resenje")};

} // namespace

// Every test function works on the same windows, so none may count on an untouched window: what a
// test leaves behind is put right by init(), not by the test itself.
class AsocWindow : public QObject
{
    Q_OBJECT

    std::optional<Forms> forms_; // the windows, for the whole test case

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // First of all: the focus of the window's very first activation. Qt Test
    // runs the functions in the order they are declared.
    void firstActivationFocusesPocetna();
    void layout_data();
    void layout();
    void buttonCoversItsEditor();
    void columnAnswerByEnter_data();
    void columnAnswerByEnter();
    void everyEnterJudges_data();
    void everyEnterJudges();
    void openingAnotherColumnJudgesTheOpenEditor();
    void finalAnswer_data();
    void finalAnswer();
    void ponovoKeepsTheOpenEditor();
    void arrivalLoadsAFreshBoardAndKeepsTheFocus();
    void solutionOpensEverythingAndClosesTheEditors();
    void tabOrder_data();
    void tabOrder();
    void enterInACoveredEditor_data();
    void enterInACoveredEditor();
    void pastedText_data();
    void pastedText();
};

void AsocWindow::initTestCase()
{
    forms_.emplace();
}

// Destroys the windows while the QApplication of QTEST_MAIN still exists, which Qt requires of
// widgets.
void AsocWindow::cleanupTestCase()
{
    forms_.reset();
}

// Every test arrives at the window afresh, and plays puzzle 0; "Rešenje"
// first closes any editor the previous test left open.
void AsocWindow::init()
{
    // Only the first call finds the window hidden. That branch gives it its very first activation,
    // and waits for it because a window that is not active has no keyboard focus to test. Later
    // calls leave the window and come back instead.
    if (Fasoc->isVisible()) {
        // This has to come before the trip over the start window: an arrival loads a new board but
        // keeps an open editor and its text, so a leftover would otherwise reach the next test.
        QVERIFY(klik(Fasoc, QStringLiteral("resenje")));
        QVERIFY(prekoPocetnog());
    } else {
        Fasoc->show();
        QVERIFY(QTest::qWaitForWindowActive(Fasoc));
    }
    // Replaces whatever puzzle the arrival loaded, because the expected answers and clues above
    // belong to puzzle 0. Loading touches the board, not the editors or the focus.
    Fasoc->ucitajAsocijaciju(0);
}

// This can be seen only once in a run, since later arrivals keep the focus where the player left
// it. Button1 also heads the keyboard order in redTastature.
void AsocWindow::firstActivationFocusesPocetna()
{
    QCOMPARE(fokus(), QStringLiteral("Button1"));
}

// Each row holds a control's name, its rectangle within its parent, and its caption and font on a
// freshly loaded board. Each editor has exactly the rectangle of its answer button, for example a
// and aedit both at 224, 320, which is what lets the button cover it.
void AsocWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");

    // Uses the control's name twice: as the row's title in the test output and as the first
    // column, by which layout() finds the control.
    const auto row = [](const char *name, QRect geometry, const QString &text, int pixels,
                        bool bold) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << text << pixels << bold;
    };
    row("Label1", {240, 40, 258, 58}, QStringLiteral("Asocijacije"), 48, true);
    row("a1", {104, 160, 137, 33}, QStringLiteral("A1"), 11, true);
    row("a4", {194, 280, 137, 33}, QStringLiteral("A4"), 11, true);
    row("b1", {490, 160, 137, 33}, QStringLiteral("B1"), 11, true);
    row("b4", {400, 280, 137, 33}, QStringLiteral("B4"), 11, true);
    row("v1", {104, 560, 137, 33}, QStringLiteral("V1"), 11, true);
    row("v4", {194, 440, 137, 33}, QStringLiteral("V4"), 11, true);
    row("g1", {490, 560, 137, 33}, QStringLiteral("G1"), 11, true);
    row("g3", {430, 480, 137, 33}, QStringLiteral("G3"), 11, true);
    row("a", {224, 320, 137, 33}, QStringLiteral("A"), 11, true);
    row("b", {370, 320, 137, 33}, QStringLiteral("B"), 11, true);
    row("v", {224, 400, 137, 33}, QStringLiteral("V"), 11, true);
    row("g", {370, 400, 137, 33}, QStringLiteral("G"), 11, true);
    row("aedit", {224, 320, 137, 33}, QString(), 21, false);
    row("bedit", {370, 320, 137, 33}, QString(), 21, false);
    row("vedit", {224, 400, 137, 33}, QString(), 21, false);
    row("gedit", {370, 400, 137, 33}, QString(), 21, false);
    row("konacno", {248, 360, 233, 33}, QStringLiteral("???"), 19, false);
    row("kedit", {248, 360, 233, 33}, QString(), 21, false);
    row("oka", {176, 320, 33, 33}, QStringLiteral("OK"), 11, false);
    row("okb", {520, 320, 33, 33}, QStringLiteral("OK"), 11, false);
    row("okv", {176, 400, 33, 33}, QStringLiteral("OK"), 11, false);
    row("okg", {520, 400, 33, 33}, QStringLiteral("OK"), 11, false);
    row("okk", {496, 360, 33, 33}, QStringLiteral("OK"), 11, false);
    row("Button2", {40, 640, 75, 25}, QStringLiteral("<Predhodna"), 11, false);
    row("resenje", {160, 640, 75, 25}, QStringLiteral("Rešenje"), 11, false);
    row("Button1", {536, 640, 75, 25}, QStringLiteral("Početna"), 11, false);
    row("ponovo", {640, 640, 75, 25}, QStringLiteral("Ponovo"), 11, false);
}

void AsocWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);

    const QWidget *control = kontrola(Fasoc, name);
    QCOMPARE(control->geometry(), geometry);
    // Labels, buttons and line edits all have a "text" property, so one read serves every kind of
    // control in the table without a cast.
    QCOMPARE(control->property("text").toString(), text);
    QVERIFY(velicinaNatpisa(control, pixels));
    QCOMPARE(control->font().bold(), bold);
    QVERIFY(control->font().family().contains(QStringLiteral("Tahoma")));
    // The OK buttons are the only controls in the table that start hidden. Covered editors count
    // as visible here, because isVisible() does not consider a sibling lying on top.
    QCOMPARE(control->isVisible(), !name.startsWith(QStringLiteral("ok")));
}

// Hiding an answer button uncovers the editor that lies beneath it.
void AsocWindow::buttonCoversItsEditor()
{
    for (const QString &slovo : kolone + QStringList{QStringLiteral("konacno")}) {
        QWidget *button = kontrola(Fasoc, slovo);
        QWidget *edit = editorIspod(slovo);
        const QPoint centre = button->geometry().center();
        // childAt() gives the topmost visible child at a point. The same centre therefore yields
        // the button first and, once the click has hidden it, the editor.
        QCOMPARE(Fasoc->childAt(centre), button);
        QVERIFY(edit->isVisible());
        // The loop never closes an editor itself: opening the next one judges the previous one,
        // which is empty and so changes nothing on the board.
        QVERIFY(klik(Fasoc, slovo));
        QCOMPARE(Fasoc->childAt(centre), edit);
    }
}

// The rows give the text typed into column A's editor, the caption its button should then have and
// the captions of its four clues. A right answer opens the clues as well; after a wrong one they
// keep their labels A1 to A4.
void AsocWindow::columnAnswerByEnter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("clues");

    QTest::newRow("right") << QStringLiteral("slama") << QStringLiteral("slama") << pojmoviA;
    // Case matters: "Slama" does not count as "slama".
    QTest::newRow("capitalised") << QStringLiteral("Slama") << QStringLiteral("A")
                                 << oznake(poljaKolone(QStringLiteral("a")));
    // Enter in an empty editor is an answer too: it is wrong, and the editor closes as after any
    // other wrong one.
    QTest::newRow("empty") << QString() << QStringLiteral("A")
                           << oznake(poljaKolone(QStringLiteral("a")));
    QTest::newRow("filler") << QStringLiteral("###") << QStringLiteral("A")
                            << oznake(poljaKolone(QStringLiteral("a")));
}

// Follows one answer from click to verdict: the button gives way to the editor and its OK button,
// Enter judges the text, and then the button is back with the focus. This closing is the same for
// right and wrong answers; just the captions differ.
void AsocWindow::columnAnswerByEnter()
{
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QFETCH(QStringList, clues);

    QVERIFY(klik(Fasoc, QStringLiteral("a")));
    QCOMPARE(fokus(), QStringLiteral("aedit"));
    QVERIFY(!dugme(Fasoc, QStringLiteral("a"))->isVisible());
    QVERIFY(dugme(Fasoc, QStringLiteral("oka"))->isVisible());
    QVERIFY(kucaj(typed));
    // Read before Enter, because judging empties the editor; afterwards a lost keystroke could not
    // be told from a wrong verdict.
    QCOMPARE(kontrola<QLineEdit>(Fasoc, QStringLiteral("aedit"))->text(), typed);
    QVERIFY(enter());

    QCOMPARE(dugme(Fasoc, QStringLiteral("a"))->text(), caption);
    QCOMPARE(natpisi(poljaKolone(QStringLiteral("a"))), clues);
    QVERIFY(dugme(Fasoc, QStringLiteral("a"))->isVisible());
    QVERIFY(!dugme(Fasoc, QStringLiteral("oka"))->isVisible());
    QCOMPARE(kontrola<QLineEdit>(Fasoc, QStringLiteral("aedit"))->text(), QString());
    QCOMPARE(fokus(), QStringLiteral("a"));
    // Nothing else opens.
    QCOMPARE(natpisi(poljaKolone(QStringLiteral("b"))), oznake(poljaKolone(QStringLiteral("b"))));
    QCOMPARE(dugme(Fasoc, QStringLiteral("konacno"))->text(), QStringLiteral("???"));
}

// Here column A gets neither Enter nor OK: the click on B alone must judge "slama", close A's
// editor and then open B's.
void AsocWindow::openingAnotherColumnJudgesTheOpenEditor()
{
    QVERIFY(klik(Fasoc, QStringLiteral("a")));
    QVERIFY(kucaj(QStringLiteral("slama")));
    QVERIFY(klik(Fasoc, QStringLiteral("b")));

    QCOMPARE(dugme(Fasoc, QStringLiteral("a"))->text(), QStringLiteral("slama"));
    QCOMPARE(natpisi(poljaKolone(QStringLiteral("a"))), pojmoviA);
    QVERIFY(dugme(Fasoc, QStringLiteral("a"))->isVisible());
    QVERIFY(!dugme(Fasoc, QStringLiteral("oka"))->isVisible());
    QCOMPARE(kontrola<QLineEdit>(Fasoc, QStringLiteral("aedit"))->text(), QString());
    QVERIFY(!dugme(Fasoc, QStringLiteral("b"))->isVisible());
    QVERIFY(dugme(Fasoc, QStringLiteral("okb"))->isVisible());
    QCOMPARE(fokus(), QStringLiteral("bedit"));

    // A solved column does not open again.
    QVERIFY(klik(Fasoc, QStringLiteral("a")));
    QVERIFY(dugme(Fasoc, QStringLiteral("a"))->isVisible());
    QVERIFY(!dugme(Fasoc, QStringLiteral("oka"))->isVisible());
    // B's editor must still be open: a click on a solved column does not judge and close the open
    // editor as a click on an unsolved one does.
    QVERIFY(dugme(Fasoc, QStringLiteral("okb"))->isVisible());
}

void AsocWindow::everyEnterJudges_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    // Qt reports the keypad's key with its own code and with the keypad modifier set, so a check
    // for Key_Return without modifiers would miss it.
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    // Ctrl+M types character 13 as well.
    QTest::newRow("Ctrl+M") << Qt::Key_M << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void AsocWindow::everyEnterJudges()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    QVERIFY(klik(Fasoc, QStringLiteral("a")));
    QVERIFY(kucaj(QStringLiteral("slama")));
    // The three rows differ in key code and modifiers, but each event carries the text "\r". That
    // character is what they have in common.
    QVERIFY(taster(key, QStringLiteral("\r"), modifiers));

    QCOMPARE(dugme(Fasoc, QStringLiteral("a"))->text(), QStringLiteral("slama"));
    QCOMPARE(kontrola<QLineEdit>(Fasoc, QStringLiteral("aedit"))->text(), QString());
    QCOMPARE(fokus(), QStringLiteral("a"));
}

// Puzzle 0 accepts its final answer in two spellings. Spaces around it are not trimmed, so "
// dušek" and "dusek " are wrong.
void AsocWindow::finalAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("solved");

    QTest::newRow("with diacritics") << QStringLiteral("dušek") << true;
    QTest::newRow("without diacritics") << QStringLiteral("dusek") << true;
    QTest::newRow("leading space") << QStringLiteral(" dušek") << false;
    QTest::newRow("trailing space") << QStringLiteral("dusek ") << false;
}

// Sets up a half-played board, answers the final question and checks how far the verdict reaches:
// a right answer opens all sixteen clues and four columns, a wrong one leaves the board as it was.
void AsocWindow::finalAnswer()
{
    QFETCH(QString, typed);
    QFETCH(bool, solved);

    // What was open before: one clue and column A's editor with a wrong text.
    QVERIFY(klik(Fasoc, QStringLiteral("g2")));
    QVERIFY(klik(Fasoc, QStringLiteral("a")));
    QVERIFY(kucaj(QStringLiteral("seno")));
    // The click on the final button first judges "seno" for column A. It is wrong, so A's editor
    // is closed and emptied before the final editor takes the focus.
    QVERIFY(klik(Fasoc, QStringLiteral("konacno")));
    QCOMPARE(fokus(), QStringLiteral("kedit"));
    QVERIFY(!dugme(Fasoc, QStringLiteral("konacno"))->isVisible());
    QVERIFY(dugme(Fasoc, QStringLiteral("okk"))->isVisible());
    QVERIFY(!dugme(Fasoc, QStringLiteral("oka"))->isVisible());
    QCOMPARE(kontrola<QLineEdit>(Fasoc, QStringLiteral("aedit"))->text(), QString());
    QVERIFY(kucaj(typed));
    QVERIFY(enter());

    QCOMPARE(fokus(), QStringLiteral("konacno"));
    QVERIFY(dugme(Fasoc, QStringLiteral("konacno"))->isVisible());
    QVERIFY(!dugme(Fasoc, QStringLiteral("okk"))->isVisible());
    QCOMPARE(kontrola<QLineEdit>(Fasoc, QStringLiteral("kedit"))->text(), QString());
    if (solved) {
        // The button shows the spelling with diacritics even when "dusek" was typed: the caption
        // comes from the puzzle, not from the editor.
        QCOMPARE(dugme(Fasoc, QStringLiteral("konacno"))->text(), QStringLiteral("dušek"));
        QCOMPARE(natpisi(kolone), odgovori);
        QCOMPARE(natpisi(svaPolja()), sviPojmovi);
    } else {
        QCOMPARE(dugme(Fasoc, QStringLiteral("konacno"))->text(), QStringLiteral("???"));
        QCOMPARE(natpisi(kolone), QStringList({"A", "B", "V", "G"}));
        QStringList clues = oznake(svaPolja());
        // Index 13 is g2: twelve names of columns a, b and v come first, then g1 at 12. This clue
        // was opened at the start and must survive the wrong answer.
        clues[13] = QStringLiteral("bicikl");
        QCOMPARE(natpisi(svaPolja()), clues);
    }
}

// "Ponovo" closes the opened clue a1 and the solved column B, yet must leave V's editor open with
// its text. That text is then judged against the puzzle on the board when Enter is pressed, not
// the one shown when it was typed.
void AsocWindow::ponovoKeepsTheOpenEditor()
{
    QVERIFY(klik(Fasoc, QStringLiteral("a1")));
    QVERIFY(klik(Fasoc, QStringLiteral("b")));
    QVERIFY(kucaj(QStringLiteral("vazduh")));
    QVERIFY(enter());
    QVERIFY(klik(Fasoc, QStringLiteral("v")));
    // Column V of puzzle 1, loaded below as "Ponovo" loads a drawn one.
    QVERIFY(kucaj(QStringLiteral("ključ")));
    QVERIFY(klik(Fasoc, QStringLiteral("ponovo")));
    QVERIFY(naTabli() >= 0);

    QCOMPARE(natpisi(svaPolja()), oznake(svaPolja()));
    QCOMPARE(natpisi(kolone), QStringList({"A", "B", "V", "G"}));
    QCOMPARE(dugme(Fasoc, QStringLiteral("konacno"))->text(), QStringLiteral("???"));
    QVERIFY(!dugme(Fasoc, QStringLiteral("v"))->isVisible());
    QVERIFY(dugme(Fasoc, QStringLiteral("okv"))->isVisible());
    QCOMPARE(kontrola<QLineEdit>(Fasoc, QStringLiteral("vedit"))->text(), QStringLiteral("ključ"));

    // Puts a known puzzle on the board, so that the text already in the editor is the right answer
    // whatever "Ponovo" drew.
    Fasoc->ucitajAsocijaciju(1);
    // The click on "Ponovo" took the focus out of the editor; Enter has to be pressed inside it to
    // be judged.
    QVERIFY(klik(kontrola<QLineEdit>(Fasoc, QStringLiteral("vedit"))));
    QVERIFY(enter());
    QCOMPARE(dugme(Fasoc, QStringLiteral("v"))->text(), QStringLiteral("ključ"));
    QCOMPARE(natpisi(poljaKolone(QStringLiteral("v"))),
             QStringList({"brava", "šifra", "kost", "francuska"}));
}

// Leaves a clue, a solved column and a half-typed answer behind, then goes over the start window
// and back. The board must be closed again, while the focus, the open editor and its text stay.
void AsocWindow::arrivalLoadsAFreshBoardAndKeepsTheFocus()
{
    QVERIFY(klik(Fasoc, QStringLiteral("a1")));
    QVERIFY(klik(Fasoc, QStringLiteral("a")));
    QVERIFY(kucaj(QStringLiteral("slama")));
    QVERIFY(enter());
    QVERIFY(klik(Fasoc, QStringLiteral("v")));
    QVERIFY(kucaj(QStringLiteral("jo")));
    // Opening a clue moves the focus to its button but does not judge the open editor, so V still
    // holds "jo" when the window is left.
    QVERIFY(klik(Fasoc, QStringLiteral("b3")));
    QCOMPARE(dugme(Fasoc, QStringLiteral("b3"))->text(), QStringLiteral("struja"));

    QVERIFY(prekoPocetnog());

    QCOMPARE(fokus(), QStringLiteral("b3"));
    QCOMPARE(natpisi(svaPolja()), oznake(svaPolja()));
    QCOMPARE(natpisi(kolone), QStringList({"A", "B", "V", "G"}));
    QVERIFY(!dugme(Fasoc, QStringLiteral("v"))->isVisible());
    QCOMPARE(kontrola<QLineEdit>(Fasoc, QStringLiteral("vedit"))->text(), QStringLiteral("jo"));
}

// "pump" is not the answer of column G. The column must show "pumpa" all the same, and the
// unfinished text must be gone.
void AsocWindow::solutionOpensEverythingAndClosesTheEditors()
{
    QVERIFY(klik(Fasoc, QStringLiteral("g")));
    QVERIFY(kucaj(QStringLiteral("pump")));
    QVERIFY(klik(Fasoc, QStringLiteral("resenje")));

    QCOMPARE(dugme(Fasoc, QStringLiteral("konacno"))->text(), QStringLiteral("dušek"));
    QCOMPARE(natpisi(kolone), odgovori);
    QCOMPARE(natpisi(svaPolja()), sviPojmovi);
    for (const QString &slovo : kolone) {
        QVERIFY(dugme(Fasoc, slovo)->isVisible());
        QVERIFY(!dugme(Fasoc, QStringLiteral("ok") + slovo)->isVisible());
    }
    QCOMPARE(kontrola<QLineEdit>(Fasoc, QStringLiteral("gedit"))->text(), QString());
    // The final button of a solved board does not open its editor.
    QVERIFY(klik(Fasoc, QStringLiteral("konacno")));
    QVERIFY(dugme(Fasoc, QStringLiteral("konacno"))->isVisible());
    QVERIFY(!dugme(Fasoc, QStringLiteral("okk"))->isVisible());
}

// Five names are skipped in each row, as five buttons are hidden each time. Opening A hides a and
// shows oka, so "a" takes the place of "oka" in the list.
void AsocWindow::tabOrder_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("skipped");

    QTest::newRow("editors closed")
        << QString() << QStringList({"oka", "okb", "okv", "okg", "okk"});
    QTest::newRow("A's editor open")
        << QStringLiteral("a") << QStringList({"a", "okb", "okv", "okg", "okk"});
    QTest::newRow("final editor open")
        << QStringLiteral("konacno") << QStringList({"konacno", "oka", "okb", "okv", "okg"});
}

// Tab walks the whole keyboard order, covered editors included, and skips
// only the hidden buttons; Shift+Tab walks it back.
void AsocWindow::tabOrder()
{
    QFETCH(QString, opened);
    QFETCH(QStringList, skipped);

    if (!opened.isEmpty())
        QVERIFY(klik(Fasoc, opened));
    QStringList expected = redTastature;
    for (const QString &name : skipped)
        expected.removeOne(name);

    // Starts at the head of the keyboard order, so that the names collected line up with
    // redTastature from its first entry.
    dugme(Fasoc, QStringLiteral("Button1"))->setFocus();
    QStringList forward{fokus()};
    // As many presses as there are reachable controls, 30 of the 35: the last one closes the
    // circle, so the list must end on Button1 again.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << fokus();
    }
    QCOMPARE(forward, expected + QStringList{QStringLiteral("Button1")});

    // Starts where the forward walk ended. Each name is put in front, so the backward walk comes
    // out in forward order and can be compared directly.
    QStringList backward{fokus()};
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(fokus());
    }
    QCOMPARE(backward, forward);
}

// "before" is the control from which one Tab leads to the editor while no editor is open. The way
// from gedit to kedit, for instance, passes oka, okb, okv, okg and okk, which are all hidden then.
void AsocWindow::enterInACoveredEditor_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");

    QTest::newRow("column") << QStringLiteral("g") << QStringLiteral("aedit")
                            << QStringLiteral("slama") << QStringLiteral("a")
                            << QStringLiteral("slama");
    QTest::newRow("column, wrong")
        << QStringLiteral("vedit") << QStringLiteral("gedit") << QStringLiteral("pumpe")
        << QStringLiteral("g") << QStringLiteral("G");
    QTest::newRow("final") << QStringLiteral("gedit") << QStringLiteral("kedit")
                           << QStringLiteral("dusek") << QStringLiteral("konacno")
                           << QStringLiteral("dušek");
}

// Reaches an editor by keyboard alone, with its button never clicked and still on top. Typing and
// Enter must work there as in an opened editor, and the focus must move to the button.
void AsocWindow::enterInACoveredEditor()
{
    QFETCH(QString, before);
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, caption);

    kontrola(Fasoc, before)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(fokus(), edit);
    // Makes sure that the editor really is covered; otherwise this would repeat the test of an
    // opened editor.
    QCOMPARE(Fasoc->childAt(kontrola(Fasoc, edit)->geometry().center()), kontrola(Fasoc, button));
    QVERIFY(kucaj(typed));
    QCOMPARE(kontrola<QLineEdit>(Fasoc, edit)->text(), typed);
    QVERIFY(enter());

    QCOMPARE(dugme(Fasoc, button)->text(), caption);
    QCOMPARE(kontrola<QLineEdit>(Fasoc, edit)->text(), QString());
    QCOMPARE(fokus(), button);
}

// One right answer for a column and one for the final question, then texts that must be judged
// wrong without harm to the editor or the focus.
void AsocWindow::pastedText_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("caption");

    const QString letters = QStringLiteral("čćžšđČĆŽŠĐ");
    QTest::newRow("right answer") << QStringLiteral("a") << QStringLiteral("slama")
                                  << QStringLiteral("slama");
    QTest::newRow("final with diacritics")
        << QStringLiteral("konacno") << QStringLiteral("dušek") << QStringLiteral("dušek");
    QTest::newRow("serbian letters") << QStringLiteral("b") << letters << QStringLiteral("B");
    // Begins with the right answer of column V; the emoji after it makes it a wrong one.
    QTest::newRow("emoji") << QStringLiteral("v") << QStringLiteral("jogi 🧘‍♂️")
                           << QStringLiteral("V");
    // The letters spell "pumpa", the right answer of column G, with a tab, two other control
    // characters and a null character between them. It must not be taken for that answer.
    QTest::newRow("control characters")
        << QStringLiteral("g") << QStringLiteral("pu\tm\x01p\x1b") + QChar(0) + QStringLiteral("a")
        << QStringLiteral("G");
    // Half of a surrogate pair, which is not valid UTF-16 on its own.
    QTest::newRow("lone surrogate")
        << QStringLiteral("a") << QString(QChar(0xd800)) << QStringLiteral("A");
    // 100010 characters, while a QLineEdit takes 32767 by default. The Serbian letters stand at
    // the end, so a cut would lose them first.
    QTest::newRow("longer than a default editor takes")
        << QStringLiteral("konacno") << QString(100000, QLatin1Char('x')) + letters
        << QStringLiteral("???");
}

void AsocWindow::pastedText()
{
    QFETCH(QString, button);
    QFETCH(QString, pasted);
    QFETCH(QString, caption);

    QVERIFY(klik(Fasoc, button));
    // Opening puts the focus into the editor, so the focus widget is the editor that belongs to
    // the button. The cast gives null if something else has the focus, which the next check
    // catches.
    QLineEdit *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(edit);
    QVERIFY(nalepi(pasted));
    // Without this, a paste that never arrived would look like a wrong answer, and most rows would
    // pass.
    QVERIFY(!edit->text().isEmpty());
    // Only the long row is compared character by character, to show that nothing was cut off; for
    // the short ones it is enough that some text arrived.
    if (pasted.size() > 1000)
        QCOMPARE(edit->text(), pasted);
    QVERIFY(enter());

    QCOMPARE(dugme(Fasoc, button)->text(), caption);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(fokus(), button);
}

// Supplies main() with a QApplication and runs the private slots. The class is declared in a
// source file, so its moc output has to be included here, after the class.
QTEST_MAIN(AsocWindow)
#include "test_asoc_window.moc"
