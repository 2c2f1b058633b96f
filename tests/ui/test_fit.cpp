// The windows on small screens: each window's frame within the work area of
// its monitor, the whole window drawn smaller by one factor where it does not
// fit as designed, and as designed where it does, also after it has been
// moved there from a small monitor.
//
// Qt's headless platform has no panels: each small monitor of
// small_screens.json is the work area a 32-pixel top panel leaves (1366 x 768
// at 1.25 x, 1280 x 720 and 1024 x 600), beside a 1600 x 1200 one, the
// primary. Run again without Qt's SVG plugin (MINDORA_TEST_WITHOUT_SVG=1),
// and without Tahoma (MINDORA_TEST_WITHOUT_TAHOMA=1).

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "forms.h"
#include "katalog.h"
#include "picture.h"
#include "render.h"
#include "window_test.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <map>
#include <optional>

namespace {

// The frame Form leaves room for before the window manager reports one: a
// frame of Windows' size, larger than most (Qt's headless platform reports
// 2 pixels all round).
constexpr QMargins standardFrame{8, 31, 8, 8};

bool withoutSvg()
{
    return qEnvironmentVariableIsSet("MINDORA_TEST_WITHOUT_SVG");
}

QScreen *monitor(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// Where a player drags a window: its middle on the middle of that monitor.
void dragOnto(QWidget *window, const QScreen *screen)
{
    window->move(screen->availableGeometry().center() - window->rect().center());
}

// Whether a dragged window has arrived on the monitor: Qt 6.8 and later name
// its monitor first and move it once the platform has, and the window is
// fitted to the monitor as it moves there.
bool arrived(const QWidget *window, const QScreen *screen)
{
    return window->screen() == screen && screen->geometry().contains(window->geometry().center());
}

// A control as the window built it, before it was ever shown: as designed.
struct Designed
{
    QRect geometry;
    int pixels;
    qint64 picture;
};

using Design = std::map<QString, Designed>;

Design design(const Form *window)
{
    Design controls;
    for (const QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName().isEmpty())
            continue;
        const auto *label = qobject_cast<const QLabel *>(child);
        controls[child->objectName()] = {child->geometry(), child->font().pixelSize(),
                                         label ? label->pixmap().cacheKey() : 0};
    }
    return controls;
}

// Whether an edge drawn at a factor lies where the design's edge falls.
bool edgeAt(int edge, int designed, qreal factor)
{
    return std::abs(edge - designed * factor) <= 0.5 + 1e-9;
}

// Fails the test unless the window is drawn as designed, control by control.
bool asDesigned(const Form *window, const Design &controls)
{
    for (const auto &[name, designed] : controls) {
        const auto *control = window->findChild<QWidget *>(name);
        const auto *label = qobject_cast<const QLabel *>(control);
        if (control->geometry() != designed.geometry ||
            control->font().pixelSize() != designed.pixels ||
            (label && label->pixmap().cacheKey() != designed.picture))
            return neuspeh(window->objectName() + u' ' + name + QStringLiteral(" not as designed"));
    }
    return true;
}

// Fails the test unless every control is its designed box drawn at the
// window's factor, each edge rounded, in its font drawn so too (or a pixel
// smaller, where its caption would not fit; in the face that stands for
// Tahoma, any size its caption fits, which natpisStaje checks).
bool scaledDesign(const Form *window, const Design &controls)
{
    const qreal f = window->factor();
    for (const auto &[name, designed] : controls) {
        const auto *control = window->findChild<QWidget *>(name);
        const QRect real = control->geometry();
        const QRect &d = designed.geometry;
        if (!edgeAt(real.left(), d.left(), f) || !edgeAt(real.top(), d.top(), f) ||
            !edgeAt(real.x() + real.width(), d.x() + d.width(), f) ||
            !edgeAt(real.y() + real.height(), d.y() + d.height(), f))
            return neuspeh(QStringLiteral("%1 %2 at %3,%4 %5x%6, not its design at %7")
                               .arg(window->objectName(), name)
                               .arg(real.x())
                               .arg(real.y())
                               .arg(real.width())
                               .arg(real.height())
                               .arg(f));
        const int pixels = control->font().pixelSize();
        if (!bezTahome() &&
            (pixels > qRound(designed.pixels * f) || pixels < qRound(designed.pixels * f) - 1))
            return neuspeh(QStringLiteral("%1 %2: %3 px at %4 for %5 px")
                               .arg(window->objectName(), name)
                               .arg(pixels)
                               .arg(f)
                               .arg(designed.pixels));
    }
    return true;
}

// Where the window's frame lies outside the monitor's work area; empty where
// it lies within. Waited for: Qt 6.8 and later move and resize a shown
// window once the platform has.
QString outside(const Form *window, const QScreen *screen)
{
    const QRect area = screen->availableGeometry();
    const QRect outer = window->frameGeometry();
    if (window->screen() == screen && area.contains(outer))
        return {};
    return QStringLiteral("%1 framed at %2,%3 %4x%5 on %6, not within %7,%8 %9x%10")
        .arg(window->objectName())
        .arg(outer.x())
        .arg(outer.y())
        .arg(outer.width())
        .arg(outer.height())
        .arg(window->screen()->name())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

// The pictures drawn by a window's controls of their own, by control.
const std::map<QString, std::pair<QString, QSize>> pictures{
    {QStringLiteral("Image1"), {QStringLiteral("naslov"), {665, 426}}},
    {QStringLiteral("pitanje"), {QStringLiteral("pitanje"), {45, 45}}},
    {QStringLiteral("prazno"), {QStringLiteral("prazno"), {45, 45}}},
    {QStringLiteral("tacno"), {QStringLiteral("tacno"), {38, 40}}},
    {QStringLiteral("delimicno"), {QStringLiteral("delimicno"), {38, 40}}},
    {QStringLiteral("itobrik"), {QStringLiteral("tobrik"), {45, 45}}},
    {QStringLiteral("izvezda"), {QStringLiteral("zvezda"), {45, 45}}},
};

// Fails the test unless each picture is its SVG drawn at its size at the
// window's factor, in the monitor's device pixels: exactly, or without the
// SVG plugin close to it, smoothly scaled from a drawing. The title is
// scaled from a drawing as it paints, as on any screen the build drew it
// for none, and is judged by what it paints. (A peg rendered through the
// widget offscreen on Qt 6.8 and 6.11 comes 29 dB from its SVG while its
// picture is the SVG's to the pixel.)
bool picturesDrawnAtFactor(const Form *window)
{
    const qreal density = window->screen()->devicePixelRatio();
    for (const auto &[name, picture] : pictures) {
        auto *box = window->findChild<PictureBox *>(name);
        if (!box)
            continue;
        const QSize pixels = (QSizeF(picture.second) * window->factor() * density).toSize();
        const QImage svg =
            renderSvg(QStringLiteral(MINDORA_ASSETS_DIR "/%1.svg").arg(picture.first), pixels);
        const bool title = name == QStringLiteral("Image1");
        const double db =
            psnr(title ? painted(box, pixels, density) : box->pixmap().toImage(), svg);
        if (db < (title ? 35 : withoutSvg() ? 25 : INFINITY))
            return neuspeh(QStringLiteral("%1: %2 dB from its SVG at %3x%4")
                               .arg(name)
                               .arg(db)
                               .arg(pixels.width())
                               .arg(pixels.height()));
    }
    return true;
}

} // namespace

class Fit : public QObject
{
    Q_OBJECT

