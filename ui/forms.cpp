#include "forms.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "art.h"
#include "platform.h"
#include "steps.h"

#include <QApplication>
#include <QPixmapCache>
#include <QWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The windows alive now; the named instances are the program's one set.
Forms *live = nullptr;

// Does its work once the start window's first frame has been handed to the
// window system, in the handling of the event that painted it: the other four
// windows are built then, so that the start window shows sooner. Only for
// speed: a press that needs them earlier builds them itself. It watches the
// start window alone (the widget, and its native window from its first show),
// does its work once, and then leaves.
class AfterFirstFrame : public QObject
{
public:
    AfterFirstFrame(QWidget *window, void (*work)()) : QObject(window), window_(window), work_(work)
    {
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_) {
            if (event->type() == QEvent::Show)
                window_->windowHandle()->installEventFilter(this);
            else if (event->type() == QEvent::Paint)
                painted_ = true;
            return false;
        }
        // The native window's expose (or update) paints the widgets and
        // flushes them to the screen; the work is done once that has returned.
        if (event->type() == QEvent::Expose || event->type() == QEvent::Paint ||
            event->type() == QEvent::UpdateRequest) {
            watched->event(event);
            if (painted_) {
                startupMark("first frame");
                watched->removeEventFilter(this);
                window_->removeEventFilter(this);
                work_();
                deleteLater();
            }
            return true;
        }
        return false;
    }

private:
    QWidget *window_;
    void (*work_)();
    bool painted_ = false;
};

} // namespace

Forms::Forms(Others others)
{
    live = this;
    // The application name, not a display name: Qt would append a display
    // name to every window title.
    QApplication::setApplicationName(QStringLiteral("Mindora"));
    // Lets docks and taskbars match the windows with the installed entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(MINDORA_ID));
    QApplication::setWindowIcon(artIcon(QStringLiteral("mindora")));
    startupMark("application");
#ifndef Q_OS_WIN
    // Windows has a Tahoma of its own.
    loadTahoma();
#endif
    startupMark("Tahoma");

    Mindora = (mindora_ = std::make_unique<TMindora>()).get();
    // Each window bears the name of its instance, as its controls do theirs.
    Mindora->setObjectName(QStringLiteral("Mindora"));
    startupMark("start window");

    if (others == Others::Now)
        createOthers();
    else
        new AfterFirstFrame(Mindora, ensureOthers);
}

// What the start left behind, handed back to the system: Qt's style keeps
// each button's drawn background (four times the bytes at 2 x), which only a
// repaint at the same size and state would use again, and the allocator
// keeps the pages freed on the way.
static void releaseStartMemory()
{
    QPixmapCache::clear();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Forms::ensureOthers()
{
    if (live && !live->igre_)
        live->createOthers();
}

void Forms::createOthers()
{
    Igre = (igre_ = std::make_unique<TIgre>()).get();
    FTobrik = (ftobrik_ = std::make_unique<TFTobrik>()).get();
    Fasoc = (fasoc_ = std::make_unique<TFasoc>()).get();
    opis = (opis_ = std::make_unique<Topis>()).get();

    Igre->setObjectName(QStringLiteral("Igre"));
    FTobrik->setObjectName(QStringLiteral("FTobrik"));
    Fasoc->setObjectName(QStringLiteral("Fasoc"));
    opis->setObjectName(QStringLiteral("opis"));
    startupMark("other windows");
    releaseStartMemory();
}

Forms::~Forms()
{
    // No window outlives its instance's name: the names go first, and the
    // members then destroy the windows in the reverse order of creation.
    opis = nullptr;
    Fasoc = nullptr;
    FTobrik = nullptr;
    Igre = nullptr;
    Mindora = nullptr;
    live = nullptr;
}

std::unique_ptr<Forms> startMindora()
{
    auto forms = std::make_unique<Forms>(Forms::Others::AfterFirstFrame);
    Mindora->show();
    startupMark("show");
    return forms;
}

int runMindora(int &argc, char **argv)
{
#ifndef Q_OS_WIN
    // Windows has one window system, and Wine passes DISPLAY and
    // WAYLAND_DISPLAY through: a choice made from them would leave Qt without
    // a platform it has.
    requestQtPlatform(argc, argv); // X11 where a desktop offers it beside Wayland
#endif
    const QApplication application(argc, argv);
    startupMark("QApplication");
    const auto forms = startMindora();
    return QApplication::exec();
}
