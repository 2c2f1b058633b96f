#!/usr/bin/env bash
# ./run.sh play  installs what is missing, builds and starts the game.
# ./run.sh test  installs what is missing, builds and runs every test; on
#                Debian 12 or 13, then the package's autopkgtest in a fresh
#                root of this release, and the same as here on the other two
#                of 12, 13 and unstable, each in a fresh root (scripts/in-release.sh)
#                that runs the autopkgtest too, unless MINDORA_THIS_RELEASE_ONLY=1.
#                On Debian 12 itself, the Windows build too, tested under Wine.
# ./run.sh windows  on Debian 12, as root or with sudo: builds the game for
#                64-bit Windows in a fresh Debian 13 root (scripts/windows-build.sh),
#                into build-windows/: the installer mindora-VERSION-setup.exe and a
#                portable mindora.exe.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-play}
case "$mode" in
play | test | windows) ;;
*)
    echo "usage: $0 play|test|windows" >&2
    exit 2
    ;;
esac
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")

# The Windows build runs on Debian 12, in a Debian 13 root whose Qt 6.8 is
# the host Qt of the Qt it builds for Windows. The built Qt is kept in
# /var/cache/mindora, which the root shares, and build-windows/ is the same
# folder inside the root and out, so that the test files its build wrote
# name the right paths here. Run with root's rights (it mounts and chroots).
# (Called as a condition too, where set -e does not hold: each step says.)
windows_build() {
    mkdir -p build-windows &&
        "${sudo[@]}" scripts/in-release.sh --bind /var/cache/mindora --bind "$PWD/build-windows" \
            trixie env CMAKE_BUILD_PARALLEL_LEVEL="$CMAKE_BUILD_PARALLEL_LEVEL" \
            scripts/windows-build.sh "$PWD/build-windows" &&
        "${sudo[@]}" chown -R --reference=. build-windows
}
if [ "$mode" = windows ] && [ "$codename" != bookworm ]; then
    echo "The Windows build is made on Debian 12 (with Debian 13's Qt 6.8 in a root of its own)."
    echo "From this Debian ${codename:-release}, as root, in a fresh Debian 12 root:"
    echo "  scripts/in-release.sh --bind /var/cache/mindora --copy-out build-windows bookworm ./run.sh windows"
    exit 1
fi

packages=(cmake g++ make qt6-base-dev qt6-svg-dev libgtest-dev)
# The Debian 13 root is made with mmdebstrap and mounted (mount is not in a
# minimal system, such as another release's root).
[ "$mode" = windows ] && packages=(mmdebstrap mount)
# Installed only where the release has them: without one, run.sh says so and
# the game and its tests go on.
optional=()
# Tahoma, the game's face. Debian 14 before its release has no wine and so no
# fonts-wine: the game draws its text with a fallback face instead.
optional+=(fonts-wine)
# Qt's SVG image plugin, which draws the pictures of a window fitted to a small
# screen: Debian 12 has it in libqt6svg6 (which qt6-svg-dev brings), later
# releases in a package of its own.
optional+=(qt6-svg-plugins)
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
    # dpkg-buildpackage demands) and checked by lintian, its build log by blhc;
    # man checks its manual page.
    packages+=(build-essential debhelper lintian blhc man-db)
    # A screen reader's view of the real program, and presses before its first
    # frame, over its own AT-SPI bus.
    packages+=(at-spi2-core python3-pyatspi dbus)
    # The small screens' tests dock a desktop's top panel on their X server.
    packages+=(python3-xlib)
    # And the program heard through Debian's screen reader, on a desktop with
    # a window manager.
    packages+=(orca openbox)
    # The desktop's scheme switched through a real platform theme while the game runs.
    packages+=(qt6ct)
    # One session of the windows runs again under memcheck, to find leaks.
    packages+=(valgrind)
    # The benchmarks are built (not run) with everything else, so that they keep compiling.
    packages+=(libbenchmark-dev)
    # A headless Weston with XWayland, where the program must choose X11; with Qt's
    # Wayland plugin present, so that Qt could have chosen Wayland.
    packages+=(weston xwayland qt6-wayland)
    # The tree must stay as clang-format leaves it (tests/format), checked with
    # one version, 19, where the release has it (Debian 12, 13, unstable).
    optional+=(clang-format-19)
    # The packaging test copies the files git knows; the other release's root
    # is made with mmdebstrap.
    packages+=(git)
    [ "${MINDORA_THIS_RELEASE_ONLY:-}" = 1 ] || packages+=(mmdebstrap)
    # The Windows build under Wine, on Debian 12 itself (not in a root this
    # run makes): Wine 8, and strings (binutils) to read the shortcut.
    if [ "$codename" = bookworm ] && [ "${MINDORA_IN_FRESH_ROOT:-}" != 1 ]; then
        packages+=(wine wine64 binutils mmdebstrap mount)
    fi
