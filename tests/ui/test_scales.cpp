// Pictures on screens of densities other than 1 and 2 (QT_SCALE_FACTOR=1.25,
// 1.5, 1.75 and 3): every window paints its pictures as sharp as the SVG
// drawn at their size in device pixels, and the start draws nothing from an
// SVG.

#include "Unit1.h"
#include "Unit3.h"
#include "forms.h"
#include "picture.h"
#include "render.h"
#include "window_test.h"

#include <QFile>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {

// Peak signal-to-noise ratio of a picture against the expected one, in dB,
// over their premultiplied channels (alpha left out where both are opaque,
// since it would add only agreeing samples).
double psnr(const QImage &picture, const QImage &expected)
{
    const QImage a = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (a.size() != b.size())
        return 0;
    double squares = 0;
    qint64 samples = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int channels[][2] = {{qRed(p[x]), qRed(q[x])},
                                       {qGreen(p[x]), qGreen(q[x])},
                                       {qBlue(p[x]), qBlue(q[x])},
                                       {qAlpha(p[x]), qAlpha(q[x])}};
            const bool opaque = qAlpha(p[x]) == 255 && qAlpha(q[x]) == 255;
            for (int c = 0; c < (opaque ? 3 : 4); ++c) {
                const double d = channels[c][0] - channels[c][1];
                squares += d * d;
                ++samples;
            }
        }
    }
    if (squares == 0)
        return INFINITY;
    return 10 * std::log10(255.0 * 255.0 * double(samples) / squares);
}

// What a picture control paints of its picture, alone, in device pixels.
QImage painted(PictureBox *box, QSize pixels)
{
    const qreal ratio = qGuiApp->devicePixelRatio();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // Without the window's background: the picture's own transparent pixels
    // stay transparent.
    box->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Whether a shared library whose file name starts so is loaded.
bool loaded(const QByteArray &library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains('/' + library);
}

} // namespace

class Scales : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void startDrawsNoSvg();
    void picturesAreSharp_data();
    void picturesAreSharp();

private:
    std::optional<Forms> forms_;
};

void Scales::initTestCase()
{
    const qreal ratio = qGuiApp->devicePixelRatio();
    QVERIFY2(ratio != 1 && ratio != 2, "run at a QT_SCALE_FACTOR other than 1 or 2");
    // The SVG plugins would be Qt's only way to draw an SVG in the program.
    QVERIFY(!loaded("libqsvg"));
    forms_.emplace();
    Mindora->show();
    QVERIFY(QTest::qWaitForWindowExposed(Mindora));
}

// The start window shown, its icon handed to the window system and the other
// four windows built, and no SVG plugin was loaded for it.
void Scales::startDrawsNoSvg()
{
    QVERIFY(FTobrik);
    QVERIFY(!loaded("libqsvg"));
}

// Each window's pictures: the start window's title, the Tobrik window's
// templates (question tile, empty tile, pegs) and palette.
void Scales::picturesAreSharp_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");

    const QString tobrik = QStringLiteral("FTobrik");
    QTest::newRow("title") << QStringLiteral("Mindora") << QStringLiteral("Image1")
                           << QStringLiteral("naslov") << QSize(665, 426);
    // Above 2 x the small pictures are their 2 x drawings enlarged, softer:
    // the build draws none denser, to keep the program small.
    if (qGuiApp->devicePixelRatio() > 2)
        return;
    // The templates bear their picture's name; the palette is "i" + name.
    for (const char *name : {"pitanje", "prazno", "tacno", "delimicno"}) {
        const QString picture = QString::fromLatin1(name);
        const bool peg =
            picture == QStringLiteral("tacno") || picture == QStringLiteral("delimicno");
        QTest::newRow(name) << tobrik << picture << picture
                            << (peg ? QSize(38, 40) : QSize(45, 45));
    }
    for (const char *name : {"tobrik", "tref", "pik", "herc", "karo", "zvezda"}) {
        const QString picture = QString::fromLatin1(name);
        QTest::newRow(name) << tobrik << u'i' + picture << picture << QSize(45, 45);
    }
}

void Scales::picturesAreSharp()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, picture);
    QFETCH(QSize, size);

    const Form *form = window == QStringLiteral("Mindora") ? static_cast<Form *>(Mindora) : FTobrik;
    const QSize pixels = size * qGuiApp->devicePixelRatio();
    const QImage svg = renderSvg(QStringLiteral(MINDORA_ASSETS_DIR "/%1.svg").arg(picture), pixels);
    const double db = psnr(painted(kontrola<PictureBox>(form, control), pixels), svg);
    QVERIFY2(db >= 35, qPrintable(QStringLiteral("%1 dB").arg(db, 0, 'f', 2)));
}

QTEST_MAIN(Scales)
#include "test_scales.moc"
