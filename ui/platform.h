#pragma once

#include <optional>
#include <string>

// What the choice of Qt's window system reads from the environment; a
// variable that is not set is nullopt.
struct PlatformEnvironment
{
    std::optional<std::string> qtQpaPlatform;  // QT_QPA_PLATFORM
    std::optional<std::string> waylandDisplay; // WAYLAND_DISPLAY
    std::optional<std::string> display;        // DISPLAY
    std::optional<std::string> sessionType;    // XDG_SESSION_TYPE
};

// The Qt platform to ask for, or nothing to leave Qt its own choice.
//
// The windows centre themselves on their first show and come back where the
// player left them; a Wayland client cannot place its windows. So where a
// desktop offers X11 beside Wayland (DISPLAY set, and WAYLAND_DISPLAY set or
// a Wayland session), this asks for "xcb;wayland": X11 through XWayland, and
// Wayland where the X display does not answer (Qt tries the names in turn).
// Where only Wayland is there, Qt chooses, and the compositor places the
// windows.
//
// A platform the user names always wins: a non-empty QT_QPA_PLATFORM, or
// Qt's own option "-platform NAME" (also "--platform NAME"; Qt reads no
// "-platform=NAME").
std::optional<std::string> chooseQtPlatform(const PlatformEnvironment &environment, int argc,
                                            const char *const *argv);

// Reads the environment and, when chooseQtPlatform names a platform, sets
// QT_QPA_PLATFORM to it. Call before the QApplication is built.
void requestQtPlatform(int argc, const char *const *argv);
