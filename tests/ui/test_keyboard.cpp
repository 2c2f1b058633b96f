// Tobrik from the keyboard and by ear: the keys, the focus that keeps stray
// keys off the buttons, and the names a screen reader reads. The board is
// read only through the accessibility interface, as a screen reader reads it.

#include "Unit1.h"
#include "Unit3.h"
#include "Unit5.h"
#include "forms.h"
#include "katalog.h"
#include "random.h"
#include "window_test.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <optional>

using namespace mindora;

namespace {

// Seed 4 draws 5 3 4 1: karo, pik, herc, tobrik.
constexpr std::uint64_t seme = 4;

QAccessibleInterface *dostupno(const QObject *control)
{
    return QAccessible::queryAccessibleInterface(const_cast<QObject *>(control));
}

// What a screen reader reads; a control it cannot read fails the test.
QString procitaj(const QObject *control, QAccessible::Text which)
{
    const QAccessibleInterface *face = dostupno(control);
    if (!face) {
        QTest::qFail(qPrintable(control->objectName() + QStringLiteral(" cannot be read")),
                     __FILE__, __LINE__);
        return {};
    }
    return face->text(which);
}

QString naziv(const QObject *control)
{
    return procitaj(control, QAccessible::Name);
}

QString opis(const QObject *control)
{
    return procitaj(control, QAccessible::Description);
}

QString naziv(const QString &control)
{
    return naziv(kontrola(FTobrik, control));
}

// The names of a row's cells, or of its pegs, joined by spaces.
QString nazivi(char slovo, int r)
{
    QStringList names;
    for (int k = 1; k <= 4; ++k)
        names << naziv(QLatin1Char(slovo) + QString::number(r) + QString::number(k));
    return names.join(u' ');
}

QString nazivResenja()
{
    QStringList names;
    for (int k = 1; k <= 4; ++k)
        names << naziv(QLatin1Char('z') + QString::number(k));
    return names.join(u' ');
}

// Everything a screen reader can read of the board.
QStringList tabla()
{
    QStringList board;
    for (int r = 1; r <= 6; ++r)
        board << nazivi('i', r) << nazivi('p', r);
    board << nazivResenja();
    return board;
}

// Keys as the player types them: digits pick, keypad digits too ('k'
// before a digit), 'b' Backspace, 'e' Enter, 's' Space, 't' Tab. 'R' and 'P'
// are the mouse on "Rešenje" and "Ponovo".
[[nodiscard]] bool kucajTastere(const QString &keys)
{
    bool keypad = false;
    for (const QChar c : keys) {
        bool done = true;
        if (c.isDigit()) {
            done = taster(Qt::Key(Qt::Key_0 + c.digitValue()), QString(c),
                          keypad ? Qt::KeypadModifier : Qt::NoModifier);
            keypad = false;
        } else if (c == u'k') {
            keypad = true;
        } else if (c == u'b') {
            done = taster(Qt::Key_Backspace, QStringLiteral("\b"));
        } else if (c == u'e') {
            done = enter();
        } else if (c == u's') {
            done = taster(Qt::Key_Space, QStringLiteral(" "));
        } else if (c == u't') {
            done = taster(Qt::Key_Tab, QStringLiteral("\t"));
        } else if (c == u'R') {
            done = klik(FTobrik, QStringLiteral("Button2"));
        } else if (c == u'P') {
            done = klik(FTobrik, QStringLiteral("reset"));
        } else {
            QTest::qFail(qPrintable(QStringLiteral("no key '%1'").arg(c)), __FILE__, __LINE__);
            return false;
        }
        if (!done)
            return false;
    }
    return true;
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

    std::optional<Forms> forms_;   // the windows, for the whole test case
    std::optional<Najave> najave_; // what the Tobrik window tells, from each fresh round

private slots:
    void initTestCase()
    {
        random_generator::fixSeed(seme);
        forms_.emplace();
        najave_.emplace(FTobrik);
        Mindora->show();
        QVERIFY(QTest::qWaitForWindowActive(Mindora));
    }

    void cleanupTestCase()
    {
        najave_.reset();
        forms_.reset();
        random_generator::fixSeed(std::nullopt);
    }

    // Every test arrives at a fresh round from the start window, by Enter
    // on "Nova igra".
    void init()
    {
        for (Form *game : {static_cast<Form *>(FTobrik), static_cast<Form *>(Fasoc)}) {
            if (game->isVisible())
                game->switchTo(Mindora);
        }
        QVERIFY(QTest::qWaitForWindowActive(Mindora));
        dugme(Mindora, QStringLiteral("Button1"))->setFocus();
        najave_->zaboravi();
        QVERIFY(enter());
        QVERIFY(QTest::qWaitForWindowActive(FTobrik));
        QCOMPARE(fokus(), QStringLiteral("FTobrik"));
    }

    void aWholeGameIsWonFromTheKeyboard()
    {
        QCOMPARE(najave_->sve(), QStringList{QStringLiteral("nova igra")});
        QVERIFY(kucajTastere(QStringLiteral("341")));
        QCOMPARE(nazivi('i', 1), QStringLiteral("pik herc tobrik prazno"));
        QCOMPARE(fokus(), QStringLiteral("FTobrik"));
        // The fourth pick fills the row: PROVERI takes the focus, Enter checks.
        QVERIFY(kucajTastere(QStringLiteral("k5")));
        QCOMPARE(nazivi('i', 1), QStringLiteral("pik herc tobrik karo"));
        QCOMPARE(fokus(), QStringLiteral("provera"));
        QVERIFY(kucajTastere(QStringLiteral("e")));
        QCOMPARE(nazivi('p', 1), QStringLiteral("delimično delimično delimično delimično"));
        QCOMPARE(najave_->poslednja(), QStringLiteral("red 1: 0 tačno, 4 delimično"));
        QCOMPARE(fokus(), QStringLiteral("FTobrik"));

        // Row 2: Backspace steps back over the last picks; Space checks.
        QVERIFY(kucajTastere(QStringLiteral("5462bb")));
        QCOMPARE(nazivi('i', 2), QStringLiteral("karo herc prazno prazno"));
        QCOMPARE(fokus(), QStringLiteral("FTobrik"));
        QVERIFY(kucajTastere(QStringLiteral("k3k1")));
        QCOMPARE(nazivi('i', 2), QStringLiteral("karo herc pik tobrik"));
        QVERIFY(kucajTastere(QStringLiteral("s")));
        QCOMPARE(nazivi('p', 2), QStringLiteral("tačno tačno delimično delimično"));
        QCOMPARE(najave_->poslednja(), QStringLiteral("red 2: 2 tačno, 2 delimično"));

        QCOMPARE(nazivResenja(), QStringLiteral("skriveno skriveno skriveno skriveno"));
        QVERIFY(kucajTastere(QStringLiteral("5341e")));
        QCOMPARE(nazivi('p', 3), QStringLiteral("tačno tačno tačno tačno"));
        QCOMPARE(nazivResenja(), QStringLiteral("karo pik herc tobrik"));
        QCOMPARE(najave_->poslednja(),
                 QStringLiteral("red 3: 4 tačno, 0 delimično; rešenje: karo, pik, herc, tobrik"));

        // The round is over: neither picks nor Backspace change anything,
        // and nothing is told.
        const QStringList won = tabla();
        najave_->zaboravi();
        QVERIFY(kucajTastere(QStringLiteral("123456bbk6b")));
        QCOMPARE(tabla(), won);
        QCOMPARE(najave_->sve(), QStringList());
        QCOMPARE(vidljivi(), QStringList{QStringLiteral("FTobrik")});
    }

    // Enter and Space after each step: the round stays, and so does the window.
    // A full row is the one place they act: PROVERI has the focus and checks.
    void strayKeysKeepTheRound_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("checked");

        for (const auto &[name, key] : {std::pair{"Enter", "e"}, std::pair{"Space", "s"}}) {
            const auto row = [name](const char *step) -> QTestData & {
                return QTest::addRow("%s after %s", name, step);
            };
            row("a pick") << "2" << key << QString();
            row("a full row") << "1234" << key
                              << QStringLiteral("nepoznato nepoznato nepoznato nepoznato");
            row("a clear of a full row") << "1234b" << key << QString();
            row("a check") << "1234e" << key << QString();
            row("a win") << "5341e" << key << QString();
            row("Rešenje") << "12R" << key << QString();
            row("Rešenje on a full row") << "1234R" << key << QString();
            row("Ponovo on a full row") << "1234P" << key << QString();
        }
    }

