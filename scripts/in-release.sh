#!/usr/bin/env bash
# Runs a command in this tree on another Debian release: in a fresh root of
# that release, made with mmdebstrap from the Debian mirror the host's apt
# already uses, holding a clone of this tree's current commit: what a fresh
# checkout of it gives, as CI has. Needs root, for the root's mounts and chroot.
# usage: scripts/in-release.sh [--arch ARCH] [--copy PATH]... [--bind DIR]... [--copy-out PATH]... CODENAME COMMAND...
#   e.g. scripts/in-release.sh trixie ./run.sh test
#        scripts/in-release.sh --arch arm64 bookworm ./run.sh test
# With --arch, the root is of that Debian architecture: i386 runs as Debian's
# i386 builders run it (setarch i686), others (arm64, armhf, s390x...)
# through qemu-user-static, which binfmt-support registers.
# --copy PATH puts a copy of PATH (a file or a folder) in the root's /root,
# for a command that needs more than the commit: a package built here.
# --bind DIR makes the host's folder DIR (made if missing) the root's DIR,
# at the same path: for what a command keeps (a cache) or hands back (a
# build, whose files name their own paths).
# --copy-out PATH copies the root's PATH, relative to its clone of the tree,
# back to this tree once the command has succeeded: what it built.
# The release's base system is kept in $MINDORA_ROOT_CACHE (default
# /var/cache/mindora) and made again once a day old; every run unpacks it
# into a folder of its own, so that the command starts from a clean system.
set -euo pipefail
host_arch=$(dpkg --print-architecture)
arch=$host_arch
copies=()
binds=()
outs=()
while [ $# -ge 2 ]; do
    case "$1" in
    --arch) arch=$2 ;;
    --copy) copies+=("$(realpath "$2")") ;;
    --bind) binds+=("$(mkdir -p "$2" && realpath "$2")") ;;
    --copy-out) outs+=("$2") ;;
    *) break ;;
    esac
    shift 2
