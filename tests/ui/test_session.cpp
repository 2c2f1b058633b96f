// One whole session of the program, as a player goes through it: every window
// visited, both games played to their end, then the windows destroyed as
// main() destroys them. Run on its own it checks the session; run under
// Valgrind's memcheck it shows that nothing of ours leaks or misbehaves.
//
// The test functions run in the order they are declared (Qt Test's order),
// each going on from where the one before left the program: run them all
// together, not one picked alone.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "forms.h"
#include "katalog.h"
#include "picture.h"
#include "window_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <QtTest>

#include <optional>

using namespace mindora;

namespace {

// Under memcheck everything runs many times slower than usual.
constexpr int cekanje = 60'000;

// The puzzle played on the Associations window: its answers need č and ć
// typed.
constexpr int zagonetka = 5;

// A symbol the combination does not hold: four such picks score nothing.
QString promasaj(const QString &k)
{
    for (int s = 1; s <= 6; ++s) {
        if (!k.contains(QString::number(s)))
            return QString(4, QChar(u'0' + s));
    }
    return {};
}

QString natpis(const QString &name)
{
    return dugme(Fasoc, name)->text();
}

QString polje(int kolona, int r)
{
    return kolone[kolona - 1] + QString::number(r);
}

} // namespace

class Session : public QObject
{
    Q_OBJECT

    std::optional<Forms> forms_; // the windows, for the whole test case

private slots:
    void initTestCase();
    void cleanupTestCase();

    void aboutOpensBesideTheStartWindowAndCloses();
    void chooserLeadsToEachGame();
    void tobrikRoundIsWon();
    void tobrikRoundIsLostThenRevealed();
    void associationsAreSolved();
    void associationsAreRevealed();
    void closingTheStartWindowEndsTheProgram();
};

void Session::initTestCase()
{
    forms_.emplace();
    Mindora->show();
    QVERIFY(QTest::qWaitForWindowExposed(Mindora, cekanje));
    QCOMPARE(vidljivi(), QStringList{QStringLiteral("Mindora")});
}

void Session::cleanupTestCase()
{
    forms_.reset();
    QVERIFY(!Mindora && !Igre && !FTobrik && !Fasoc && !opis);
}

void Session::aboutOpensBesideTheStartWindowAndCloses()
{
    QVERIFY(klik(Mindora, QStringLiteral("Button3")));
    QCOMPARE(vidljivi(), QStringList({"Mindora", "opis"}));
    QVERIFY(kontrola<QLabel>(opis, QStringLiteral("Label3"))->isVisible());
    opis->windowHandle()->close();
    QCOMPARE(vidljivi(), QStringList{QStringLiteral("Mindora")});
}

void Session::chooserLeadsToEachGame()
{
    const QRect tobrik = kontrola<QLabel>(Igre, QStringLiteral("Label2"))->geometry();
    const QRect asocijacije = kontrola<QLabel>(Igre, QStringLiteral("Label3"))->geometry();

    QVERIFY(klik(Mindora, QStringLiteral("Button2")));
    QCOMPARE(vidljivi(), QStringList{QStringLiteral("Igre")});
    QVERIFY(klik(Igre, QStringLiteral("Button2")));
    QCOMPARE(vidljivi(), QStringList{QStringLiteral("Mindora")});

    QVERIFY(klik(Mindora, QStringLiteral("Button2")));
    QVERIFY(klikNa(Igre, asocijacije.center()));
    QVERIFY(kontrola<QRadioButton>(Igre, QStringLiteral("rasoc"))->isChecked());
    QVERIFY(klik(Igre, QStringLiteral("Button1")));
    QCOMPARE(vidljivi(), QStringList{QStringLiteral("Fasoc")});
    QVERIFY(klik(Fasoc, QStringLiteral("Button1")));
    QCOMPARE(vidljivi(), QStringList{QStringLiteral("Mindora")});

    QVERIFY(klik(Mindora, QStringLiteral("Button2")));
    QVERIFY(klikNa(Igre, tobrik.center()));
    QVERIFY(kontrola<QRadioButton>(Igre, QStringLiteral("rtobrik"))->isChecked());
    QVERIFY(klik(Igre, QStringLiteral("Button1")));
    QCOMPARE(vidljivi(), QStringList{QStringLiteral("FTobrik")});
}

