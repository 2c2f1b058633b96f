#!/usr/bin/env bash
# Builds the game for 64-bit Windows and its installer, in a Debian 13 system
# it may install into (a root of scripts/in-release.sh; ./run.sh windows runs
# it so): Qt 6.8 for Windows (Core, Gui, Widgets and Svg, static) from
# Debian's own qt6-base and qt6-svg sources, with Debian's MinGW-w64 and, as
# host tools, the release's own Qt of the same version; then the game against
# it, with its pictures drawn by a prerender built for this machine, the
# rules' test suite, and the NSIS installer.
# The built Qt is kept in $MINDORA_ROOT_CACHE (default /var/cache/mindora),
# under a key of the sources' versions, the configure flags, the toolchain
# file and the MinGW version: any change builds it again.
# usage: scripts/windows-build.sh BUILDDIR
set -euo pipefail
[ $# -eq 1 ] || {
    echo "usage: $0 BUILDDIR" >&2
    exit 2
}
build=$1
cd "$(dirname "$0")/.."
tree=$PWD
cache=${MINDORA_ROOT_CACHE:-/var/cache/mindora}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
toolchain=$tree/packaging/windows/mingw-w64.cmake

# The host tools must be the very version of the sources.
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends cmake ninja-build g++ \
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev \
    g++-mingw-w64-x86-64-posix mingw-w64-tools nsis icoutils librsvg2-bin googletest \
    dpkg-dev xz-utils

version() { dpkg-query -W -f='${source:Version}' "$1"; }
base_version=$(version qt6-base-dev)
svg_version=$(version qt6-svg-dev)
mingw_version="$(version g++-mingw-w64-x86-64-posix) $(version mingw-w64-x86-64-dev)"

# Only what the game uses, and no OpenGL (its software fallback included),
# which the game never asks for: a smaller Qt that builds faster. Direct2D
# stays, as Qt 6.8's DirectWrite font loader is built only beside it
# (without, qwindowsfontdatabasebase.cpp meets an incomplete type); not its
# 1.1, which only builds the direct2d platform plugin, a second copy of the
# windows one. Debian's tarball drops src/3rdparty/wintab, so tablet events
# go. The bundled libraries, as the Windows build has no others. No SBOM: it
# would read the attribution of the wintab folder that is not there.
qt_flags=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DQT_GENERATE_SBOM=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF -DFEATURE_xml=OFF
    -DINPUT_opengl=no -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_direct2d1_1=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)
key=$(printf '%s\n' "$base_version" "$svg_version" "$mingw_version" "${qt_flags[@]}" |
    cat - "$toolchain" | sha256sum | cut -c1-16)
qt=$cache/qt-windows-$key

if [ ! -e "$qt/.complete" ]; then
    echo "windows-build: building Qt $base_version for Windows into $qt"
    # One Qt is kept: those of other keys go.
    rm -rf "$cache"/qt-windows-*
    work=$(mktemp -d /var/tmp/qt-windows.XXXXXX)
    # The release's own archive, for its sources, in a list of its own: the
    # system's apt sources stay as they were.
    mkdir -p "$work/lists/partial"
    {
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list 2>/dev/null || true
    } >"$work/sources.list"
    mkdir -p "$work/sources.list.d"
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$file" >"$work/sources.list.d/$(basename "$file")"
    done
    o=(-o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=$work/sources.list.d"
        -o "Dir::State::Lists=$work/lists")
    apt-get "${o[@]}" update
    (cd "$work" && apt-get "${o[@]}" source --download-only \
        "qt6-base=$base_version" "qt6-svg=$svg_version")
    (cd "$work" && dpkg-source --no-check -x qt6-base_*.dsc base && dpkg-source --no-check -x qt6-svg_*.dsc svg)
    started=$(date +%s)
    cmake -G Ninja -S "$work/base" -B "$work/build-base" -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt" "${qt_flags[@]}"
    cmake --build "$work/build-base" --parallel "$jobs"
    cmake --install "$work/build-base"
    "$qt/bin/qt-cmake" -G Ninja -S "$work/svg" -B "$work/build-svg" -Wno-dev \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_GENERATE_SBOM=OFF
    cmake --build "$work/build-svg" --parallel "$jobs"
    cmake --install "$work/build-svg"
    echo "windows-build: Qt for Windows built in $(($(date +%s) - started)) s on $jobs jobs"
    printf '%s\n' "qt6-base $base_version" "qt6-svg $svg_version" "mingw-w64 $mingw_version" \
        "${qt_flags[@]}" >"$qt/.complete"
    rm -rf "$work"
fi

# The pictures are drawn on this machine, by a prerender built for it. Both
# builds are configured afresh: BUILDDIR may hold a build of an earlier Qt,
# whose folder is gone, or one made at another path (another release's root).
native=$build/native
cmake --fresh -G Ninja -S . -B "$native" -DMINDORA_TESTS=OFF -DMINDORA_BENCH=OFF
cmake --build "$native" --parallel "$jobs" --target mindora_prerender

started=$(date +%s)
"$qt/bin/qt-cmake" --fresh -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DMINDORA_PRERENDER="$native/assets/mindora_prerender" -DMINDORA_BENCH=OFF \
    -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine
cmake --build "$build" --parallel "$jobs"
echo "windows-build: the game, its tests and its installer built in $(($(date +%s) - started)) s on $jobs jobs"
ls -l "$build"/mindora.exe "$build"/mindora-*-setup.exe
