// What a blind player hears: the names of the controls that show no words
// of their own, and what each action of the two games tells the screen
// reader. Nothing of it may change what a sighted player sees.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "announce.h"
#include "forms.h"
#include "random.h"
#include "window_test.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <optional>

using namespace mindora;

namespace {

// Seed 4 draws 5 3 4 1: karo, pik, herc, tobrik.
constexpr std::uint64_t seme = 4;

QString naziv(const QWidget *control)
{
    const QAccessibleInterface *face =
        QAccessible::queryAccessibleInterface(const_cast<QWidget *>(control));
    return face ? face->text(QAccessible::Name) : QStringLiteral("(cannot be read)");
}

[[nodiscard]] bool f1()
{
    return taster(Qt::Key_F1);
}

// Types an answer into the editor that has the focus and judges it with Enter.
[[nodiscard]] bool odgovori(const QString &answer)
{
    return kucaj(answer) && enter();
}

} // namespace

class HeardTest : public QObject
{
    Q_OBJECT

    std::optional<Forms> forms_; // the windows, for the whole test case

private slots:
    void initTestCase()
    {
        random_generator::fixSeed(seme);
        forms_.emplace();
    }

    void cleanupTestCase()
    {
        forms_.reset();
        random_generator::fixSeed(std::nullopt);
    }