void Session::tobrikRoundIsWon()
{
    const QString k = kombinacija();
    const QString miss = promasaj(k);
    QCOMPARE(resenje(), QStringLiteral("0000"));

    QVERIFY(izaberi(miss));
    QVERIFY(provera()->isVisible());
    QVERIFY(klik(provera()));
    QCOMPARE(klinovi(1), QStringLiteral("????"));
    QCOMPARE(red(1), miss);

    // A cleared cell takes the next pick.
    QVERIFY(izaberi(k));
    QVERIFY(klik(slika('i', 2, 4)));
    QVERIFY(!provera()->isVisible());
    QVERIFY(izaberi(k.right(1)));
    QCOMPARE(red(2), k);
    QVERIFY(!natpisResenja());
    QVERIFY(klik(provera()));
    QCOMPARE(klinovi(2), QStringLiteral("RRRR"));
    QCOMPARE(resenje(), k);
    QVERIFY(natpisResenja());
    QVERIFY(!provera()->isVisible());
}

void Session::tobrikRoundIsLostThenRevealed()
{
    QVERIFY(klik(FTobrik, QStringLiteral("reset")));
    QString k = kombinacija();
    const QString miss = promasaj(k);
    QCOMPARE(red(1), QStringLiteral("0000"));
    QCOMPARE(resenje(), QStringLiteral("0000"));
    for (int r = 1; r <= 6; ++r) {
        QVERIFY(!natpisResenja());
        QVERIFY(izaberi(miss));
        QVERIFY(klik(provera()));
        QCOMPARE(klinovi(r), QStringLiteral("????"));
    }
    QCOMPARE(resenje(), k);
    QVERIFY(natpisResenja());

    QVERIFY(klik(FTobrik, QStringLiteral("reset")));
    k = kombinacija();
    QVERIFY(izaberi(k.left(2)));
    QCOMPARE(red(1), k.left(2) + QStringLiteral("00"));
    QVERIFY(klik(FTobrik, QStringLiteral("Button2")));
    QCOMPARE(resenje(), k);
    QVERIFY(natpisResenja());

    QVERIFY(klik(FTobrik, QStringLiteral("reset")));
    QCOMPARE(resenje(), QStringLiteral("0000"));
    QCOMPARE(red(1), QStringLiteral("0000"));
    QVERIFY(!natpisResenja());
}

