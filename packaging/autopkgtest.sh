#!/usr/bin/env bash
# Runs the package's as-installed tests (debian/tests) as Debian's CI does,
# with autopkgtest's null backend: the package and its tests' dependencies
# are installed into this very system. So it runs only in a throwaway root
# made by scripts/in-release.sh, never on the machine itself.
# usage: packaging/autopkgtest.sh DIR
#   DIR holds what build-deb.sh wrote: the .deb and the source package (.dsc).
set -euo pipefail
dir=$1
# Unstable calls itself forky, as testing does; its version says sid.
release="$(. /etc/os-release && echo "${VERSION_CODENAME:-unknown}") ($(cat /etc/debian_version))"
[ "${MINDORA_IN_FRESH_ROOT:-}" = 1 ] || {
    echo "autopkgtest.sh: installs the package into this system; only in a root of scripts/in-release.sh" >&2
    exit 2
}
set -- "$dir"/mindora_*.deb "$dir"/mindora_*.dsc
[ $# -eq 2 ] && [ -f "$1" ] && [ -f "$2" ] ||
    { echo "autopkgtest.sh: no single .deb and .dsc in $dir" >&2; exit 1; }

if ! command -v autopkgtest >/dev/null; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends autopkgtest
fi
# Each summary line under the release's name, which may hold a slash (forky/sid).
tell() { awk -v prefix="autopkgtest on $release: " '{ print prefix $0 }' "$@"; }
output=$(mktemp -d)
trap 'rm -rf "$output"' EXIT
# The source package is what Debian's CI unpacks and runs the tests from.
status=0
autopkgtest --output-dir "$output" "$1" "$2" -- null || status=$?
# 0: every test passed; 2: some were skipped, which none may be here.
if [ "$status" -ne 0 ]; then
    # Each failed test's last words, which its long log buries.
    awk '$2 == "FAIL" { print $1 }' "$output/summary" | while read -r test; do
        for stream in stdout stderr; do
            [ -s "$output/$test-$stream" ] || continue
            echo "autopkgtest on $release: the end of $test's $stream:" >&2
            tail -n 15 "$output/$test-$stream" >&2
        done
    done
    tell "$output/summary" >&2
    echo "autopkgtest on $release: failed (exit status $status)" >&2
    exit 1
fi
tell "$output/summary"
