// What a sighted player sees on the backgrounds the program fixes (the navy
// windows, About's white page) in the desktop's colour scheme, light, dark or
// high contrast: measured on the pixels the windows draw.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "contrast.h"
#include "forms.h"
#include "radio.h"
#include "window_test.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <optional>

namespace {

// The schemes a desktop sends, as Qt gets them.
QPalette standard;

// qt6ct's "darker".
QPalette dark()
{
    QPalette p(QColor(0x30, 0x2f, 0x2e), QColor(0x22, 0x20, 0x20));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
    p.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
    p.setColor(QPalette::HighlightedText, QColor(0xf9, 0xf9, 0xf9));
    return p;
}

// White on black, a yellow selection.
QPalette highContrast()
{
    QPalette p(Qt::black, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::Light})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Highlight, Qt::yellow);
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

QPalette scheme(const QString &name)
{
    return name == QStringLiteral("dark")            ? dark()
           : name == QStringLiteral("high contrast") ? highContrast()
                                                     : standard;
}

// As a desktop sends a scheme: the windows take it in the event loop.
void setScheme(const QPalette &palette)
{
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

const QStringList schemes{QStringLiteral("standard"), QStringLiteral("dark"),
                          QStringLiteral("high contrast")};

QLabel *res()
{
    return kontrola<QLabel>(FTobrik, QStringLiteral("res"));
}

// "Rešenje:" shows with the solution.
[[nodiscard]] bool showSolution()
{
    FTobrik->show();
    return QTest::qWaitForWindowExposed(FTobrik) && klik(FTobrik, QStringLiteral("Button2")) &&
           res()->isVisible();
}

RadioButton *radio(const QString &name)
{
    return kontrola<RadioButton>(Igre, name);
}

} // namespace

class ColoursTest : public QObject
{
    Q_OBJECT

    std::optional<Forms> forms_;
    // The scheme the desktop had when the windows were built.
    QString builtIn_;

    // The program as started on a desktop with that scheme, "Rešenje:" shown,
    // the chooser open.
    [[nodiscard]] bool startIn(const QString &name)
    {
        if (forms_ && builtIn_ == name)
            return true;
        forms_.reset();
        setScheme(scheme(name));
        forms_.emplace();
        builtIn_ = name;
        if (!showSolution())
            return false;
        FTobrik->hide();
        Igre->show();
        Igre->activateWindow();
        return QTest::qWaitForWindowActive(Igre);
    }

private slots:
    void initTestCase()
    {
        standard = QApplication::palette();
        QVERIFY(startIn(QStringLiteral("standard")));
    }

    void cleanupTestCase() { forms_.reset(); }

    void ratios_data();
    void ratios();
    void legibleInEveryScheme_data();
    void legibleInEveryScheme();
    void radioStateShows_data();
    void radioStateShows();
    void followsThePaletteWhileOpen();
    void survivesEveryControlsPalette_data();
    void survivesEveryControlsPalette();
    void circlesTheSameInEveryStyle();
};

void ColoursTest::ratios_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");

    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same") << QColor(0x12, 0x60, 0x8a) << QColor(0x12, 0x60, 0x8a) << 1.0;
    QTest::newRow("yellow on navy") << boje::yellow << boje::navy << 14.91;
    QTest::newRow("black on navy") << QColor(Qt::black) << boje::navy << 1.31;
    QTest::newRow("white on navy") << boje::white << boje::navy << 16.01;
    QTest::newRow("grey on white, the other way round")
        << QColor(Qt::white) << QColor(0x76, 0x76, 0x76) << 4.54;
}

// WCAG 2's figures, to two decimals.
void ColoursTest::ratios()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QCOMPARE(qRound(contrast::ratio(a, b) * 100), qRound(ratio * 100));
}

void ColoursTest::legibleInEveryScheme_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("window");

    for (const QString &name : schemes) {
        for (const Form *window : prozori())
            QTest::newRow(qPrintable(name + u' ' + window->objectName()))
                << name << window->objectName();
    }
}