done
if [ $# -lt 2 ] || [ -z "$arch" ]; then
    echo "usage: $0 [--arch ARCH] [--copy PATH]... [--bind DIR]... [--copy-out PATH]... CODENAME COMMAND..." >&2
    exit 2
fi
release=$1
shift
source=$(cd "$(dirname "$0")/.." && pwd)
cache=${MINDORA_ROOT_CACHE:-/var/cache/mindora}

# The first Debian archive of the host's apt sources, deb822 or one-line.
mirror=$(
    {
        awk '/^URIs:/ { print $2 }' /etc/apt/sources.list.d/*.sources
        awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i !~ /^\[/) { print $i; break } }' \
            /etc/apt/sources.list /etc/apt/sources.list.d/*.list
    } 2>/dev/null | grep -v -e security -e '^$' | head -n 1 || true
)
[ -n "$mirror" ] || {
    echo "in-release: no Debian mirror in the host's apt sources" >&2
    exit 1
}

# Testing's and unstable's Release files say they are valid for a week (a
# stable release's say nothing), so a snapshot mirror serves them expired, and
# apt refuses an expired Release. For those roots only, apt accepts it: in
# mmdebstrap, which keeps the option in the base's apt configuration, and again
# in each root, whose base may have been made without it.
aptopts=()
case "$release" in
sid | unstable | testing | forky) aptopts=('Acquire::Check-Valid-Until "false"') ;;
esac

# Another architecture's programs: i386 under the personality of a 32-bit
# x86 kernel, so that uname says i686; the rest through qemu-user, whose
# binfmt_misc entries need the file system mounted.
enter=()
if [ "$arch" != "$host_arch" ]; then
    case "$arch" in
    i386) enter=(setarch i686) ;;
    *)
        if [ ! -e /proc/sys/fs/binfmt_misc/status ]; then
            mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
            # binfmt-support registers qemu-user-static's interpreters there.
            update-binfmts --enable
        fi
        ;;
    esac
fi

base=$cache/$release-base.tar
[ "$arch" = "$host_arch" ] || base=$cache/$release-$arch-base.tar
mkdir -p "$cache"
if [ -z "$(find "$base" -mtime -1 2>/dev/null)" ]; then
    echo "in-release: making a $release $arch base system from $mirror"
    # A terminal-less standard input would be read as a list of sources.
    mmdebstrap --quiet --format=tar --variant=apt --arch="$arch" \
        --include=ca-certificates,git,sudo,procps \
        "${aptopts[@]/#/--aptopt=}" "$release" "$base.new" "$mirror" </dev/null
    mv "$base.new" "$base"
fi

root=$(mktemp -d "${TMPDIR:-/var/tmp}/mindora-$release.XXXXXX")
# Every mount comes down before the root is removed, on every way out: a
# removal through a live bind mount would delete the host's device nodes.
# The processes still running inside the root: a test that failed can leave a
# bus or a server behind, which keeps the root's /tmp and /dev busy.
inside() {
    # find fails on the processes that end while it reads /proc; what it
    # found still stands.
    { find /proc -mindepth 2 -maxdepth 2 -name root \( -lname "$root" -o -lname "$root/*" \) \
        2>/dev/null || true; } | cut -d/ -f3
}
end_inside() {
    local signal pids
    for signal in TERM KILL; do
        pids=$(inside)
        [ -n "$pids" ] || return 0
        # shellcheck disable=SC2086 # one word a process
        kill -s "$signal" $pids 2>/dev/null || true
        for _ in $(seq 50); do
            [ -n "$(inside)" ] || return 0
            sleep 0.1
        done
    done
}
cleanup() {
    # Every step runs, whatever one before it returned: the mounts come down.
    set +e
    end_inside
    for dir in "${binds[@]}"; do
        umount "$root$dir" 2>/dev/null || true
    done
    umount -R "$root/tmp" "$root/dev" "$root/sys" "$root/proc" 2>/dev/null || true
    if grep -qF " $root/" /proc/mounts; then
        echo "in-release: $root still has mounts; left in place" >&2
    else
        rm -rf "$root"
    fi
}
trap cleanup EXIT

tar -xf "$base" -C "$root"
for option in "${aptopts[@]}"; do
    echo "$option;" >>"$root/etc/apt/apt.conf.d/99mindora"
done
# The tree may belong to another user than root, who runs this.
git -c safe.directory='*' clone --quiet "$source" "$root/root/mindora"
[ -z "$(git -c safe.directory='*' -C "$source" status --porcelain --untracked-files=no)" ] ||
    echo "in-release: changes not yet committed stay out of the $release run"
[ ${#copies[@]} -eq 0 ] || cp -r -t "$root/root" "${copies[@]}"
cp /etc/resolv.conf "$root/etc/"
mount -t proc proc "$root/proc"
# rslave: an unmount inside the root never reaches the host's /sys and /dev.
mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys"
mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev"
mount -t tmpfs tmpfs "$root/tmp"
for dir in "${binds[@]}"; do
    mkdir -p "$root$dir"
    mount --bind "$dir" "$root$dir"
done

echo "in-release: $* at $(git -c safe.directory='*' -C "$source" rev-parse --short HEAD) on $release ($(cat "$root/etc/debian_version")), $arch"
# The root's run covers its own release only; what it installs stays in the root.
"${enter[@]}" chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    MINDORA_THIS_RELEASE_ONLY=1 MINDORA_IN_FRESH_ROOT=1 bash -c 'cd /root/mindora && "$@"' in-release "$@"
for path in "${outs[@]}"; do
    rm -rf "${source:?}/$path"
    mkdir -p "$(dirname "$source/$path")"
    cp -a "$root/root/mindora/$path" "$source/$path"
    # Owned as the tree is, which need not be root's.
    chown -R --reference="$source" "$source/$path"
done