    // A screen reader knows each window by its title, from before the window
    // is first shown.
    void windowsAreNamedByTheirTitles()
    {
        int windows = 0;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!qobject_cast<const Form *>(window))
                continue;
            ++windows;
            QVERIFY(!window->windowTitle().isEmpty());
            QCOMPARE(naziv(window), window->windowTitle());
        }
        QCOMPARE(windows, 5);
    }

    // Controls whose captions do not say what they are carry a name that
    // does; the captions stay as they are.
    void namesBesideTheCaptions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");

        QTest::newRow("Tobrik radio button") << "Igre"
                                             << "rtobrik"
                                             << "Tobrik"
                                             << "";
        QTest::newRow("Asocijacije radio button") << "Igre"
                                                  << "rasoc"
                                                  << "Asocijacije"
                                                  << "";
        QTest::newRow("title picture") << "Mindora"
                                       << "Image1"
                                       << "Mindora"
                                       << "";
        for (const QString &letter : {QStringLiteral("A"), QStringLiteral("G")}) {
            const QString column = QStringLiteral("rešenje kolone ") + letter;
            const QString stem = letter.toLower();
            QTest::addRow("answer button %s", qPrintable(letter))
                << "Fasoc" << stem << column << letter;
            QTest::addRow("editor %s", qPrintable(letter))
                << "Fasoc" << stem + QStringLiteral("edit") << column << "";
            QTest::addRow("OK %s", qPrintable(letter))
                << "Fasoc" << QStringLiteral("ok") + stem << column << "OK";
        }
        QTest::newRow("final answer button") << "Fasoc"
                                             << "konacno"
                                             << "konačno rešenje"
                                             << "???";
        QTest::newRow("final editor") << "Fasoc"
                                      << "kedit"
                                      << "konačno rešenje"
                                      << "";
        QTest::newRow("final OK") << "Fasoc"
                                  << "okk"
                                  << "konačno rešenje"
                                  << "OK";
    }

    void namesBesideTheCaptions()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, caption);

        Fasoc->ucitajAsocijaciju(0);
        const QWidget *widget = kontrola(prozor(window), control);
        QCOMPARE(naziv(widget), name);
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            QCOMPARE(button->text(), caption);
    }

    // About is read as it opens: its title, then its whole text, in reading
    // order, the school first and the date last.
    void aboutIsReadAsItOpens()
    {
        const QAccessibleInterface *about = QAccessible::queryAccessibleInterface(opis);
        QVERIFY(about);
        QCOMPARE(about->text(QAccessible::Name), QStringLiteral("O maturskom"));
        QCOMPARE(about->text(QAccessible::Description),
                 tekst("Gimnazija, Beograd. MATURSKI RAD IZ INFORMATIKE. Tema: Realizacija TV "
                       "kviza Mindora u C++ uz razvojni paket Qt. Mentor: profesor. Učenik: tim "
                       "Mindora. Beograd,2026."));
    }

    // Solved, an answer button is read as the answer it shows.
    void solvedAnswersAreReadAsTheyShow()
    {
        Fasoc->show();
        QVERIFY(QTest::qWaitForWindowActive(Fasoc));
        Fasoc->ucitajAsocijaciju(0);
        QVERIFY(klik(Fasoc, QStringLiteral("a")));
        QVERIFY(odgovori(QStringLiteral("slama")));
        QCOMPARE(naziv(kontrola(Fasoc, QStringLiteral("a"))), QStringLiteral("slama"));
        QCOMPARE(naziv(kontrola(Fasoc, QStringLiteral("b"))), QStringLiteral("rešenje kolone B"));
        QCOMPARE(naziv(kontrola(Fasoc, QStringLiteral("konacno"))),
                 QStringLiteral("konačno rešenje"));

        QVERIFY(klik(Fasoc, QStringLiteral("konacno")));
        QVERIFY(odgovori(QStringLiteral("dusek")));
        for (const QString &name : {QStringLiteral("a"), QStringLiteral("g")})
            QCOMPARE(naziv(kontrola(Fasoc, name)), dugme(Fasoc, name)->text());
        QCOMPARE(naziv(kontrola(Fasoc, QStringLiteral("konacno"))), QStringLiteral("dušek"));
    }

    // Puzzle 0: A is "slama" (gnezdo, štala, strašilo, kum), the final "dušek".
    void associationsTell_data()
    {
        QTest::addColumn<std::function<bool()>>("play");
        QTest::addColumn<QStringList>("heard");

        const auto klikni = [](const char *name) { return klik(Fasoc, QString::fromLatin1(name)); };
        QTest::newRow("a clue") << std::function<bool()>([=] { return klikni("a2"); })
                                << QStringList{"štala"};
        QTest::newRow("an open clue again")
            << std::function<bool()>([=] { return klikni("a2") && klikni("a2"); })
            << QStringList{"štala", "štala"};
        QTest::newRow("a right answer by Enter")
            << std::function<bool()>([=] { return klikni("a") && odgovori("slama"); })
            << QStringList{"slama"};
        QTest::newRow("a right answer by OK")
            << std::function<bool()>([=] { return klikni("a") && kucaj("slama") && klikni("oka"); })
            << QStringList{"slama"};
        QTest::newRow("a wrong answer")
            << std::function<bool()>([=] { return klikni("a") && odgovori("seno"); })
            << QStringList{"netačno"};
        QTest::newRow("an empty answer")
            << std::function<bool()>([=] { return klikni("a") && enter(); })
            << QStringList{"netačno"};
        QTest::newRow("the final, second spelling")
            << std::function<bool()>([=] { return klikni("konacno") && odgovori("dusek"); })
            << QStringList{"dušek"};
        QTest::newRow("a wrong final")
            << std::function<bool()>([=] { return klikni("konacno") && odgovori("slama"); })
            << QStringList{"netačno"};
        QTest::newRow("Rešenje") << std::function<bool()>([=] { return klikni("resenje"); })
                                 << QStringList{"rešenje: dušek"};
        // Opening B judges A's editor quietly: only the opening's own words.
        QTest::newRow("another column opened") << std::function<bool()>([=] {
            return klikni("a") && kucaj("seno") && klikni("b") && klikni("b1");
        }) << QStringList{"omotač"};
    }

    void associationsTell()
    {
        QFETCH(std::function<bool()>, play);
        QFETCH(QStringList, heard);

        Fasoc->show();
        QVERIFY(QTest::qWaitForWindowActive(Fasoc));
        Fasoc->ucitajAsocijaciju(0);
        QVERIFY(klik(Fasoc, QStringLiteral("resenje")));
        QVERIFY(prekoPocetnog());
        Fasoc->ucitajAsocijaciju(0);
        const Najave najave(Fasoc);
        QVERIFY(play());
        QCOMPARE(najave.sve(), heard);
    }

    // F1 tells the board while an editor has the focus, and changes nothing.
    void f1SumsTheBoardUp()
    {
        Fasoc->show();
        QVERIFY(QTest::qWaitForWindowActive(Fasoc));
        QVERIFY(klik(Fasoc, QStringLiteral("resenje")));
        QVERIFY(prekoPocetnog());
        Fasoc->ucitajAsocijaciju(0);
        QVERIFY(klik(Fasoc, QStringLiteral("a2")));
        QVERIFY(klik(Fasoc, QStringLiteral("a4")));
        QVERIFY(klik(Fasoc, QStringLiteral("b")));
        QVERIFY(odgovori(QStringLiteral("vazduh")));
        QVERIFY(klik(Fasoc, QStringLiteral("v")));
        QVERIFY(kucaj(QStringLiteral("jo")));

        const Najave najave(Fasoc);
        QCOMPARE(fokus(), QStringLiteral("vedit"));
        QVERIFY(f1());
        QCOMPARE(najave.sve(),
                 QStringList{"kolona A: štala, kum. "
                             "kolona B: omotač, pritisak, struja, banja; rešenje: vazduh. "
                             "kolona V: zatvorena. kolona G: zatvorena. "
                             "konačno rešenje: nepoznato"});
        QCOMPARE(fokus(), QStringLiteral("vedit"));
        QCOMPARE(kontrola<QLineEdit>(Fasoc, QStringLiteral("vedit"))->text(), QStringLiteral("jo"));
        QVERIFY(kontrola(Fasoc, QStringLiteral("okv"))->isVisible());
        QCOMPARE(dugme(Fasoc, QStringLiteral("a2"))->text(), QStringLiteral("štala"));
        QCOMPARE(dugme(Fasoc, QStringLiteral("a1"))->text(), QStringLiteral("A1"));

        QVERIFY(klik(Fasoc, QStringLiteral("resenje")));
        QVERIFY(f1());
        QCOMPARE(najave.sve().constLast(),
                 QStringLiteral("kolona A: gnezdo, štala, strašilo, kum; rešenje: slama. "
                                "kolona B: omotač, pritisak, struja, banja; rešenje: vazduh. "
                                "kolona V: indija, meditacija, medved, c.film; rešenje: jogi. "
                                "kolona G: gorivo, bicikl, srce, hidrofor; rešenje: pumpa. "
                                "konačno rešenje: dušek"));
    }

    // The mouse is heard as the keys are: a pick as its symbol, a click on a
    // cell of the row as the cell it empties; a cell of another row is silent.
    void tobrikTellsTheMouse()
    {
        FTobrik->show();
        QVERIFY(QTest::qWaitForWindowActive(FTobrik));
        QVERIFY(klik(FTobrik, QStringLiteral("reset")));
        const Najave najave(FTobrik);
        QVERIFY(izaberi(QStringLiteral("62")));
        QVERIFY(klik(slika('i', 1, 1)));
        QVERIFY(klik(slika('i', 2, 1)));
        QVERIFY(klik(slika('i', 1, 3)));
        QCOMPARE(najave.sve(),
                 QStringList({"zvezda", "tref", "polje 1: prazno", "polje 3: prazno"}));
    }

    // The pick that fills the row is not said: PROVERI takes the focus, named
    // by the whole row, that pick with it. A pick that leaves the focus where
    // it is, on a row already full, is said.
    void aFullRowIsReadByProveri_data()
    {
        QTest::addColumn<QString>("picks"); // 'b' is Backspace, 'c' a click on cell 2
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<QString>("row");

        QTest::newRow("the fourth pick")
            << "1234" << QStringList{"tobrik", "tref", "pik"} << "tobrik, tref, pik, herc";
        QTest::newRow("the last cell again, after Backspace")
            << "1234b5" << QStringList{"tobrik", "tref", "pik", "polje 4: prazno"}
            << "tobrik, tref, pik, karo";
        QTest::newRow("a middle cell again, after a click on it")
            << "1234c5" << QStringList{"tobrik", "tref", "pik", "polje 2: prazno"}
            << "tobrik, karo, pik, herc";
        // The click moved the next pick back to cell 2, so the one after
        // it lands in cell 3 of a full row.
        QTest::newRow("a pick on a full row")
            << "1234c56" << QStringList{"tobrik", "tref", "pik", "polje 2: prazno", "zvezda"}
            << "tobrik, karo, zvezda, herc";
    }

    void aFullRowIsReadByProveri()
    {
        QFETCH(QString, picks);
        QFETCH(QStringList, heard);
        QFETCH(QString, row);

        FTobrik->show();
        QVERIFY(QTest::qWaitForWindowActive(FTobrik));
        QVERIFY(klik(FTobrik, QStringLiteral("reset")));
        const Najave najave(FTobrik);
        for (const QChar key : picks) {
            if (key == u'b')
                QVERIFY(taster(Qt::Key_Backspace, QStringLiteral("\b")));
            else if (key == u'c')
                QVERIFY(klik(slika('i', 1, 2)));
            else
                QVERIFY(kucaj(key));
        }
        QCOMPARE(najave.sve(), heard);
        QCOMPARE(fokus(), QStringLiteral("provera"));
        const QAccessibleInterface *proveri = QAccessible::queryAccessibleInterface(provera());
        QVERIFY(proveri);
        QCOMPARE(proveri->text(QAccessible::Name), QStringLiteral("PROVERI: ") + row);
        QCOMPARE(provera()->text(), QStringLiteral("PROVERI"));
    }

    // F1 tells the checked rows with their results, then the row being filled;
    // once the round is over, the combination instead.
    void f1SumsTheRoundUp()
    {
        FTobrik->show();
        QVERIFY(QTest::qWaitForWindowActive(FTobrik));
        QVERIFY(klik(FTobrik, QStringLiteral("reset")));
        const Najave najave(FTobrik);
        QVERIFY(f1());
        QCOMPARE(najave.poslednja(), QStringLiteral("red 1: prazno, prazno, prazno, prazno"));

        QVERIFY(izaberi(QStringLiteral("5155")));
        QVERIFY(klik(provera()));
        QVERIFY(izaberi(QStringLiteral("34")));
        const QString grid = red(1) + red(2) + klinovi(1);
        QVERIFY(f1());
        QCOMPARE(najave.poslednja(),
                 QStringLiteral("red 1: karo, tobrik, karo, karo; 1 tačno, 1 delimično. "
                                "red 2: pik, herc, prazno, prazno"));
        QCOMPARE(red(1) + red(2) + klinovi(1), grid);

        QVERIFY(izaberi(QStringLiteral("41")));
        QVERIFY(klik(provera()));
        QVERIFY(f1());
        QCOMPARE(najave.poslednja(),
                 QStringLiteral("red 1: karo, tobrik, karo, karo; 1 tačno, 1 delimično. "
                                "red 2: pik, herc, herc, tobrik; 2 tačno, 1 delimično. "
                                "red 3: prazno, prazno, prazno, prazno"));

        QVERIFY(klik(FTobrik, QStringLiteral("Button2")));
        QVERIFY(f1());
        QCOMPARE(najave.poslednja(),
                 QStringLiteral("red 1: karo, tobrik, karo, karo; 1 tačno, 1 delimično. "
                                "red 2: pik, herc, herc, tobrik; 2 tačno, 1 delimično. "
                                "rešenje: karo, pik, herc, tobrik"));

        QVERIFY(klik(FTobrik, QStringLiteral("reset")));
        QVERIFY(f1());
        QCOMPARE(najave.poslednja(), QStringLiteral("red 1: prazno, prazno, prazno, prazno"));
    }

    // A reader reads an announcement when it gets to it, which may be some
    // announcements later: it finds each of the last eight on a notification
    // in a status bar, as the one label the notification holds, which is
    // what Orca 43 puts on the braille line; the notification has no name
    // that would be read beside it.
    void aReaderFindsWhatWasSaid()
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Qt sends the text itself with each announcement. Orca 48 and later
        // drop one that comes within a tenth of a second of the one before,
        // unless a notification sends it: each comes from a notification.
        static QStringList sent;
        const auto handler = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            if (event->type() != QAccessible::Announcement)
                return;
            const QAccessibleInterface *from = event->accessibleInterface();
            sent << (from && from->role() == QAccessible::Notification
                         ? static_cast<QAccessibleAnnouncementEvent *>(event)->message()
                         : QStringLiteral("not from a notification"));
        });
        QAccessible::setActive(true);
        FTobrik->show();
        QVERIFY(QTest::qWaitForWindowActive(FTobrik));
        QVERIFY(klik(FTobrik, QStringLiteral("reset")));
        sent.clear();
        const bool typed =
            kucaj(QStringLiteral("51")) && taster(Qt::Key_Backspace, QStringLiteral("\b"));
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(handler);
        QVERIFY(typed);
        QCOMPARE(sent, QStringList({"karo", "tobrik", "polje 2: prazno"}));
