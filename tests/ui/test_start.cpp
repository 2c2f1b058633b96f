// The start: the pictures drawn by the build are the pictures the program drew
// from its SVGs, pixel for pixel, and the windows show them; at any other
// density the program still draws them so; the start window comes first and
// the other four exist before any input can need them; the font configuration
// read on a second thread is the one the windows are set in. Run at 1 and at
// 2 device pixels per pixel (QT_SCALE_FACTOR=2).

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "ahead.h"
#include "application.h"
#include "art.h"
#include "picture.h"
#include "render.h"
#include "window_test.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <optional>

namespace {

// Where two pictures of one size differ, as a count and the first pixel.
QString difference(const QImage &drawn, const QImage &expected)
{
    const QImage a = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (a.size() != b.size())
        return QStringLiteral("size %1x%2, not %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = {x, y};
        }
    }
    if (count == 0)
        return {};
    return QStringLiteral("%1 pixels differ, the first at %2,%3: %4 instead of %5")
        .arg(count)
        .arg(first.x())
        .arg(first.y())
        .arg(a.pixel(first), 8, 16, QLatin1Char('0'))
        .arg(b.pixel(first), 8, 16, QLatin1Char('0'));
}

// A picture as the program drew it before the build drew its pictures.
QImage svg(const QString &name, QSize pixels)
{
    return renderSvg(QStringLiteral(":/art/%1.svg").arg(name), pixels);
}

// Whether a pixmap shows the build's drawing itself, not a copy or a new drawing.
bool showsTheDrawing(const QPixmap &pixmap, const QString &name)
{
    const QImage drawing = artDrawnAhead(name, pixmap.size());
    return !drawing.isNull() && pixmap.toImage().constBits() == drawing.constBits();
}

} // namespace

class Start : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void drawingsAreTheSvgs_data();
    void drawingsAreTheSvgs();
    void otherDensitiesDrawTheSvgs_data();
    void otherDensitiesDrawTheSvgs();
    void windowsShowTheDrawings();
    void iconIsTheSvgIcon_data();
    void iconIsTheSvgIcon();
    void otherWindowsFollowTheFirstFrame();
    void inputBeforeTheFirstFrameFindsThemAll();
    void fontsAfterTheEarlyRead();

private:
    std::optional<Forms> forms_;
};

void Start::initTestCase()
{
    Q_INIT_RESOURCE(art);
    Q_INIT_RESOURCE(art_drawn);
}

void Start::cleanup()
{
    forms_.reset();
}

// Every drawing the build made, at every size it made it.
void Start::drawingsAreTheSvgs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("pixels");

    static const QRegularExpression drawing(QStringLiteral("^(\\w+)-(\\d+)x(\\d+)\\.px$"));
    const QStringList files = QDir(QStringLiteral(":/art")).entryList({QStringLiteral("*.px")});
    QVERIFY(files.contains(QStringLiteral("naslov-665x426.px")));
    QVERIFY(files.contains(QStringLiteral("naslov-1330x852.px")));
    for (const QString &file : files) {
        const QRegularExpressionMatch parts = drawing.match(file);
        QVERIFY2(parts.hasMatch(), qPrintable(file));
        QTest::newRow(qPrintable(file))
            << parts.captured(1) << QSize(parts.captured(2).toInt(), parts.captured(3).toInt());
    }
}

void Start::drawingsAreTheSvgs()
{
    QFETCH(QString, name);
    QFETCH(QSize, pixels);

    const QImage drawn = artDrawnAhead(name, pixels);
    QVERIFY(!drawn.isNull());
    const QString differs = difference(drawn, svg(name, pixels));
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// Sizes the build drew nothing for: 1.5 and 3 device pixels per pixel.
void Start::otherDensitiesDrawTheSvgs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("pixels");

    QTest::newRow("title at 1.5") << QStringLiteral("naslov") << QSize(998, 639);
    QTest::newRow("tile at 3") << QStringLiteral("tobrik") << QSize(135, 135);
    QTest::newRow("ball at 3") << QStringLiteral("tacno") << QSize(114, 120);
    QTest::newRow("icon at 1.5") << QStringLiteral("mindora") << QSize(24, 24);
}