void Session::associationsAreSolved()
{
    const Asocijacija &a = katalog[zagonetka];

    QVERIFY(klik(FTobrik, QStringLiteral("Button3")));
    QCOMPARE(vidljivi(), QStringList{QStringLiteral("Fasoc")});
    QVERIFY(QTest::qWaitForWindowActive(Fasoc, cekanje));
    Fasoc->ucitajAsocijaciju(zagonetka);

    QVERIFY(klik(Fasoc, QStringLiteral("a1")));
    QVERIFY(klik(Fasoc, QStringLiteral("v3")));
    QCOMPARE(natpis(QStringLiteral("a1")), tekst(a.pojmovi[1][1]));
    QCOMPARE(natpis(QStringLiteral("v3")), tekst(a.pojmovi[3][3]));
    QCOMPARE(natpis(QStringLiteral("a2")), QStringLiteral("A2"));

    QVERIFY(klik(Fasoc, QStringLiteral("a")));
    QCOMPARE(fokus(), QStringLiteral("aedit"));
    QVERIFY(kucaj(QStringLiteral("saobraćaj")));
    QVERIFY(enter());
    QCOMPARE(natpis(QStringLiteral("a")), QStringLiteral("saobraćaj"));
    for (int r = 1; r <= 4; ++r)
        QCOMPARE(natpis(polje(1, r)), tekst(a.pojmovi[1][r]));

    // A wrong answer leaves the column closed.
    QVERIFY(klik(Fasoc, QStringLiteral("v")));
    QVERIFY(kucaj(QStringLiteral("građevinski šljunak i žica")));
    QCOMPARE(kontrola<QLineEdit>(Fasoc, QStringLiteral("vedit"))->text(),
             QStringLiteral("građevinski šljunak i žica"));
    QVERIFY(enter());
    QCOMPARE(natpis(QStringLiteral("v")), QStringLiteral("V"));
    QCOMPARE(natpis(QStringLiteral("v1")), QStringLiteral("V1"));

    QVERIFY(klik(Fasoc, QStringLiteral("b")));
    QVERIFY(kucaj(QStringLiteral("točkovi")));
    QVERIFY(enter());
    QCOMPARE(natpis(QStringLiteral("b")), QStringLiteral("točkovi"));

    QVERIFY(klik(Fasoc, QStringLiteral("konacno")));
    QCOMPARE(fokus(), QStringLiteral("kedit"));
    QVERIFY(kucaj(tekst(a.konacnoResenje)));
    QVERIFY(enter());
    QCOMPARE(natpis(QStringLiteral("konacno")), tekst(a.konacnoResenje));
    for (int kolona = 1; kolona <= 4; ++kolona) {
        QCOMPARE(natpis(kolone[kolona - 1]), tekst(a.resenjaKolona[kolona]));
        for (int r = 1; r <= 4; ++r)
            QCOMPARE(natpis(polje(kolona, r)), tekst(a.pojmovi[kolona][r]));
    }
}

void Session::associationsAreRevealed()
{
    QVERIFY(klik(Fasoc, QStringLiteral("ponovo")));
    // The drawn puzzle, read off the board: the reveal must show all of it.
    const int ponovljena = naTabli();
    QVERIFY(ponovljena >= 0);
    const Asocijacija &a = katalog[static_cast<std::size_t>(ponovljena)];
    QCOMPARE(natpis(QStringLiteral("konacno")), QStringLiteral("???"));
    QCOMPARE(natpis(QStringLiteral("g4")), QStringLiteral("G4"));
    QVERIFY(klik(Fasoc, QStringLiteral("g")));
    QVERIFY(kucaj(QStringLiteral("đ")));
    QVERIFY(klik(Fasoc, QStringLiteral("resenje")));
    QCOMPARE(natpis(QStringLiteral("konacno")), tekst(a.konacnoResenje));
    QCOMPARE(natpis(QStringLiteral("g")), tekst(a.resenjaKolona[4]));
    QCOMPARE(natpis(QStringLiteral("g4")), tekst(a.pojmovi[4][4]));
    QVERIFY(!dugme(Fasoc, QStringLiteral("okg"))->isVisible());

    QVERIFY(klik(Fasoc, QStringLiteral("ponovo")));
    QCOMPARE(natpis(QStringLiteral("a")), QStringLiteral("A"));
    QVERIFY(klik(Fasoc, QStringLiteral("Button2")));
    QCOMPARE(vidljivi(), QStringList{QStringLiteral("FTobrik")});
    QVERIFY(klik(FTobrik, QStringLiteral("Button1")));
    QCOMPARE(vidljivi(), QStringList{QStringLiteral("Mindora")});
}

// As in main(): the program ends when the event loop returns, here on the
// close of the start window while About is open.
void Session::closingTheStartWindowEndsTheProgram()
{
    QVERIFY(klik(Mindora, QStringLiteral("Button3")));
    QCOMPARE(vidljivi(), QStringList({"Mindora", "opis"}));
    QVERIFY(zavrsavaProgram([] { Mindora->windowHandle()->close(); }));
    QCOMPARE(vidljivi(), QStringList());
}

QTEST_MAIN(Session)
#include "test_session.moc"