    std::optional<Forms> forms_;
    std::map<QString, Design> designs_;

    // Every window opened on the monitor, each from a window on it, as the
    // player opens them: the start window dragged there first.
    bool openAllOn(QScreen *screen)
    {
        Mindora->show();
        if (screen != Mindora->screen()) {
            dragOnto(Mindora, screen);
            if (!QTest::qWaitFor([&] { return arrived(Mindora, screen); }))
                return neuspeh(QStringLiteral("the start window did not reach ") + screen->name());
        }
        Mindora->openBeside(opis);
        Mindora->switchTo(Igre);
        Igre->switchTo(FTobrik);
        FTobrik->switchTo(Fasoc);
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(monitor(QStringLiteral("netbook 1024x600")),
                 "run with the monitors of small_screens.json");
        QCOMPARE(QGuiApplication::primaryScreen()->name(), QStringLiteral("1600x1200"));
    }

    void init()
    {
        forms_.emplace();
        for (const Form *window : prozori())
            designs_[window->objectName()] = design(window);
    }

    void cleanup() { forms_.reset(); }

    void factors_data();
    void factors();
    void windowsFit_data();
    void windowsFit();
    void growsBack();
    void movedAtFactor();
};

void Fit::factors_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<qreal>("factor");

    QTest::newRow("room to spare") << QSize(753, 693) << QSize(1600, 1200) << 1.0;
    QTest::newRow("exactly its frame") << QSize(753, 693) << QSize(769, 732) << 1.0;
    QTest::newRow("a pixel short") << QSize(753, 693) << QSize(769, 731) << 692.0 / 693;
    QTest::newRow("too narrow") << QSize(753, 693) << QSize(700, 2000) << 684.0 / 753;
    QTest::newRow("1366x768 at 1.25") << QSize(734, 648) << QSize(1093, 589) << 550.0 / 648;
    QTest::newRow("1024x600") << QSize(753, 693) << QSize(1024, 568) << 529.0 / 693;
    QTest::newRow("no room") << QSize(753, 693) << QSize(20, 40) << 0.25;
    QTest::newRow("no area") << QSize(753, 693) << QSize(0, 0) << 1.0;
}

