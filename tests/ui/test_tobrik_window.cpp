#include "Unit1.h"
#include "Unit3.h"
#include "forms.h"
#include "picture.h"
#include "random.h"
#include "window_test.h"

#include <QPushButton>
#include <QtTest>

#include <optional>

#include <utility>

using namespace mindora;

namespace {

// Seed 4 draws 5 3 4 1: four different symbols, so every score below can be
// told from the guess alone.
constexpr std::uint64_t seme = 4;

// The whole board in one line, so that one comparison in the test shows
// every difference: each row's tiles and pegs, the solution, "Rešenje:", and
// the check button with its top.
QString ploca()
{
    QStringList parts;
    for (int r = 1; r <= 6; ++r)
        parts << red(r) + u'/' + klinovi(r);
    parts << resenje() + (natpisResenja() ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
    parts << (provera()->isVisible() ? QStringLiteral("PROVERI@") : QStringLiteral("hidden@")) +
                 QString::number(provera()->y());
    return parts.join(u' ');
}

const QString svezaRunda = QStringLiteral("0000/???? 0000/???? 0000/???? 0000/???? 0000/???? "
                                          "0000/???? 0000 hidden hidden@120");

// Every picture on the window, to see that a click changed none of them.
QList<qint64> sveSlike()
{
    QList<qint64> keys;
    for (const PictureBox *picture : FTobrik->findChildren<PictureBox *>())
        keys << picture->pixmap().cacheKey();
    return keys;
}

} // namespace

class TobrikWindowTest : public QObject
{
    Q_OBJECT

    std::optional<Forms> forms_; // the windows, for the whole test case

private slots:
    void initTestCase()
    {
        random_generator::fixSeed(seme);
        forms_.emplace();
        Mindora->show();
    }

    void cleanupTestCase()
    {
        forms_.reset();
        random_generator::fixSeed(std::nullopt);
    }

    // Every test arrives at the window the player's way, from the start window.
    void init()
    {
        if (FTobrik->isVisible())
            QVERIFY(klik(dugme(FTobrik, "Button1")));
        QVERIFY(Mindora->isVisible());
        QVERIFY(klik(dugme(Mindora, "Button1")));
        QVERIFY(FTobrik->isVisible());
        QVERIFY(!Mindora->isVisible());
    }

    void aWholeGameIsWonAtTheThirdRow()
    {
        const QString k = kombinacija();
        QCOMPARE(k, QStringLiteral("5341"));

        // Row 1 takes the picks one by one; the button waits for the fourth.
        QVERIFY(izaberi(3));
        QCOMPARE(red(1), QStringLiteral("3000"));
        QVERIFY(izaberi(4));
        QVERIFY(izaberi(1));
        QCOMPARE(red(1), QStringLiteral("3410"));
        QVERIFY(!provera()->isVisible());
        QVERIFY(izaberi(5));
        QCOMPARE(red(1), QStringLiteral("3415"));
        QVERIFY(provera()->isVisible());
        QCOMPARE(provera()->y(), 120);

        QVERIFY(klik(provera()));
        QCOMPARE(klinovi(1), QStringLiteral("GGGG"));
        QVERIFY(!provera()->isVisible());
        QCOMPARE(provera()->y(), 184);
        QCOMPARE(red(1), QStringLiteral("3415"));

        // Row 2: a cleared cell takes the next pick and hides the button
        // until the row is full again.
        QVERIFY(izaberi(QStringLiteral("5462")));
        QVERIFY(provera()->isVisible());
        QVERIFY(klik(slika('i', 2, 2)));
        QCOMPARE(red(2), QStringLiteral("5062"));
        QVERIFY(!provera()->isVisible());
        QVERIFY(izaberi(1));
        QCOMPARE(red(2), QStringLiteral("5162"));
        QVERIFY(provera()->isVisible());
        QVERIFY(klik(provera()));
        QCOMPARE(klinovi(2), QStringLiteral("RG??"));
        QCOMPARE(provera()->y(), 248);

        QVERIFY(!natpisResenja());
        QCOMPARE(resenje(), QStringLiteral("0000"));
        QVERIFY(izaberi(k));
        QVERIFY(klik(provera()));
        QCOMPARE(klinovi(3), QStringLiteral("RRRR"));
        QCOMPARE(resenje(), k);
        QVERIFY(natpisResenja());
        QVERIFY(!provera()->isVisible());

        // The round is over: picks draw nothing and cells ignore clicks.
        const QList<qint64> before = sveSlike();
        QVERIFY(izaberi(QStringLiteral("123456")));
        QVERIFY(klik(slika('i', 4, 1)));
        QCOMPARE(sveSlike(), before);
        QCOMPARE(red(4), QStringLiteral("0000"));
        QVERIFY(!provera()->isVisible());
    }

    void theSixthCheckEndsALostRound()
    {
        const QString k = kombinacija();
        for (int r = 1; r <= 6; ++r) {
            QCOMPARE(resenje(), QStringLiteral("0000"));
            QVERIFY(izaberi(QStringLiteral("2222")));
            QVERIFY(klik(provera()));
            QCOMPARE(klinovi(r), QStringLiteral("????"));
        }
        QCOMPARE(resenje(), k);
        QVERIFY(natpisResenja());
        QCOMPARE(provera()->y(), 120 + 6 * 64);

        // "Ponovo" clears everything and parks the button beside row 1.
        QVERIFY(klik(dugme(FTobrik, "reset")));
        QCOMPARE(ploca(), svezaRunda);
    }