void Start::otherDensitiesDrawTheSvgs()
{
    QFETCH(QString, name);
    QFETCH(QSize, pixels);

    QVERIFY(artDrawnAhead(name, pixels).isNull());
    const QString differs = difference(artDrawnNow(name, pixels), svg(name, pixels));
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// The start window's title picture and the Tobrik window's tiles are the
// build's drawings at this screen's density, as sharp as drawn from the SVG.
void Start::windowsShowTheDrawings()
{
    forms_.emplace();
    const qreal ratio = qGuiApp->devicePixelRatio();
    QVERIFY(ratio == 1 || ratio == 2);

    const QPixmap title = kontrola<PictureBox>(Mindora, QStringLiteral("Image1"))->pixmap();
    QCOMPARE(title.size(), QSize(665, 426) * ratio);
    QCOMPARE(title.devicePixelRatio(), ratio);
    QVERIFY(showsTheDrawing(title, QStringLiteral("naslov")));

    // The templates bear their picture's name; the palette is "i" + name.
    for (const char *name : {"pitanje", "tacno", "delimicno", "prazno"})
        QVERIFY2(showsTheDrawing(kontrola<PictureBox>(FTobrik, QString::fromLatin1(name))->pixmap(),
                                 QString::fromLatin1(name)),
                 name);
    for (const char *name : {"tobrik", "tref", "pik", "herc", "karo", "zvezda"})
        QVERIFY2(showsTheDrawing(
                     kontrola<PictureBox>(FTobrik, u'i' + QString::fromLatin1(name))->pixmap(),
                     QString::fromLatin1(name)),
                 name);
}

// The window icon at the sizes Qt hands to the window system at 1 and at 2
// device pixels per pixel.
void Start::iconIsTheSvgIcon_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void Start::iconIsTheSvgIcon()
{
    QFETCH(int, size);

    const QPixmap icon = artIcon(QStringLiteral("mindora")).pixmap(QSize(size, size), 1.0);
    QVERIFY(showsTheDrawing(icon, QStringLiteral("mindora")));
    const QPixmap svg = QIcon(QStringLiteral(":/art/mindora.svg")).pixmap(QSize(size, size), 1.0);
    const QString differs = difference(icon.toImage(), svg.toImage());
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

void Start::otherWindowsFollowTheFirstFrame()
{
    forms_.emplace(Forms::Others::AfterFirstFrame);
    QCOMPARE(Mindora->objectName(), QStringLiteral("Mindora"));
    QVERIFY(!Igre && !FTobrik && !Fasoc && !opis);

    Mindora->show();
    QVERIFY(QTest::qWaitForWindowExposed(Mindora));
    QVERIFY(Igre && FTobrik && Fasoc && opis);
    QCOMPARE(vidljivi(), QStringList{QStringLiteral("Mindora")});
    QStringList names;
    for (const Form *window : prozori())
        names << window->objectName();
    QCOMPARE(names, (QStringList{"Mindora", "Igre", "FTobrik", "Fasoc", "opis"}));
}

// A platform that delivered a click before the first frame would still find
// the window it opens.
void Start::inputBeforeTheFirstFrameFindsThemAll()
{
    forms_.emplace(Forms::Others::AfterFirstFrame);
    Mindora->show();
    QVERIFY(!Igre);
    QVERIFY(klik(Mindora, QStringLiteral("Button1")));
    QCOMPARE(vidljivi(), QStringList{QStringLiteral("FTobrik")});
}

// The font configuration was read on the second thread while the display
// was connected (see main below): the captions are still Tahoma, and the
// system's fonts are all there beside it.
void Start::fontsAfterTheEarlyRead()
{
    forms_.emplace();
    for (const char *button : {"Button1", "Button2", "Button3"})
        QCOMPARE(
            QFontInfo(kontrola<QPushButton>(Mindora, QString::fromLatin1(button))->font()).family(),
            QStringLiteral("Tahoma"));
    QVERIFY(QFontDatabase::families().size() > 1);
}

// As the program starts: the font configuration is read ahead, then the
// application is made and the session bus connected ahead.
int main(int argc, char *argv[])
{
    readFontConfigurationAhead();
    QApplication application(argc, argv);
    const SessionBusAhead sessionBus;
    application.setAttribute(Qt::AA_Use96Dpi, true);
    Start test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_start.moc"