    void strayKeysKeepTheRound()
    {
        QFETCH(QString, before);
        QFETCH(QString, key);
        QFETCH(QString, checked);

        QVERIFY(kucajTastere(before));
        const QStringList board = tabla();
        // A key may press a button that still has the mouse's focus, and the
        // button then only says again what it said.
        const auto toldNothingNew = [this](const QString &said) {
            for (const QString &text : najave_->sve())
                QCOMPARE(text, said);
        };
        const QString said = najave_->poslednja();
        najave_->zaboravi();
        QVERIFY(kucajTastere(key));
        QCOMPARE(vidljivi(), QStringList{QStringLiteral("FTobrik")});
        if (checked.isEmpty()) {
            QCOMPARE(tabla(), board);
            toldNothingNew(said);
        } else {
            // The row is checked, not lost: its symbols stay and its pegs are drawn.
            QCOMPARE(nazivi('i', 1), board[0]);
            QCOMPARE(board[1], checked);
            QVERIFY(nazivi('p', 1) != checked);
        }
        // And again: nothing has the focus that a key could press.
        const QStringList after = tabla();
        const QString saidAfter = najave_->poslednja();
        najave_->zaboravi();
        QVERIFY(kucajTastere(key + key));
        QCOMPARE(tabla(), after);
        toldNothingNew(saidAfter);
        QCOMPARE(vidljivi(), QStringList{QStringLiteral("FTobrik")});
    }