    void leavingMidRoundAndComingBackStartsAFreshRound()
    {
        QVERIFY(izaberi(QStringLiteral("6666")));
        QVERIFY(klik(provera()));
        QVERIFY(izaberi(QStringLiteral("1234")));
        QVERIFY(provera()->isVisible());
        QCOMPARE(provera()->y(), 184);

        QVERIFY(klik(dugme(FTobrik, "Button1")));
        QVERIFY(!FTobrik->isVisible());
        QVERIFY(Mindora->isVisible());
        QVERIFY(klik(dugme(Mindora, "Button1")));
        QVERIFY(FTobrik->isVisible());
        QCOMPARE(ploca(), svezaRunda);
    }

    void ponovoHidesTheWaitingCheckButton()
    {
        QVERIFY(izaberi(QStringLiteral("1111")));
        QVERIFY(klik(provera()));
        QVERIFY(izaberi(QStringLiteral("2222")));
        QVERIFY(provera()->isVisible());
        QCOMPARE(provera()->y(), 184);
        QVERIFY(klik(dugme(FTobrik, "reset")));
        QCOMPARE(ploca(), svezaRunda);
    }

    void revealingShowsTheCombinationAndEndsTheRound()
    {
        QVERIFY(izaberi(QStringLiteral("12")));
        QVERIFY(klik(dugme(FTobrik, "Button2")));
        QCOMPARE(resenje(), kombinacija());
        QVERIFY(natpisResenja());
        QVERIFY(izaberi(QStringLiteral("34")));
        QCOMPARE(red(1), QStringLiteral("1200"));
        QVERIFY(!provera()->isVisible());
    }

    void cellsOfOtherRowsIgnoreClicks()
    {
        QVERIFY(izaberi(QStringLiteral("3333")));
        QVERIFY(klik(provera()));
        QVERIFY(izaberi(QStringLiteral("12")));
        const QList<qint64> before = sveSlike();
        for (int r : {1, 3, 4, 5, 6}) {
            for (int c = 1; c <= 4; ++c)
                QVERIFY(klik(slika('i', r, c)));
        }
        QCOMPARE(sveSlike(), before);
        // The position did not move either: the next pick is the third.
        QVERIFY(izaberi(5));
        QCOMPARE(red(2), QStringLiteral("1250"));
        QCOMPARE(red(1), QStringLiteral("3333"));
    }

    void theTemplatesNeverShow()
    {
        QList<qint64> keys;
        for (const QString &name : predlosci)
            keys << slika(name)->pixmap().cacheKey();
        const auto templatesHidden = [&] {
            for (int i = 0; i < predlosci.size(); ++i) {
                const PictureBox *picture = slika(predlosci[i]);
                if (!picture->isHidden() || picture->pixmap().cacheKey() != keys[i])
                    return false;
            }
            return true;
        };

        // Each pass clicks every picture and the check button; cells go
        // right to left so that the palette then fills the current row.
        QList<QWidget *> targets;
        for (int r = 1; r <= 6; ++r) {
            for (int c = 4; c >= 1; --c)
                targets << slika('i', r, c);
        }
        for (int r = 1; r <= 6; ++r) {
            for (int k = 1; k <= 4; ++k)
                targets << slika('p', r, k);
        }
        for (int k = 1; k <= 4; ++k)
            targets << slika(QLatin1Char('z') + QString::number(k));
        for (int s = 1; s <= 6; ++s)
            targets << slika(paleta[s]);
        targets << provera();
        // The name of the control whose click exposed a template (or failed),
        // if any.
        const auto clickEverything = [&] {
            for (QWidget *target : std::as_const(targets)) {
                if (target->isVisible() && !klik(target))
                    return target->objectName();
                if (!templatesHidden())
                    return target->objectName();
            }
            return QString();
        };

        for (int pass = 1; pass <= 6; ++pass)
            QCOMPARE(clickEverything(), QString());
        // Six checks were made: the round is lost and shows its combination.
        QCOMPARE(resenje(), kombinacija());
        QCOMPARE(clickEverything(), QString());
        QVERIFY(klik(dugme(FTobrik, "reset")));
        QVERIFY(templatesHidden());
        QCOMPARE(clickEverything(), QString());
        QVERIFY(klik(dugme(FTobrik, "Button2")));
        QVERIFY(templatesHidden());
        QCOMPARE(clickEverything(), QString());
    }

    // Neighbouring palette controls overlap by one pixel; a click anywhere on
    // a tile's picture must reach that tile.
    void paletteTilesTakeClicksOnTheirWholePicture_data()
    {
        QTest::addColumn<int>("s");
        for (int s = 1; s <= 6; ++s)
            QTest::newRow(qPrintable(paleta[s])) << s;
    }

    void paletteTilesTakeClicksOnTheirWholePicture()
    {
        QFETCH(int, s);
        PictureBox *tile = slika(paleta[s]);
        for (const QPoint corner : {QPoint(0, 0), QPoint(44, 0), QPoint(0, 44), QPoint(44, 44)})
            QCOMPARE(FTobrik->childAt(tile->mapTo(FTobrik, corner)), tile);
    }

    void buttonsAreReachedInTheirKeyboardOrder()
    {
        QStringList order;
        QWidget *widget = dugme(FTobrik, "Button1");
        do {
            if (qobject_cast<QPushButton *>(widget))
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != dugme(FTobrik, "Button1"));
        QCOMPARE(order, QStringList({"Button1", "provera", "reset", "Button2", "Button3"}));
    }
};

QTEST_MAIN(TobrikWindowTest)
#include "test_tobrik_window.moc"
