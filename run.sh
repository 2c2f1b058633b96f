#!/usr/bin/env bash
# ./run.sh play  installs what is missing, builds and starts the game.
# ./run.sh test  installs what is missing, builds and runs every test; on
#                Debian 12 or 13, then the same on the other of the two, in a
#                fresh root (scripts/in-release.sh), unless
#                MINDORA_THIS_RELEASE_ONLY=1.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-play}
case "$mode" in
play | test) ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac

packages=(cmake g++ make qt6-base-dev qt6-svg-dev libgtest-dev fonts-wine)
if [ "$mode" = test ]; then
    # The window tests run headless; the smoke test starts the real program
    # under Xvfb and looks for its window. The packaging tests validate the
    # installed desktop entry and AppStream file and build the Debian package
    # (dpkg-dev computes its dependencies); devscripts brings hardening-check.
    packages+=(xvfb xauth x11-utils xdotool imagemagick desktop-file-utils appstream dpkg-dev
        devscripts)
    # The monitors test splits its virtual X server into two monitors with xrandr.
    packages+=(x11-xserver-utils)
    # The Debian package is built with debhelper (and build-essential, which
    # dpkg-buildpackage demands) and checked by lintian; man checks its manual page.
    packages+=(build-essential debhelper lintian man-db)
    # A screen reader's view of the real program, and presses before its first
    # frame, over its own AT-SPI bus.
    packages+=(at-spi2-core python3-pyatspi dbus)
    # And the program heard through Debian's screen reader, on a desktop with
    # a window manager.
    packages+=(orca openbox)
    # One session of the windows runs again under memcheck, to find leaks.
    packages+=(valgrind)
    # The benchmarks are built (not run) with everything else, so that they keep compiling.
    packages+=(libbenchmark-dev)
    # A headless Weston with XWayland, where the program must choose X11; with Qt's
    # Wayland plugin present, so that Qt could have chosen Wayland.
    packages+=(weston xwayland qt6-wayland)
    # The tree must stay as clang-format leaves it (tests/format), one version
    # on both releases.
    packages+=(clang-format-19)
    # The packaging test copies the files git knows; the other release's root
    # is made with mmdebstrap.
    packages+=(git)
    [ "${MINDORA_THIS_RELEASE_ONLY:-}" = 1 ] || packages+=(mmdebstrap)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The builds are declared in CMakePresets.json; a plain `cmake --build` runs one
# job unless told otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake --preset default

if [ "$mode" = play ]; then
    # Only the game and what it links; the tests and benchmarks wait for `test`.
    cmake --build --preset default --target mindora
    exec build/ui/mindora
fi
cmake --build --preset default
ctest --preset default

# Every test once more, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (and the rules' index checks on): any report fails the run. The same as
# `cmake --workflow --preset sanitize` by hand.
cmake --workflow --preset sanitize

# Debian 12 and 13 both run this tree: the same command on the other of the two.
[ "${MINDORA_THIS_RELEASE_ONLY:-}" = 1 ] && exit 0
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
case "$codename" in
bookworm) other=trixie ;;
trixie) other=bookworm ;;
*)
    echo "This is Debian ${codename:-of an unknown release}: no other release to run on."
    exit 0
    ;;
esac
"${sudo[@]}" scripts/in-release.sh "$other" ./run.sh test