// The factor for a client area and a work area, with the standard frame:
// the largest at which the frame fits.
void Fit::factors()
{
    QFETCH(QSize, client);
    QFETCH(QSize, area);
    QFETCH(qreal, factor);

    const qreal f = Form::fittingFactor(client, standardFrame, area);
    QCOMPARE(f, factor);
    if (f < 1 && f > 0.25) {
        const QSize drawn = Form::scaled(QRect(QPoint(), client), f).size().grownBy(standardFrame);
        QVERIFY(drawn.width() <= area.width() && drawn.height() <= area.height());
        QVERIFY(drawn.width() == area.width() || drawn.height() == area.height());
    }
}

void Fit::windowsFit_data()
{
    QTest::addColumn<QString>("screen");
    for (const char *name :
         {"1600x1200", "laptop 1366x768@1.25", "laptop 1280x720", "netbook 1024x600"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Every window of the program opened on a monitor: within its work area; as
// designed where it fits, the design drawn smaller by one factor where it
// does not, the captions within their boxes and the pictures drawn afresh.
void Fit::windowsFit()
{
    QFETCH(QString, screen);

    QScreen *on = monitor(screen);
    QVERIFY(openAllOn(on));
    const QSize area = on->availableGeometry().size();
    int smallest = INT_MAX;
    int fitted = 0;
    for (Form *window : prozori()) {
        QTRY_VERIFY2(outside(window, on).isEmpty(), qPrintable(outside(window, on)));
        const Design &controls = designs_[window->objectName()];
        // Drawn as designed only where the design fits, framed.
        if (window->factor() == 1) {
            QVERIFY(asDesigned(window, controls));
            const QSize framed = window->frameGeometry().size();
            QVERIFY(framed.boundedTo(area) == framed);
            continue;
        }
        ++fitted;
        // The largest factor that fits: the framed window fills the area's
        // width or its height, but for the pixel kept at a fractional density
        // for the rounding to device pixels.
        const QSize framed = window->frameGeometry().size();
        QVERIFY(framed.boundedTo(area) == framed);
        const int kept = on->devicePixelRatio() == std::floor(on->devicePixelRatio()) ? 0 : 1;
        QVERIFY(framed.width() == area.width() - kept || framed.height() == area.height() - kept);
        QVERIFY(scaledDesign(window, controls));
        QVERIFY(picturesDrawnAtFactor(window));
        for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!child->objectName().isEmpty())
                smallest = qMin(smallest, child->font().pixelSize());
            if ((qobject_cast<QLabel *>(child) && !qobject_cast<PictureBox *>(child)) ||
                qobject_cast<QPushButton *>(child))
                QVERIFY(natpisStaje(child));
        }
    }
    // Drawn as designed, the windows need nothing from an SVG.
    if (screen == QStringLiteral("1600x1200")) {
        QCOMPARE(fitted, 0);
        QVERIFY(!loaded("libqsvg"));
        return;
    }
    // Drawn smaller, they are drawn through Qt's SVG plugin, where it is.
    QCOMPARE(loaded("libqsvg"), !withoutSvg());
    qInfo("%s: the smallest text is %d px", qPrintable(screen), smallest);

    // Every clue and answer of every puzzle fits its button at this size.
    for (int puzzle = 0; puzzle < int(mindora::katalog.size()); ++puzzle) {
        Fasoc->ucitajAsocijaciju(puzzle);
        QVERIFY(klik(Fasoc, QStringLiteral("resenje")));
        for (const QPushButton *button : Fasoc->findChildren<QPushButton *>())
            QVERIFY(natpisStaje(button));
    }
}

// A window fitted to a small monitor, dragged onto a large one, is drawn as
// designed again, and made small again when dragged back.
void Fit::growsBack()
{
    QScreen *small = monitor(QStringLiteral("laptop 1366x768@1.25"));
    QScreen *large = monitor(QStringLiteral("1600x1200"));
    QVERIFY(openAllOn(small));
    const qreal fitted = Fasoc->factor();
    QVERIFY(fitted < 1);
    QVERIFY(klik(Fasoc, QStringLiteral("a1")));

    dragOnto(Fasoc, large);
    QTRY_VERIFY(arrived(Fasoc, large));
    QCOMPARE(Fasoc->factor(), 1.0);
    QTRY_VERIFY2(outside(Fasoc, large).isEmpty(), qPrintable(outside(Fasoc, large)));
    QVERIFY(asDesigned(Fasoc, designs_[QStringLiteral("Fasoc")]));
    QVERIFY(kontrola<QPushButton>(Fasoc, QStringLiteral("a1"))->text() != QStringLiteral("A1"));

    dragOnto(Fasoc, small);
    QTRY_VERIFY(arrived(Fasoc, small));
    QCOMPARE(Fasoc->factor(), fitted);
    QTRY_VERIFY2(outside(Fasoc, small).isEmpty(), qPrintable(outside(Fasoc, small)));
}

// The check button, moved down a row on a small monitor, stands beside that
// row there, and beside it as designed once the window is on a large one.
void Fit::movedAtFactor()
{
    QVERIFY(openAllOn(monitor(QStringLiteral("netbook 1024x600"))));
    Fasoc->switchTo(FTobrik);
    QVERIFY(FTobrik->factor() < 1);
    QVERIFY(izaberi(QStringLiteral("1234")));
    QVERIFY(klik(provera()));
    QVERIFY(scaledDesign(FTobrik, {{QStringLiteral("provera"), {{280, 184, 75, 25}, 11, 0}}}));

    dragOnto(FTobrik, monitor(QStringLiteral("1600x1200")));
    QTRY_VERIFY(arrived(FTobrik, monitor(QStringLiteral("1600x1200"))));
    QCOMPARE(FTobrik->factor(), 1.0);
    QCOMPARE(provera()->geometry(), QRect(280, 184, 75, 25));
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // A system without Qt's SVG plugin: no image plugin is found at all.
    if (withoutSvg())
        QCoreApplication::setLibraryPaths({});
    // Or without fonts-wine: the captions are set in the face that stands
    // for Tahoma.
    if (qEnvironmentVariableIsSet("MINDORA_TEST_WITHOUT_TAHOMA"))
        loadTahoma(QString());
    Fit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_fit.moc"
