// The desktop's scheme switched while the game runs, through a real platform
// theme: qt6ct, its file replaced as its own tool saves it (a new file moved
// into place), which qt6ct's file watcher reapplies a few seconds later. What
// the game fixes (the navy, the yellow titles, About's white page, the
// chooser's circles) stays in every window, shown or hidden, and the text on
// it stays legible.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "forms.h"
#include "radio.h"
#include "window_test.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

QTemporaryDir *home = nullptr;

const QString standardScheme = QStringLiteral("[Appearance]\n"
                                              "custom_palette=false\n"
                                              "style=Fusion\n");
const QString darkerScheme =
    QStringLiteral("[Appearance]\n"
                   "custom_palette=true\n"
                   "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                   "style=Fusion\n");

QString configFile()
{
    return home->filePath(QStringLiteral("qt6ct/qt6ct.conf"));
}

// As qt6ct's tool saves its settings: written beside, then renamed into place.
[[nodiscard]] bool save(const QString &settings)
{
    QSaveFile file(configFile());
    return file.open(QIODevice::WriteOnly) && file.write(settings.toUtf8()) >= 0 && file.commit();
}

// The titles, in the yellow the game gives them.
QList<QLabel *> titles()
{
    return {kontrola<QLabel>(Mindora, QStringLiteral("Label1")),
            kontrola<QLabel>(Igre, QStringLiteral("Label1")),
            kontrola<QLabel>(Igre, QStringLiteral("Label2")),
            kontrola<QLabel>(Igre, QStringLiteral("Label3")),
            kontrola<QLabel>(FTobrik, QStringLiteral("label1")),
            kontrola<QLabel>(Fasoc, QStringLiteral("Label1"))};
}

QImage circle(const QString &name)
{
    return picture(Igre).copy(area(kontrola<RadioButton>(Igre, name)));
}

} // namespace

class SchemeReloadTest : public QObject
{
    Q_OBJECT

    std::optional<Forms> forms_;

private slots:
    void initTestCase()
    {
        const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                               QStringLiteral("/platformthemes/libqt6ct.so");
        if (!QFile::exists(plugin))
            QSKIP(qPrintable(QStringLiteral("qt6ct is not installed: no %1").arg(plugin)));
        forms_.emplace();
    }

    void cleanupTestCase() { forms_.reset(); }

    void fixedColoursStayThroughTheReload();
};

void SchemeReloadTest::fixedColoursStayThroughTheReload()
{
    // The chooser and Tobrik ("Rešenje:" shown) open, the start window,
    // Asocijacije and About hidden.
    FTobrik->show();
    QVERIFY(QTest::qWaitForWindowExposed(FTobrik));
    QVERIFY(klik(FTobrik, QStringLiteral("Button2")));
    QVERIFY(natpisResenja());
    Igre->show();
    QVERIFY(QTest::qWaitForWindowExposed(Igre));
    kontrola<RadioButton>(Igre, QStringLiteral("rtobrik"))->setFocus(Qt::OtherFocusReason);
    QPushButton *desktops = dugme(Igre, QStringLiteral("Button1"));
    const QImage buttonBefore = desktops->grab().toImage();
    const QImage tobrikBefore = circle(QStringLiteral("rtobrik"));
    const QImage asocijacijeBefore = circle(QStringLiteral("rasoc"));

    QVERIFY(save(darkerScheme));
    // qt6ct rereads its file a few seconds after it changes; the desktop's
    // own control, a push button, shows when it has.
    QDeadlineTimer deadline(20000);
    while (desktops->grab().toImage() == buttonBefore && !deadline.hasExpired())
        QTest::qWait(100);
    if (desktops->grab().toImage() == buttonBefore)
        QSKIP("qt6ct did not reread its file while the program ran: the desktop's own push "
              "button kept its colours too, 20 s after qt6ct.conf was replaced");
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x22, 0x20, 0x20));

    for (Form *window : prozori())
        QVERIFY2(legible(window), qPrintable(window->objectName()));
    for (const QLabel *title : titles())
        QVERIFY2(holds(picture(title->window()), title->geometry(), boje::yellow),
                 qPrintable(title->window()->objectName() + u' ' + title->objectName()));
    QCOMPARE(circle(QStringLiteral("rtobrik")), tobrikBefore);
    QCOMPARE(circle(QStringLiteral("rasoc")), asocijacijeBefore);
}

int main(int argc, char **argv)
{
    // qt6ct reads its file from the configuration folder, as the platform
    // theme is made: both are set before the application.
    QTemporaryDir config;
    home = &config;
    if (!config.isValid() || !QDir(config.path()).mkdir(QStringLiteral("qt6ct")) ||
        !save(standardScheme)) {
        qCritical("cannot write qt6ct's settings in %s", qPrintable(config.path()));
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    QApplication app(argc, argv);
    SchemeReloadTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_scheme_reload.moc"