    // After each kind of change, what a screen reader reads on the control
    // that changed, and the last thing the window told it.
    void namesFollowThePictures_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("heard");

        const QString fresh = QStringLiteral("nova igra");
        const QString row1 = QStringLiteral("red 1: 1 tačno, 1 delimično");
        const QString solved = QStringLiteral("rešenje: karo, pik, herc, tobrik");
        QTest::newRow("empty cell") << ""
                                    << "i11"
                                    << "prazno"
                                    << "red 1, polje 1" << fresh;
        QTest::newRow("pick") << "6"
                              << "i11"
                              << "zvezda"
                              << "red 1, polje 1"
                              << "zvezda";
        QTest::newRow("second pick") << "62"
                                     << "i12"
                                     << "tref"
                                     << "red 1, polje 2"
                                     << "tref";
        QTest::newRow("clear") << "62b"
                               << "i12"
                               << "prazno"
                               << "red 1, polje 2"
                               << "polje 2: prazno";
        QTest::newRow("unknown peg") << ""
                                     << "p64"
                                     << "nepoznato"
                                     << "red 6, klin 4" << fresh;
        // 5 1 5 5 against 5 3 4 1: one 5 in place, the 1 elsewhere.
        QTest::newRow("correct peg") << "5155e"
                                     << "p11"
                                     << "tačno"
                                     << "red 1, klin 1" << row1;
        QTest::newRow("partial peg") << "5155e"
                                     << "p12"
                                     << "delimično"
                                     << "red 1, klin 2" << row1;
        QTest::newRow("peg left unknown") << "5155e"
                                          << "p13"
                                          << "nepoznato"
                                          << "red 1, klin 3" << row1;
        QTest::newRow("hidden solution") << ""
                                         << "z1"
                                         << "skriveno"
                                         << "rešenje, polje 1" << fresh;
        QTest::newRow("revealed") << "R"
                                  << "z1"
                                  << "karo"
                                  << "rešenje, polje 1" << solved;
        QTest::newRow("revealed last") << "R"
                                       << "z4"
                                       << "tobrik"
                                       << "rešenje, polje 4" << solved;
        QTest::newRow("lost at the sixth row") << "1111e2222e3333e4444e6666e5555e"
                                               << "z2"
                                               << "pik"
                                               << "rešenje, polje 2"
                                               << "red 6: 1 tačno, 0 delimično; " + solved;
        QTest::newRow("Ponovo: cell") << "5155eRP"
                                      << "i11"
                                      << "prazno"
                                      << "red 1, polje 1" << fresh;
        QTest::newRow("Ponovo: peg") << "5155eRP"
                                     << "p11"
                                     << "nepoznato"
                                     << "red 1, klin 1" << fresh;
        QTest::newRow("Ponovo: solution") << "5155eRP"
                                          << "z3"
                                          << "skriveno"
                                          << "rešenje, polje 3" << fresh;
        QTest::newRow("palette") << ""
                                 << "itref"
                                 << "tref"
                                 << "taster 2" << fresh;
        QTest::newRow("palette last") << ""
                                      << "izvezda"
                                      << "zvezda"
                                      << "taster 6" << fresh;
        QTest::newRow("button") << ""
                                << "reset"
                                << "Ponovo"
                                << "" << fresh;
    }

    void namesFollowThePictures()
    {
        QFETCH(QString, keys);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, heard);

        QVERIFY(kucajTastere(keys));
        const QWidget *widget = kontrola(FTobrik, control);
        QCOMPARE(naziv(widget), name);
        QCOMPARE(opis(widget), description);
        QCOMPARE(najave_->poslednja(), heard);
    }

    void paletteTilesTellTheirKeys()
    {
        QStringList tips;
        for (int s = 1; s <= 6; ++s)
            tips << kontrola(FTobrik, paleta[s])->toolTip();
        QCOMPARE(tips, QStringList({"tobrik (1)", "tref (2)", "pik (3)", "herc (4)", "karo (5)",
                                    "zvezda (6)"}));
    }

    // The templates carry the names their copies take, but a screen reader
    // never finds them on screen.
    void templatesNeverShow()
    {
        QVERIFY(kucajTastere(QStringLiteral("5155eR")));
        QStringList names;
        for (const QString &template_ : predlosci) {
            const QAccessibleInterface *face = dostupno(kontrola(FTobrik, template_));
            QVERIFY2(face && face->state().invisible, qPrintable(template_));
            names << face->text(QAccessible::Name);
        }
        QCOMPARE(names, QStringList({"nepoznato", "tačno", "delimično", "prazno"}));
    }

    // Tab moves the focus on from the window in the buttons' order, and the
    // keys still pick while a button has it.
    void tabLeavesTheWindowForTheButtons()
    {
        QVERIFY(kucajTastere(QStringLiteral("t")));
        const QString first = fokus();
        QStringList order{first};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(kucajTastere(QStringLiteral("t")));
            order << fokus();
        }
        const QStringList buttons{"Button1", "reset", "Button2", "Button3"};
        // PROVERI is hidden, so the four buttons take turns from wherever
        // the window starts them.
        const qsizetype start = buttons.indexOf(first);
        QVERIFY2(start >= 0, qPrintable(first));
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(order[i], buttons[(start + i) % buttons.size()]);

        QVERIFY(kucajTastere(QStringLiteral("23")));
        QCOMPARE(nazivi('i', 1), QStringLiteral("tref pik prazno prazno"));
        QCOMPARE(fokus(), order.constLast());
    }

    // A screen reader presses a button without moving the focus to it, so
    // the focused control can hide under the player: the window takes the
    // focus, and Enter then presses nothing.
    void aPressThatHidesTheFocusLeavesItOnTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("pressed");

        QTest::newRow("Tobrik: Ponovo under a waiting PROVERI") << "FTobrik"
                                                                << "provera"
                                                                << "reset";
        QTest::newRow("Asocijacije: Rešenje under an open column's OK") << "Fasoc"
                                                                        << "oka"
                                                                        << "resenje";
    }

    void aPressThatHidesTheFocusLeavesItOnTheWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, focused);
        QFETCH(QString, pressed);

        if (window == QStringLiteral("FTobrik")) {
            QVERIFY(kucajTastere(QStringLiteral("1234")));
        } else {
            FTobrik->switchTo(Fasoc);
            QVERIFY(QTest::qWaitForWindowActive(Fasoc));
            QVERIFY(klik(Fasoc, QStringLiteral("a")));
        }
        Form *form = prozor(window);
        kontrola(form, focused)->setFocus();
        QCOMPARE(fokus(), focused);

        QAccessibleInterface *button = dostupno(dugme(form, pressed));
        QVERIFY(button && button->actionInterface());
        QAccessibleActionInterface *actions = button->actionInterface();
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The press is animated: the click comes a moment later.
        QTRY_VERIFY(kontrola(form, focused)->isHidden());
        QCOMPARE(fokus(), window);

        const QString description = opis(form);
        const QStringList board = tabla();
        QVERIFY(kucajTastere(QStringLiteral("es")));
        QCOMPARE(fokus(), window);
        QCOMPARE(vidljivi(), QStringList{window});
        QCOMPARE(opis(form), description);
        if (window == QStringLiteral("FTobrik"))
            QCOMPARE(tabla(), board);
    }

    // Tab and Space open a clue, which tells the puzzle; Tab, Space, the
    // final answer typed and Enter solve the board.
    void anAssociationsBoardIsSolvedFromTheKeyboard()
    {
        const auto tabTo = [](const QString &name) {
            for (int presses = 0; fokus() != name && presses < 40; ++presses) {
                if (!kucajTastere(QStringLiteral("t")))
                    return false;
            }
            return fokus() == name;
        };
        QVERIFY(tabTo(QStringLiteral("Button3")));
        QVERIFY(kucajTastere(QStringLiteral("e")));
        QVERIFY(QTest::qWaitForWindowActive(Fasoc));

        QVERIFY(tabTo(QStringLiteral("a1")));
        QVERIFY(kucajTastere(QStringLiteral("s")));
        const QString clue = naziv(kontrola(Fasoc, QStringLiteral("a1")));
        const auto puzzle = std::find_if(katalog.begin(), katalog.end(), [&clue](const auto &p) {
            return tekst(p.pojmovi[1][1]) == clue;
        });
        QVERIFY2(puzzle != katalog.end(), qPrintable(clue));

        QVERIFY(tabTo(QStringLiteral("konacno")));
        QVERIFY(kucajTastere(QStringLiteral("s")));
        QCOMPARE(fokus(), QStringLiteral("kedit"));
        QVERIFY(kucaj(tekst(puzzle->konacnoResenje)));
        QVERIFY(enter());
        QCOMPARE(fokus(), QStringLiteral("konacno"));
        QStringList answers{naziv(kontrola(Fasoc, QStringLiteral("konacno")))};
        QStringList expected{tekst(puzzle->konacnoResenje)};
        for (int kolona = 1; kolona <= brojKolona; ++kolona) {
            answers << naziv(kontrola(Fasoc, kolone[kolona - 1]));
            expected << tekst(puzzle->resenjaKolona[kolona]);
        }
        QCOMPARE(answers, expected);
    }

    void associationEditorsAreNamed()
    {
        QStringList names;
        for (const char *editor : {"aedit", "bedit", "vedit", "gedit", "kedit"})
            names << naziv(kontrola(Fasoc, QString::fromLatin1(editor)));
        QCOMPARE(names, QStringList({"rešenje kolone A", "rešenje kolone B", "rešenje kolone V",
                                     "rešenje kolone G", "konačno rešenje"}));
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