// Every label and radio button of the five windows stands out against the
// background its window paints, in the hidden windows too.
void ColoursTest::legibleInEveryScheme()
{
    QFETCH(QString, scheme);
    QFETCH(QString, window);

    QVERIFY(startIn(scheme));
    Form *form = prozor(window);
    QVERIFY(form);
    QVERIFY(legible(form));
}

void ColoursTest::radioStateShows_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("focus");

    for (const QString &name : schemes) {
        for (const char *button : {"rtobrik", "rasoc"}) {
            const QString row = name + u' ' + QLatin1String(button);
            QTest::newRow(qPrintable(row + QStringLiteral(" focus")))
                << name << QString::fromLatin1(button) << true;
            QTest::newRow(qPrintable(row + QStringLiteral(" checked")))
                << name << QString::fromLatin1(button) << false;
        }
    }
}

// The focus on a radio button shows, the window's first focus too: pixels
// that change with it, 3:1 against navy and against what they were. So does
// the dot of the checked one, 3:1 against the face it lies on.
void ColoursTest::radioStateShows()
{
    QFETCH(QString, scheme);
    QFETCH(QString, button);
    QFETCH(bool, focus);

    QVERIFY(startIn(scheme));
    radio(QStringLiteral("rtobrik"))->setChecked(true);
    dugme(Igre, QStringLiteral("Button1"))->setFocus(Qt::OtherFocusReason);
    RadioButton *control = radio(button);
    if (!focus) {
        radio(button == QStringLiteral("rtobrik") ? QStringLiteral("rasoc")
                                                  : QStringLiteral("rtobrik"))
            ->setChecked(true);
    }
    const QImage without = picture(Igre);
    if (focus) {
        control->setFocus(Qt::OtherFocusReason);
        QVERIFY(control->hasFocus());
    } else {
        control->setChecked(true);
    }
    const QImage with = picture(Igre);

    const QRect box = control->geometry();
    const QRect circle = area(control);
    int changed = 0;
    double againstNavy = 1;
    double againstBefore = 1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor now(with.pixel(x, y));
            const QColor before(without.pixel(x, y));
            if (now == before)
                continue;
            QVERIFY2(circle.contains(x, y), "the game's name changed");
            ++changed;
            againstNavy = qMax(againstNavy, contrast::ratio(now, boje::navy));
            againstBefore = qMax(againstBefore, contrast::ratio(now, before));
        }
    }
    radio(QStringLiteral("rtobrik"))->setChecked(true);
    // A ring round a face of 12 pixels; a dot within it.
    QVERIFY2(changed >= (focus ? 30 : 9), qPrintable(QString::number(changed)));
    if (focus)
        QVERIFY2(againstNavy >= 3, qPrintable(QString::number(againstNavy)));
    QVERIFY2(againstBefore >= 3, qPrintable(QString::number(againstBefore)));
}

namespace {

// The circles of the chooser, checked with the focus and unchecked, as drawn.
QImage circles()
{
    radio(QStringLiteral("rtobrik"))->setChecked(true);
    radio(QStringLiteral("rtobrik"))->setFocus(Qt::OtherFocusReason);
    const QImage window = picture(Igre);
    const QRect tobrik = area(radio(QStringLiteral("rtobrik")));
    const QRect asocijacije = area(radio(QStringLiteral("rasoc")));
    QImage both(tobrik.width() + asocijacije.width(), tobrik.height(), QImage::Format_RGB32);
    QPainter painter(&both);
    painter.drawImage(0, 0, window.copy(tobrik));
    painter.drawImage(tobrik.width(), 0, window.copy(asocijacije));
    return both;
}

} // namespace

