#!/usr/bin/env bash
# Builds the Debian package for another architecture, as Debian's cross-build
# check does: that architecture's build dependencies beside the building
# machine's own tools, then dpkg-buildpackage -a, without the tests. Needs
# root, in a Debian system it may install into, such as a fresh root:
#   scripts/in-release.sh bookworm scripts/cross-build.sh arm64 /dev/shm/cross
# The package is copied to OUTDIR (which, for a run in a root, must be
# outside the root: the host's /dev/shm is its /dev/shm).
# usage: scripts/cross-build.sh ARCH OUTDIR
set -euo pipefail
[ $# -eq 2 ] || {
    echo "usage: $0 ARCH OUTDIR" >&2
    exit 2
}
arch=$1
out=$2
cd "$(dirname "$0")/.."

export DEBIAN_FRONTEND=noninteractive
dpkg --add-architecture "$arch"
apt-get update
apt-get install -y --no-install-recommends build-essential "crossbuild-essential-$arch" devscripts
apt-get build-dep -y --no-install-recommends -a "$arch" -P cross,nocheck ./
DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)} dpkg-buildpackage -a "$arch" -Pcross,nocheck -us -uc -b
mkdir -p "$out"
cp ../mindora_*_"$arch".deb "$out"/
echo "cross-build: $(ls "$out"/mindora_*_"$arch".deb)"
