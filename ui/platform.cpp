/*
 * Decides, before Qt starts, whether to ask for X11 ahead of Wayland. requestQtPlatform copies
 * four environment variables into a PlatformEnvironment; chooseQtPlatform judges those and the
 * arguments without changing anything; a name it returns goes back into the environment, where Qt
 * reads it when the QApplication is built.
 */
#include "platform.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

namespace {

bool given(const std::optional<std::string> &variable)
{
    return variable && !variable->empty();
}

// Qt's argument loop: a leading "--" counts as "-", and "-platform" takes the
// next argument when there is one.
bool platformArgument(int argc, const char *const *argv)
{
    // Stops one short of the end, since a last "-platform" has no value to take: with argc 2 the
    // loop never runs.
    for (int i = 1; i + 1 < argc; ++i) {
        const char *argument = argv[i];
        if (!argument || argument[0] != '-')
            continue;
        if (argument[1] == '-')
            ++argument;
        if (std::strcmp(argument, "-platform") == 0)
            return true;
    }
    return false;
}

std::optional<std::string> variable(const char *name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name).toStdString();
}

} // namespace

std::optional<std::string> chooseQtPlatform(const PlatformEnvironment &environment, int argc,
                                            const char *const *argv)
{
    // Qt ignores an empty QT_QPA_PLATFORM, and so does this.
    if (given(environment.qtQpaPlatform) || platformArgument(argc, argv))
        return std::nullopt;
    // The session type counts too, so a Wayland session is recognised even when WAYLAND_DISPLAY is
    // unset or empty.
    const bool wayland = given(environment.waylandDisplay) || environment.sessionType == "wayland";
    if (wayland && given(environment.display))
        return "xcb;wayland";
    return std::nullopt;
}

void requestQtPlatform(int argc, const char *const *argv)
{
    const PlatformEnvironment environment{variable("QT_QPA_PLATFORM"), variable("WAYLAND_DISPLAY"),
                                          variable("DISPLAY"), variable("XDG_SESSION_TYPE")};
    if (const auto platform = chooseQtPlatform(environment, argc, argv))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
}
