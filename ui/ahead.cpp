#include "ahead.h"

#include "application.h"

#include <QDBusConnection>

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace {

std::future<void> &fontConfigurationRead()
{
    static std::future<void> read;
    return read;
}

// Runs work on a thread of its own. Where no thread can be had, nothing is
// lost: Qt does the same work on the main thread when it needs it, as it
// would without this.
std::future<void> onOwnThread(void (*work)())
{
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error &) {
        return {};
    }
}

} // namespace

void readFontConfigurationAhead()
{
    // Qt reads the same default configuration later; fontconfig keeps it once
    // read, and is safe to call from any thread.
    fontConfigurationRead() = onOwnThread([] {
        FcInit();
        startupMark("font configuration");
    });
}

void waitForFontConfiguration()
{
    if (fontConfigurationRead().valid())
        fontConfigurationRead().get();
}

SessionBusAhead::SessionBusAhead()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // Made by whichever thread asks first, the connection is open when the
    // windows' thread asks for it, or being opened.
    connected_ = onOwnThread([] {
        QDBusConnection::sessionBus();
        startupMark("session bus");
    });
}