#else
        FTobrik->show();
        QVERIFY(QTest::qWaitForWindowActive(FTobrik));
        QVERIFY(klik(FTobrik, QStringLiteral("reset")));
        const auto readable = [] {
            QStringList names;
            for (QWidget *notice : FTobrik->findChildren<Notice *>()) {
                QAccessibleInterface *face = QAccessible::queryAccessibleInterface(notice);
                if (!face || face->role() != QAccessible::Notification || !face->parent() ||
                    face->parent()->role() != QAccessible::StatusBar)
                    return QStringList{QStringLiteral("not a notification in a status bar")};
                QAccessibleInterface *label = face->childCount() == 1 ? face->child(0) : nullptr;
                if (!face->text(QAccessible::Name).isEmpty() || !label ||
                    label->role() != QAccessible::StaticText)
                    return QStringList{QStringLiteral("not a nameless notification of a label")};
                names << label->text(QAccessible::Name);
            }
            names.sort();
            return names;
        };
        // The pick that fills row 1 is read by PROVERI, not said.
        QVERIFY(kucaj(QStringLiteral("5155")) && enter() && kucaj(QStringLiteral("341")) &&
                taster(Qt::Key_Backspace, QStringLiteral("\b")));
        QStringList said{"karo", "tobrik", "karo",   "red 1: 1 tačno, 1 delimično",
                         "pik",  "herc",   "tobrik", "polje 3: prazno"};
        said.sort();
        QCOMPARE(readable(), said);

        // The ninth takes the place of the first.
        QVERIFY(kucaj(QStringLiteral("2")));
        said.removeOne(QStringLiteral("karo"));
        said << QStringLiteral("tref");
        said.sort();
        QCOMPARE(readable(), said);
#endif
    }
};

QTEST_MAIN(HeardTest)
#include "test_heard.moc"
