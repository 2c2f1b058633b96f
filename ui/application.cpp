#include "application.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "art.h"

#include <QApplication>
#include <QWindow>

namespace {

void (*startupMarkHook)(const char *) = nullptr;

void createOtherForms()
{
    if (Igre)
        return;
    Igre = new TIgre;
    FTobrik = new TFTobrik;
    Fasoc = new TFasoc;
    opis = new Topis;

    // Each window bears the name of its instance, as its controls do theirs.
    Igre->setObjectName(QStringLiteral("Igre"));
    FTobrik->setObjectName(QStringLiteral("FTobrik"));
    Fasoc->setObjectName(QStringLiteral("Fasoc"));
    opis->setObjectName(QStringLiteral("opis"));
    startupMark("other windows");
}

// Watches every event until the start window's first frame has been handed
// to the window system, and creates the other windows right then, in the
// handling of the same event. Input that comes earlier (it cannot on X11 or
// Wayland, where a window takes input only once it is shown and its first
// expose event is queued ahead of any input) creates them before it is
// delivered; so does a request from assistive technology, which arrives on
// a socket.
class OtherFormsAfterFirstFrame : public QObject
{
public:
    explicit OtherFormsAfterFirstFrame(QWidget *window) : QObject(window), window_(window)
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
        // to the screen; the other windows are built once that has returned.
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
        createOtherForms();
        deleteLater();
    }

    QWidget *window_;
    bool painted_ = false;
};

} // namespace

void createStartWindow()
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

    Mindora = new TMindora;
    Mindora->setObjectName(QStringLiteral("Mindora"));
    startupMark("start window");
    new OtherFormsAfterFirstFrame(Mindora);
}

void createForms()
{
    createStartWindow();
    createOtherForms();
}

void destroyForms()
{
    delete opis;
    delete Fasoc;
    delete FTobrik;
    delete Igre;
    delete Mindora;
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