// A scheme changed while the windows are open (the chooser and Tobrik) or
// hidden (About) reaches them all at once: the desktop's colours where they
// stand out, the standard ones where not. What the game fixes stays: the
// backgrounds, the yellow, the circles.
void ColoursTest::followsThePaletteWhileOpen()
{
    QVERIFY(startIn(QStringLiteral("standard")));
    QVERIFY(showSolution());
    const QImage standardCircles = circles();
    const auto about = [](const char *name) {
        return kontrola<QLabel>(opis, QString::fromLatin1(name));
    };

    struct Case
    {
        QColor text;
        QColor window;
        // What "Rešenje:" on navy and the text on white show.
        QColor onNavy, onWhite;
    };
    const QColor lightYellow(0xff, 0xe8, 0xa0);
    const QColor darkRed(0x80, 0x10, 0x10);
    const Case cases[] = {
        {lightYellow, QColor(0x20, 0x20, 0x20), lightYellow, Qt::black},
        {darkRed, lightYellow, Qt::white, darkRed},
        {Qt::black, Qt::white, Qt::white, Qt::black},
    };
    for (const Case &c : cases) {
        QPalette palette = standard;
        palette.setColor(QPalette::WindowText, c.text);
        palette.setColor(QPalette::Window, c.window);
        setScheme(palette);
        const QString seen = c.text.name() + QStringLiteral(" on ") + c.window.name();

        QVERIFY2(holds(picture(FTobrik), res()->geometry(), c.onNavy), qPrintable(seen));
        for (const char *name : {"Label1", "Label3", "Label4", "Label7"})
            QVERIFY2(holds(picture(opis), about(name)->geometry(), c.onWhite),
                     qPrintable(seen + u' ' + QLatin1String(name)));
        for (Form *window : prozori())
            QVERIFY2(legible(window), qPrintable(seen));
        QVERIFY2(circles() == standardCircles, qPrintable(seen));
    }
    setScheme(standard);
    FTobrik->hide();
}

// A platform theme may give every control a palette of its own, as qt6ct's
// reload does, rather than the application one: the backgrounds, the titles'
// yellow and the circles stay, and the text on them stays legible.
void ColoursTest::survivesEveryControlsPalette_data()
{
    QTest::addColumn<QString>("scheme");
    for (const QString &name : schemes)
        QTest::newRow(qPrintable(name)) << name;
}

void ColoursTest::survivesEveryControlsPalette()
{
    QFETCH(QString, scheme);

    QVERIFY(startIn(QStringLiteral("standard")));
    QVERIFY(showSolution());
    const QImage standardCircles = circles();
    for (QWidget *widget : QApplication::allWidgets())
        widget->setPalette(::scheme(scheme));
    QCoreApplication::processEvents();

    for (Form *window : prozori()) {
        QVERIFY(legible(window));
        for (const QLabel *title : {kontrola<QLabel>(Mindora, QStringLiteral("Label1")),
                                    kontrola<QLabel>(Igre, QStringLiteral("Label1")),
                                    kontrola<QLabel>(FTobrik, QStringLiteral("label1")),
                                    kontrola<QLabel>(Fasoc, QStringLiteral("Label1"))})
            QVERIFY(holds(picture(title->window()), title->geometry(), boje::yellow));
    }
    QCOMPARE(circles(), standardCircles);
    FTobrik->hide();
    // The next test starts afresh.
    forms_.reset();
}

// The game draws the circles itself: the same pixels under every style, in
// every scheme.
void ColoursTest::circlesTheSameInEveryStyle()
{
    QVERIFY(startIn(QStringLiteral("standard")));
    const QImage standardCircles = circles();
    const QString usual = QApplication::style()->name();
    for (const QString &style : QStyleFactory::keys()) {
        QApplication::setStyle(style);
        for (const QString &name : schemes) {
            setScheme(scheme(name));
            QVERIFY2(circles() == standardCircles, qPrintable(style + u' ' + name));
        }
    }
    QApplication::setStyle(usual);
    setScheme(standard);
}

QTEST_MAIN(ColoursTest)
#include "test_colours.moc"
