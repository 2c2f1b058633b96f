// The start: the pictures drawn by the build are their SVGs drawn at that
// size, pixel for pixel, and the windows and the window icon show them; the
// start window comes first and the other four follow its first frame, or come
// with the press that needs them before it. Run at 1 and at 2 device pixels
// per pixel (QT_SCALE_FACTOR=2).

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "art.h"
#include "forms.h"
#include "picture.h"
#include "render.h"
#include "steps.h"
#include "window_test.h"

#include <QAccessible>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <optional>
#include <utility>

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

// A picture's SVG drawn at a size in pixels.
QImage svg(const QString &name, QSize pixels)
{
    return renderSvg(QStringLiteral(MINDORA_ASSETS_DIR "/%1.svg").arg(name), pixels);
}

// Whether a pixmap shows the build's drawing of a picture at a size, at the
// pixmap's density, itself: not a copy, nor a new drawing.
bool showsTheDrawing(const QPixmap &pixmap, const QString &name, QSize size)
{
    const QImage drawing = artDrawnAhead(name, size, pixmap.devicePixelRatio());
    return !drawing.isNull() && pixmap.toImage().constBits() == drawing.constBits();
}

} // namespace

class Start : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void drawingsAreTheSvgs_data();
    void drawingsAreTheSvgs();
    void windowsShowTheDrawings();
    void iconIsTheDrawings();
    void otherWindowsFollowTheFirstFrame();
    void pressBeforeTheFirstFrame_data();
    void pressBeforeTheFirstFrame();
    void captionsInTahoma();

private:
    std::optional<Forms> forms_;
    std::unique_ptr<Forms> started_;
};

void Start::cleanup()
{
    forms_.reset();
    started_.reset();
}

// Every drawing the build made, at every size and density it made it.
void Start::drawingsAreTheSvgs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("density");

    static const QRegularExpression drawing(
        QStringLiteral("^(\\w+)-(\\d+)x(\\d+)@([\\d.]+)\\.px$"));
    const QStringList files = QDir(QStringLiteral(":/art")).entryList({QStringLiteral("*.px")});
    QVERIFY(files.contains(QStringLiteral("naslov-665x426@1.px")));
    QVERIFY(files.contains(QStringLiteral("naslov-665x426@2.px")));
    QVERIFY(files.contains(QStringLiteral("tacno-38x40@1.75.px")));
    for (const QString &file : files) {
        const QRegularExpressionMatch parts = drawing.match(file);
        QVERIFY2(parts.hasMatch(), qPrintable(file));
        QTest::newRow(qPrintable(file))
            << parts.captured(1) << QSize(parts.captured(2).toInt(), parts.captured(3).toInt())
            << parts.captured(4).toDouble();
    }
}

void Start::drawingsAreTheSvgs()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(qreal, density);

    const QImage drawn = artDrawnAhead(name, size, density);
    QVERIFY(!drawn.isNull());
    QCOMPARE(drawn.devicePixelRatio(), density);
    const QString differs = difference(drawn, svg(name, size * density));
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
    QVERIFY(showsTheDrawing(title, QStringLiteral("naslov"), {665, 426}));

    // The templates bear their picture's name; the palette is "i" + name.
    const QSize tile(45, 45);
    const QSize peg(38, 40);
    for (const auto &[name, size] : {std::pair{"pitanje", tile}, std::pair{"tacno", peg},
                                     std::pair{"delimicno", peg}, std::pair{"prazno", tile}}) {
        const QPixmap shown = kontrola<PictureBox>(FTobrik, QString::fromLatin1(name))->pixmap();
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QVERIFY2(showsTheDrawing(shown, QString::fromLatin1(name), size), name);
    }
    for (const char *name : {"tobrik", "tref", "pik", "herc", "karo", "zvezda"}) {
        const QPixmap shown =
            kontrola<PictureBox>(FTobrik, u'i' + QString::fromLatin1(name))->pixmap();
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QVERIFY2(showsTheDrawing(shown, QString::fromLatin1(name), tile), name);
    }
}

// The window icon as Qt hands it to the window system, each of its sizes at
// the screen's density: at 1 x the drawings at every size, above it the
// largest drawing alone; each the program's bytes, not a copy, and still so
// once handed over.
void Start::iconIsTheDrawings()
{
    const QIcon icon = artIcon(QStringLiteral("mindora"));
    QList<QSize> drawn(artSize::ikona.begin(), artSize::ikona.end());
    if (qGuiApp->devicePixelRatio() > 1)
        drawn = {artSize::ikona.back()};
    QCOMPARE(icon.availableSizes(), drawn);
    for (const QSize size : drawn) {
        const QPixmap handed = icon.pixmap(size);
        QVERIFY(showsTheDrawing(handed, QStringLiteral("mindora"), size));
        // Handing it over left the icon's own drawing as it was.
        QVERIFY(showsTheDrawing(icon.pixmap(size), QStringLiteral("mindora"), size));
    }
}

