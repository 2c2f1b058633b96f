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
#include "window_test.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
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

// What a control covers of its window's picture: a label its box, a radio
// button its circle (the game's name is a label of its own).
QRect area(const QWidget *control)
{
    if (auto *radio = qobject_cast<const QRadioButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        const QRect circle =
            radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        return circle.translated(control->pos());
    }
    return control->geometry();
}

// The window as it is drawn, at one device pixel per pixel.
QImage picture(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The contrast of the most contrasting pixel of the area against a colour.
double strongest(const QImage &image, const QRect &area, const QColor &against)
{
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            best = qMax(best, contrast::ratio(QColor(image.pixel(x, y)), against));
    }
    return best;
}

bool holds(const QImage &image, const QRect &area, const QColor &colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (QColor(image.pixel(x, y)) == colour)
                return true;
        }
    }
    return false;
}

// 4.5:1 for text, 3:1 for large text (24 px, or 19 px bold) and for the circles.
double needed(const QWidget *control)
{
    if (qobject_cast<const QRadioButton *>(control))
        return 3;
    const QFont &font = control->font();
    return font.pixelSize() >= 24 || (font.bold() && font.pixelSize() >= 19) ? 3 : 4.5;
}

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

QRadioButton *radio(const QString &name)
{
    return kontrola<QRadioButton>(Igre, name);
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
    QTest::addColumn<QString>("name");

    for (const QString &name : schemes) {
        for (Form *window : prozori()) {
            for (QWidget *child : window->findChildren<QWidget *>()) {
                const auto *label = qobject_cast<QLabel *>(child);
                if ((label && !label->text().isEmpty()) || qobject_cast<QRadioButton *>(child))
                    QTest::newRow(
                        qPrintable(name + u' ' + window->objectName() + u' ' + child->objectName()))
                        << name << window->objectName() << child->objectName();
            }
        }
    }
}

// Every label and radio button of the five windows stands out against the
// window's background, in the hidden windows too.
void ColoursTest::legibleInEveryScheme()
{
    QFETCH(QString, scheme);
    QFETCH(QString, window);
    QFETCH(QString, name);

    QVERIFY(startIn(scheme));
    Form *form = prozor(window);
    QVERIFY(form);
    const QWidget *control = kontrola(form, name);
    const QImage image = picture(control->window());
    const QColor background(image.pixel(0, 0));
    QCOMPARE(background, control->window()->palette().color(QPalette::Window));
    const double measured = strongest(image, area(control), background);
    QVERIFY2(measured >= needed(control),
             qPrintable(QStringLiteral("%1:1").arg(measured, 0, 'f', 2)));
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
    QRadioButton *control = radio(button);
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
    // A ring round a circle of 13 pixels; a dot within it.
    QVERIFY2(changed >= (focus ? 30 : 9), qPrintable(QString::number(changed)));
    if (focus)
        QVERIFY2(againstNavy >= 3, qPrintable(QString::number(againstNavy)));
    QVERIFY2(againstBefore >= 3, qPrintable(QString::number(againstBefore)));
}

// A scheme changed while the windows are open (the chooser and Tobrik) or
// hidden (About) reaches them all at once: the desktop's colours where they
// stand out, the standard ones where not.
void ColoursTest::followsThePaletteWhileOpen()
{
    QVERIFY(startIn(QStringLiteral("standard")));
    QVERIFY(showSolution());
    const auto about = [](const char *name) {
        return kontrola<QLabel>(opis, QString::fromLatin1(name));
    };

    struct Case
    {
        QColor text;
        QColor base;
        // What "Rešenje:" on navy, the text on white and the circles' face show.
        QColor onNavy, onWhite, face;
    };
    const QColor lightYellow(0xff, 0xe8, 0xa0);
    const QColor darkRed(0x80, 0x10, 0x10);
    const Case cases[] = {
        {lightYellow, QColor(0x20, 0x20, 0x20), lightYellow, Qt::black, Qt::white},
        {darkRed, lightYellow, Qt::white, darkRed, lightYellow},
        {Qt::black, Qt::white, Qt::white, Qt::black, Qt::white},
    };
    for (const Case &c : cases) {
        QPalette palette = standard;
        palette.setColor(QPalette::WindowText, c.text);
        palette.setColor(QPalette::Base, c.base);
        setScheme(palette);
        const QString seen = c.text.name() + QStringLiteral(" on ") + c.base.name();

        QVERIFY2(holds(picture(FTobrik), res()->geometry(), c.onNavy), qPrintable(seen));
        for (const char *name : {"Label1", "Label3", "Label4", "Label7"})
            QVERIFY2(holds(picture(opis), about(name)->geometry(), c.onWhite),
                     qPrintable(seen + u' ' + QLatin1String(name)));
        for (const char *name : {"rtobrik", "rasoc"})
            QVERIFY2(holds(picture(Igre), area(radio(QString::fromLatin1(name))), c.face),
                     qPrintable(seen + u' ' + QLatin1String(name)));
    }
    FTobrik->hide();
}

QTEST_MAIN(ColoursTest)
#include "test_colours.moc"
