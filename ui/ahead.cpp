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

} // namespace

void readFontConfigurationAhead()
{
    // Qt reads the same default configuration later; fontconfig keeps it once
    // read, and is safe to call from any thread.
    try {
        fontConfigurationRead() = std::async(std::launch::async, [] {
            FcInit();
            startupMark("font configuration");
        });
    } catch (const std::system_error &) {
        // No thread to be had: Qt reads it on the main thread, as it would.
    }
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
    try {
        connected_ = std::async(std::launch::async, [] {
            QDBusConnection::sessionBus();
            startupMark("session bus");
        });
    } catch (const std::system_error &) {
        // No thread to be had: Qt connects on the main thread, as it would.
    }
}
