// Idle is idle: with a window open and no input, no event is delivered, no
// window owns a timer, the process has no thread of its own besides the main
// one, and none of the threads Qt keeps beside it runs.

#include "Unit1.h"
#include "forms.h"
#include "window_test.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <optional>

namespace {

// Every event the main thread delivers, but the caret's blink. Nothing else
// arrives while the player waits, not even from Qt, so the log also shows
// what never reaches a window: a single-shot timer's own object, a queued
// call to a helper.
//
// The blink: a focused line editor blinks its text cursor with a timer of
// Qt's own (QWidgetLineControl, every half cursorFlashTime) and repaints it;
// that is the caret the player sees blinking, not work of ours.
class EventLog : public QObject
{
public:
    QStringList events;
    int blinks = 0;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (caretBlink(receiver, event))
            ++blinks;
        else
            events << QStringLiteral("%1 to %2 (%3)")
                          .arg(QString::fromLatin1(
                                   QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type())),
                               receiver->objectName(),
                               QString::fromLatin1(receiver->metaObject()->className()));
        return false;
    }

private:
    static bool caretBlink(const QObject *receiver, const QEvent *event)
    {
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (!editor)
            return false;
        switch (event->type()) {
        case QEvent::Timer:
            return receiver->parent() == editor && receiver->inherits("QWidgetLineControl");
        case QEvent::UpdateRequest:
            return receiver == editor->window() || receiver == editor->window()->windowHandle();
        case QEvent::Paint:
            // The editor lets its window's background show through.
            return receiver == editor || receiver == editor->window();
        default:
            return false;
        }
    }
};

// A thread as the kernel lists it: its name, and how long and how many
// times it has run so far, which stand still while it sleeps.
struct Thread
{
    QString name;
    QByteArray run;
};

const QDir tasks(QStringLiteral("/proc/self/task"));

QStringList threadIds()
{
    return tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// The threads there before any code of the test runs, the main one and, under
// qemu-user, the one the emulator starts for itself: none of them is the
// program's.
const QStringList threadsBeforeMain = threadIds();

// The process's threads but those, by id; one that ends while they are read
// is left out.
QMap<QString, Thread> otherThreads()
{
    QMap<QString, Thread> found;
    for (const QString &task : threadIds()) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (!threadsBeforeMain.contains(task) && comm.open(QIODevice::ReadOnly) &&
            schedstat.open(QIODevice::ReadOnly))
            found.insert(task,
                         {QString::fromLocal8Bit(comm.readAll()).trimmed(), schedstat.readAll()});
    }
    return found;
}

} // namespace

class Idle : public QObject
{
    Q_OBJECT

    std::optional<Forms> forms_; // the windows, for the whole test case

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void nothingRunsWhileThePlayerWaits_data();
    void nothingRunsWhileThePlayerWaits();
};

void Idle::initTestCase()
{
    forms_.emplace();
}

void Idle::cleanupTestCase()
{
    forms_.reset();
}

// Each case starts where the program starts: the start window alone.
void Idle::init()
{
    for (Form *window : prozori())
        window->hide();
    Mindora->show();
    QVERIFY(QTest::qWaitForWindowActive(Mindora));
}

void Idle::nothingRunsWhileThePlayerWaits_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("typed");

    QTest::newRow("start window") << QStringList() << QString();
    QTest::newRow("About beside the start window") << QStringList{"Mindora/Button3"} << QString();
    QTest::newRow("chooser") << QStringList{"Mindora/Button2"} << QString();
    QTest::newRow("Tobrik in mid-round")
        << QStringList{"Mindora/Button1", "FTobrik/itref",   "FTobrik/ipik",   "FTobrik/iherc",
                       "FTobrik/ikaro",   "FTobrik/provera", "FTobrik/izvezda"}
        << QString();
    QTest::newRow("Tobrik with the solution shown")
        << QStringList{"Mindora/Button1", "FTobrik/Button2"} << QString();
    QTest::newRow("Associations") << QStringList{"Mindora/Button1", "FTobrik/Button3", "Fasoc/b2"}
                                  << QString();
    QTest::newRow("Associations with an editor open")
        << QStringList{"Mindora/Button1", "FTobrik/Button3", "Fasoc/a"} << QStringLiteral("sla");
}

void Idle::nothingRunsWhileThePlayerWaits()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, typed);

    for (const QString &step : clicks) {
        const QStringList parts = step.split(u'/');
        const Form *window = prozor(parts[0]);
        QVERIFY(window);
        QVERIFY(klik(kontrola(window, parts[1])));
    }
    if (!typed.isEmpty()) {
        // Keys go to the active window: type once the last clicked window has the keyboard.
        Form *last = prozor(clicks.last().split(u'/').first());
        QVERIFY(last);
        QVERIFY(QTest::qWaitForWindowActive(last));
        QVERIFY(kucaj(typed));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), typed);
    }
    for (const Form *window : prozori())
        QVERIFY2(window->findChildren<QTimer *>().isEmpty(), qPrintable(window->objectName()));

    // The clicks leave work behind (repaints, layout, activation) that the
    // event loop finishes first: wait until a tenth of a second goes by
    // with no event.
    EventLog log;
    qApp->installEventFilter(&log);
    for (int round = 0; round < 20; ++round) {
        log.events.clear();
        QTest::qWait(100);
        if (log.events.isEmpty())
            break;
    }
    QVERIFY2(log.events.isEmpty(), qPrintable(log.events.join(u'\n')));

    // A caret blinks once per cursorFlashTime; wait through one blink so
    // that the test sees it pass.
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    const bool caret = qobject_cast<QLineEdit *>(QApplication::focusWidget()) && flash > 0;
    log.blinks = 0;
    const QMap<QString, Thread> before = otherThreads();
    QTest::qWait(caret ? flash + 100 : 300);
    const QMap<QString, Thread> after = otherThreads();
    QVERIFY2(log.events.isEmpty(), qPrintable(log.events.join(u'\n')));
    QCOMPARE(log.blinks > 0, caret);
    qApp->removeEventFilter(&log);

    // Besides the main thread there are only Qt's: QtTest's watchdog, and
    // the workers of Qt's thread pools, on which the raster engine fills
    // large areas (a picture drawn from its SVG, at a density the build drew
    // none for, is drawn that way) and which stay a while once idle. They
    // sleep through the wait. One that ends in it (an idle worker's time is
    // up) is not compared.
    for (const QMap<QString, Thread> &threads : {before, after}) {
        for (const Thread &thread : threads)
            QVERIFY2(thread.name == QStringLiteral("Thread (pooled)") ||
                         thread.name == QStringLiteral("QtTest Watchdog"),
                     qPrintable(QStringLiteral("a thread of ours: ") + thread.name));
    }
    for (auto thread = before.cbegin(); thread != before.cend(); ++thread) {
        if (after.contains(thread.key()))
            QVERIFY2(after[thread.key()].run == thread->run,
                     qPrintable(thread->name + QStringLiteral(" ran while the player waited")));
    }
}

QTEST_MAIN(Idle)
#include "test_idle.moc"
