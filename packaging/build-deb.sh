#!/usr/bin/env bash
# Builds the Debian package from a clean copy of this tree and checks it with
# lintian, which must find no error and no warning.
# usage: packaging/build-deb.sh [OUTPUT DIR]   (default: build-deb/)
#   The .deb, its debug symbols, .changes and .buildinfo land in OUTPUT DIR.
#   The package build runs the tests; DEB_BUILD_OPTIONS=nocheck skips them.
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
output=$(realpath -m "${1:-$source/build-deb}")

for tool in git dpkg-buildpackage dh lintian; do
    command -v "$tool" >/dev/null || {
        echo "build-deb: $tool is missing (packages git, dpkg-dev, debhelper, lintian)" >&2
        exit 1
    }
done
git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1 || {
    echo "build-deb: $source is no git checkout; it copies the files git knows" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
tree=$work/mindora-$version
mkdir "$tree"

# The files git tracks, as they stand in the work tree (a new file once it is
# added): build directories and anything else git does not know stay behind.
(
    cd "$source"
    git ls-files -z --cached --deduplicate |
        while IFS= read -r -d '' file; do
            # A tracked file deleted but not yet committed is left out.
            if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
        done |
        tar --null --no-recursion -T - -cf -
) | tar -xf - -C "$tree"

# A test-free build needs none of the tests' packages: the nocheck profile
# goes with the nocheck option, as Debian's build tools expect.
case " ${DEB_BUILD_OPTIONS:-} " in
*" nocheck "*) export DEB_BUILD_PROFILES="${DEB_BUILD_PROFILES:+$DEB_BUILD_PROFILES }nocheck" ;;
esac

# The source package too, so that lintian checks debian/ as Debian would.
(cd "$work" && dpkg-source --build "mindora-$version")
(cd "$tree" && dpkg-buildpackage -us -uc -b)

# Only this build's files in OUTPUT DIR, so that ./mindora_*.deb names one.
mkdir -p "$output"
rm -f "$output"/mindora_* "$output"/mindora-dbgsym_*
find "$work" -maxdepth 1 -type f -name 'mindora*' -exec cp -t "$output" {} +
dsc=$output/mindora_$version.dsc
set -- "$output"/mindora_"$version"_*.changes
[ $# -eq 1 ] && [ -f "$1" ] && [ -f "$dsc" ] ||
    { echo "build-deb: no single .changes and .dsc in $output" >&2; exit 1; }

echo "lintian --fail-on error,warning --display-info $1 $dsc"
lintian --fail-on error,warning --display-info "$1" "$dsc"
echo "build-deb: lintian found no error and no warning"
ls -1 "$output"/mindora*