fi

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}
missing=()
for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
done
missing_optional=()
for package in "${optional[@]}"; do
    installed "$package" || missing_optional+=("$package")
done
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ $((${#missing[@]} + ${#missing_optional[@]})) -gt 0 ]; then
    "${sudo[@]}" apt-get update
    # An optional package is asked for only if this release offers a version of it.
    for package in "${missing_optional[@]}"; do
        candidate=$(apt-cache policy "$package" | awk '$1 == "Candidate:" { print $2 }')
        if [ -n "$candidate" ] && [ "$candidate" != "(none)" ]; then
            missing+=("$package")
        else
            echo "run.sh: this release has no $package; going on without it"
        fi
    done
fi
if [ ${#missing[@]} -gt 0 ]; then
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The builds are declared in CMakePresets.json; a plain `cmake --build` runs one
# job unless told otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
if [ "$mode" = windows ]; then
    windows_build
    ls -l build-windows/mindora.exe build-windows/mindora-*-setup.exe
    exit 0
fi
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
# `cmake --workflow --preset sanitize` by hand. Where a program built so
# cannot even end, the run says why and goes without: LeakSanitizer takes
# qemu-user, which runs another architecture's root here, for a debugger.
probe=$(mktemp -d)
echo 'int main() {}' >"$probe/probe.cpp"
c++ -fsanitize=address,undefined "$probe/probe.cpp" -o "$probe/probe"
if why=$(ASAN_OPTIONS=detect_leaks=1 "$probe/probe" 2>&1); then
    cmake --workflow --preset sanitize
else
    echo "run.sh: a program built with the sanitizers fails here, so the sanitize build is left out:"
    printf '%s\n' "$why" | head -n 3
fi
rm -rf "$probe"

# Debian's CI tests the package as installed (debian/tests, with autopkgtest).
# Installing it is for a throwaway system: in a root of scripts/in-release.sh
# the package that the packaging test has just built is tested right there;
# from this machine, in a fresh root of its own release below.
package=build/packaging/test-deb/out
[ "${MINDORA_IN_FRESH_ROOT:-}" = 1 ] && packaging/autopkgtest.sh "$package"

# The Windows build, tested under Wine (tests/windows), on Debian 12 itself.
failed=()
if [ "$codename" = bookworm ] && [ "${MINDORA_IN_FRESH_ROOT:-}" != 1 ]; then
    if windows_build; then
        tests/windows/wine-test.sh build-windows build/tests/accessibility/katalog_dump ||
            failed+=("Windows (under Wine)")
    else
        failed+=("Windows (its build)")
    fi
fi

# Debian 12, 13 and unstable (where Debian builds its next release) all run
# this tree: from 12 or 13, the same command on the other two. Unstable calls
# itself forky, as testing does, so it starts no others. One root after the
# other, each log whole: the roots share this machine's network and process
# namespaces, where their X servers' abstract sockets would collide and by_ear
# would find the other root's Orca. A failure on one release does not stop the
# next; any fails the run.
if [ "${MINDORA_THIS_RELEASE_ONLY:-}" = 1 ]; then
    [ ${#failed[@]} -eq 0 ] || {
        echo "run.sh: ./run.sh test failed on ${failed[*]} (see its log above)" >&2
        exit 1
    }
    exit 0
fi
case "$codename" in
bookworm) others=(trixie sid) ;;
trixie) others=(bookworm sid) ;;
*)
    echo "This is Debian ${codename:-of an unknown release}: the other releases run from Debian 12 or 13."
    exit 0
    ;;
esac
"${sudo[@]}" scripts/in-release.sh --copy "$package" "$codename" packaging/autopkgtest.sh /root/out ||
    failed+=("$codename (autopkgtest)")
for release in "${others[@]}"; do
    "${sudo[@]}" scripts/in-release.sh "$release" ./run.sh test || failed+=("$release")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "run.sh: ./run.sh test failed on ${failed[*]} (see its log above)" >&2
    exit 1
fi
windows=
[ "$codename" = bookworm ] && windows=", and the Windows build under Wine"
echo "run.sh: ./run.sh test passed here and on ${others[*]}, and the package's autopkgtest on all three$windows."
