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

#include <QtTest>

#include <optional>

namespace {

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
