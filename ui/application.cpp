#include "application.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "art.h"

#include <QApplication>
#include <QWindow>

#include <functional>
#include <utility>

namespace {

void (*startupMarkHook)(const char *) = nullptr;

// Watches every event until a window's first frame has been handed to the
// window system, and does its work right then, in the handling of the same
// event. Input that comes earlier (it cannot on X11 or Wayland, where a
// window takes input only once it is shown and its first expose event is
// queued ahead of any input) has the work done before it is delivered; so
// does a request from assistive technology, which arrives on a socket.
class AfterFirstFrame : public QObject
{
public:
    AfterFirstFrame(QWidget *window, std::function<void()> work)
        : QObject(window), window_(window), work_(std::move(work))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->isInputEvent() || event->type() == QEvent::SockAct) {
            done();
            return false;
        }
        if (watched == window_ && event->type() == QEvent::Paint) {
            painted_ = true;
            return false;
        }
        // The window's expose (or update) paints the widgets and flushes them
        // to the screen; the work is done once that has returned.
        if (!painted_ && watched == window_->windowHandle() &&
            (event->type() == QEvent::Expose || event->type() == QEvent::Paint ||
             event->type() == QEvent::UpdateRequest)) {
            watched->event(event);
            if (painted_) {
                startupMark("first frame");
                done();
            }
            return true;
        }
        return false;
    }

private:
    void done()
    {
        qApp->removeEventFilter(this);
        work_();
        deleteLater();
    }

    QWidget *window_;
    std::function<void()> work_;
    bool painted_ = false;
};

} // namespace

Forms::Forms(Others others)
{
    // The artwork lives in a static library; name it so the linker keeps it.
    Q_INIT_RESOURCE(art);
    Q_INIT_RESOURCE(art_drawn);
    // The application name, not a display name: Qt would append a display
    // name to every window title.
    QApplication::setApplicationName(QStringLiteral("Mindora"));
    // Lets docks and taskbars match the windows with the installed entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(MINDORA_ID));
    QApplication::setWindowIcon(artIcon(QStringLiteral("mindora")));
    startupMark("application");
    loadTahoma();
    startupMark("Tahoma");

    Mindora = (mindora_ = std::make_unique<TMindora>()).get();
    // Each window bears the name of its instance, as its controls do theirs.
    Mindora->setObjectName(QStringLiteral("Mindora"));
    startupMark("start window");

    if (others == Others::Now)
        createOthers();
    else
        new AfterFirstFrame(Mindora, [this] { createOthers(); });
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
}

void setStartupMark(void (*mark)(const char *step))
{
    startupMarkHook = mark;
}

void startupMark(const char *step)
{
    if (startupMarkHook)
        startupMarkHook(step);
}
