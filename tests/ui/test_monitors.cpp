// Two monitors side by side, the primary on the left: each window opens on
// the monitor of the window it is opened from.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "forms.h"
#include "window_test.h"

#include <QScreen>
#include <QtTest>

#include <optional>

namespace {

QScreen *monitor(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// Where a player drags a window: its middle on the middle of that monitor.
void dragOnto(Form *window, const QScreen *screen)
{
    window->move(screen->geometry().center() - window->rect().center());
}

// Centred on the monitor, with the whole frame on it.
bool centredOn(const Form *window, const QScreen *screen)
{
    const QRect area = screen->availableGeometry();
    const QRect outer = window->frameGeometry();
    if (window->screen() == screen && area.contains(outer) &&
        qAbs(outer.center().x() - area.center().x()) <= 8 &&
        qAbs(outer.center().y() - area.center().y()) <= 20)
        return true;
    return neuspeh(QStringLiteral("%1 at %2,%3 on %4, not centred on %5")
                       .arg(window->objectName())
                       .arg(outer.left())
                       .arg(outer.top())
                       .arg(window->screen()->name(), screen->name()));
}

} // namespace

class TestMonitors : public QObject
{
    Q_OBJECT

    // Fresh windows for each test: a window is centred only on its first show.
    std::optional<Forms> forms_;
    QScreen *left_ = nullptr;
    QScreen *right_ = nullptr;

private slots:
    void initTestCase()
    {
        left_ = monitor(QStringLiteral("left"));
        right_ = monitor(QStringLiteral("right"));
        QVERIFY2(left_ && right_, "run with the two monitors of two_monitors.json");
        QCOMPARE(QGuiApplication::primaryScreen(), left_);
    }

    void init()
    {
        forms_.emplace();
        Mindora->show();
    }

    void cleanup() { forms_.reset(); }

    // The start window opens before any other: on the primary monitor.
    void startOnThePrimary() { QVERIFY(centredOn(Mindora, left_)); }

    void firstShowOnTheOpenersMonitor_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opened");

        QTest::newRow("Nova igra") << "Mindora"
                                   << "Button1"
                                   << "FTobrik";
        QTest::newRow("Izbor igara") << "Mindora"
                                     << "Button2"
                                     << "Igre";
        QTest::newRow("O maturskom") << "Mindora"
                                     << "Button3"
                                     << "opis";
        QTest::newRow("Izaberi") << "Igre"
                                 << "Button1"
                                 << "FTobrik";
        QTest::newRow("Sledeća>") << "FTobrik"
                                  << "Button3"
                                  << "Fasoc";
    }

    // The player has dragged the window they open it from to the other monitor.
    void firstShowOnTheOpenersMonitor()
    {
        QFETCH(QString, from);
        QFETCH(QString, button);
        QFETCH(QString, opened);

        Form *opener = prozor(from);
        Form *target = prozor(opened);
        QVERIFY(opener && target);
        Mindora->hide();
        opener->show();
        dragOnto(opener, right_);
        QTRY_COMPARE(opener->screen(), right_);
        QVERIFY(klik(opener, button));
        QVERIFY(target->isVisible());
        QVERIFY(centredOn(target, right_));
    }

    // Shown again, a window comes back where it was, whichever monitor the
    // window that opens it now stands on.
    void shownAgainWhereItWas()
    {
        dragOnto(Mindora, right_);
        QTRY_COMPARE(Mindora->screen(), right_);
        QVERIFY(klik(Mindora, QStringLiteral("Button1")));
        const QPoint placed = FTobrik->pos();
        QVERIFY(klik(FTobrik, QStringLiteral("Button1")));
        dragOnto(Mindora, left_);
        QTRY_COMPARE(Mindora->screen(), left_);
        QVERIFY(klik(Mindora, QStringLiteral("Button1")));
        QCOMPARE(FTobrik->pos(), placed);
        QCOMPARE(FTobrik->screen(), right_);
    }
};

QTEST_MAIN(TestMonitors)
#include "test_monitors.moc"