namespace {

QStringList marks;

void markStep(const char *step)
{
    marks << QString::fromLatin1(step);
}

// The start window's native window gets no frame while this lives, as under a
// window manager that has not mapped it yet (on another workspace, say).
class Unmapped : public QObject
{
public:
    explicit Unmapped(QWindow *window) : window_(window) { window_->installEventFilter(this); }
    ~Unmapped() override { window_->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest ||
               event->type() == QEvent::Paint;
    }

private:
    QWindow *window_;
};

} // namespace

void Start::otherWindowsFollowTheFirstFrame()
{
    marks.clear();
    setStartupMark(markStep);
    started_ = startMindora();
    QCOMPARE(Mindora->objectName(), QStringLiteral("Mindora"));
    QVERIFY(!Igre && !FTobrik && !Fasoc && !opis);

    QVERIFY(QTest::qWaitForWindowExposed(Mindora));
    QVERIFY(Igre && FTobrik && Fasoc && opis);
    QCOMPARE(vidljivi(), QStringList{QStringLiteral("Mindora")});
    QStringList names;
    for (const Form *window : prozori())
        names << window->objectName();
    QCOMPARE(names, (QStringList{"Mindora", "Igre", "FTobrik", "Fasoc", "opis"}));

    // Later frames build nothing again.
    Mindora->hide();
    Mindora->show();
    QVERIFY(QTest::qWaitForWindowExposed(Mindora));
    Mindora->repaint();
    QTest::qWait(50);
    setStartupMark(nullptr);
    QCOMPARE(marks.filter(QStringLiteral("first frame")).size(), 1);
    QCOMPARE(marks.filter(QStringLiteral("other windows")).size(), 1);
}

// A press before the start window's first frame is carried out as a later one
// would be, whichever way it comes: an assistive tool's press arrives as a
// queued call from Qt's bus thread, not as input.
void Start::pressBeforeTheFirstFrame_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("shown");

    const QStringList tobrik{QStringLiteral("FTobrik")};
    const QStringList igre{QStringLiteral("Igre")};
    const QStringList about{QStringLiteral("Mindora"), QStringLiteral("opis")};
    QTest::newRow("Nova igra, by assistive tool") << "Button1"
                                                  << "action" << tobrik;
    QTest::newRow("Izbor igara, by assistive tool") << "Button2"
                                                    << "action" << igre;
    QTest::newRow("O maturskom, by assistive tool") << "Button3"
                                                    << "action" << about;
    QTest::newRow("Nova igra, by mouse") << "Button1"
                                         << "mouse" << tobrik;
    QTest::newRow("Izbor igara, by key") << "Button2"
                                         << "key" << igre;
}

void Start::pressBeforeTheFirstFrame()
{
    QFETCH(QString, button);
    QFETCH(QString, how);
    QFETCH(QStringList, shown);

    started_ = startMindora();
    std::optional<Unmapped> unmapped(std::in_place, Mindora->windowHandle());
    QTest::qWait(50);
    QVERIFY(!Igre);

    QPushButton *pressed = dugme(Mindora, button);
    if (how == QLatin1String("action")) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(pressed);
        QVERIFY(accessible && accessible->actionInterface());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else if (how == QLatin1String("mouse")) {
        QTest::mouseClick(pressed, Qt::LeftButton);
    } else {
        QTest::keyClick(pressed, Qt::Key_Return);
    }
    // The press is carried out whole, in its handler: the windows are built,
    // and the switch made.
    QTRY_VERIFY(Igre);
    QCOMPARE(vidljivi(), shown);

    QStringList names;
    for (const Form *window : prozori())
        names << window->objectName();
    QCOMPARE(names, (QStringList{"Mindora", "Igre", "FTobrik", "Fasoc", "opis"}));
}

// The captions are Tahoma (where fonts-wine is missing, the face that stands
// for it), and the system's fonts are all there beside it.
void Start::captionsInTahoma()
{
    forms_.emplace();
    for (const char *button : {"Button1", "Button2", "Button3"})
        QCOMPARE(
            QFontInfo(kontrola<QPushButton>(Mindora, QString::fromLatin1(button))->font()).family(),
            liceNatpisa());
    QVERIFY(QFontDatabase::families().size() > 1);
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    Start test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_start.moc"
