// The choice of Qt's window system, read off a table of environments and
// command lines.
#include "platform.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::nullopt_t unset = std::nullopt;

struct Case
{
    const char *name;
    PlatformEnvironment environment;
    std::vector<const char *> arguments; // after the program name
    std::optional<std::string> expected;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

class ChooseQtPlatform : public testing::TestWithParam<Case>
{
};

TEST_P(ChooseQtPlatform, Decides)
{
    const Case &c = GetParam();
    std::vector<const char *> argv{"mindora"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(argv.size()) - 1;
    EXPECT_EQ(chooseQtPlatform(c.environment, argc, argv.data()), c.expected);
}

// Environments: {QT_QPA_PLATFORM, WAYLAND_DISPLAY, DISPLAY, XDG_SESSION_TYPE}.
const Case cases[] = {
    // A desktop that offers both: X11, so that the windows place themselves;
    // Wayland where the X display does not answer, as Qt would fall back.
    {"WaylandAndX11", {unset, "wayland-0", ":0", unset}, {}, "xcb;wayland"},
    {"GnomeOnWayland", {unset, "wayland-0", ":0", "wayland"}, {}, "xcb;wayland"},
    {"WaylandSessionWithoutSocketName", {unset, unset, ":0", "wayland"}, {}, "xcb;wayland"},
    {"GameArgumentsDoNotChoose",
     {unset, "wayland-0", ":0", unset},
     {"tobrik", "-x"},
     "xcb;wayland"},
    // Only one of them: Qt's own choice.
    {"X11Only", {unset, unset, ":0", "x11"}, {}, unset},
    {"WaylandOnly", {unset, "wayland-0", unset, "wayland"}, {}, unset},
    {"WaylandWithEmptyDisplay", {unset, "wayland-0", "", unset}, {}, unset},
    {"EmptyWaylandDisplay", {unset, "", ":0", unset}, {}, unset},
    {"Nothing", {unset, unset, unset, unset}, {}, unset},
    {"TextConsole", {unset, unset, unset, "tty"}, {}, unset},
    // The user's QT_QPA_PLATFORM always wins; an empty one is no choice, to Qt either.
    {"UserAsksWayland", {"wayland", "wayland-0", ":0", unset}, {}, unset},
    {"UserAsksXcb", {"xcb", "wayland-0", ":0", unset}, {}, unset},
    {"UserAsksOffscreen", {"offscreen", unset, unset, unset}, {}, unset},
    {"EmptyQtQpaPlatform", {"", "wayland-0", ":0", unset}, {}, "xcb;wayland"},
    // So does Qt's -platform option, spelt as Qt reads it.
    {"PlatformOption", {unset, "wayland-0", ":0", unset}, {"-platform", "wayland"}, unset},
    {"PlatformOptionDoubleDash",
     {unset, "wayland-0", ":0", unset},
     {"--platform", "wayland"},
     unset},
    {"PlatformOptionAfterOthers",
     {unset, "wayland-0", ":0", unset},
     {"-style", "fusion", "-platform", "xcb"},
     unset},
    // Spellings Qt does not read as a choice are none here either.
    {"PlatformOptionWithoutValue", {unset, "wayland-0", ":0", unset}, {"-platform"}, "xcb;wayland"},
    {"PlatformEqualsIsNotQts",
     {unset, "wayland-0", ":0", unset},
     {"-platform=wayland"},
     "xcb;wayland"},
    {"PlatformThemeIsNotPlatform",
     {unset, "wayland-0", ":0", unset},
     {"-platformtheme", "gtk3"},
     "xcb;wayland"},
    {"PlatformAsValueIsNoOption",
     {unset, "wayland-0", ":0", unset},
     {"platform", "wayland"},
     "xcb;wayland"},
};

INSTANTIATE_TEST_SUITE_P(Table, ChooseQtPlatform, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
