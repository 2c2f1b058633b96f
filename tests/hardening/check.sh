#!/usr/bin/env bash
# Fails when Debian's hardening-check finds a protection missing from the
# program. Some of its lines cannot say "yes" for a program built on Debian,
# Debian's own packages included, so for those we check what can be seen:
# - Control flow integrity (x86-64): glibc's start-up objects (crt1.o, crti.o,
#   crtn.o) carry no IBT/SHSTK note, so the linker drops the note from every
#   program. The instrumentation is checked instead: our code must carry
#   endbr64.
# - Branch Protection (Debian 13 and later): the same for 64-bit ARM, whose
#   instrumentation is the BTI instruction.
#   Each processor has only its own protection; the other's line is moot.
# - Fortify Source: it says "no" when no memcpy/memmove call has a size the
#   compiler can know (ours all copy heap data of Qt and the standard library),
#   although the program is compiled with -D_FORTIFY_SOURCE=2 (CMakeLists.txt).
# usage: tests/hardening/check.sh PROGRAM PROCESSOR
set -euo pipefail
[ $# -eq 2 ] || {
    echo "usage: $0 PROGRAM PROCESSOR" >&2
    exit 2
}
binary=$1
# The processor the program was built for (CMakeLists.txt), never the
# kernel's: an i386 program runs on an x86-64 kernel too.
processor=$2

instructions() { objdump -d "$binary" | grep -cw "$1" || true; }

report=$(hardening-check "$binary" || true)
printf '%s\n' "$report"

failed=0
while IFS= read -r line; do
    case "$line" in
    *"Control flow integrity: no, not found!")
        if [ "$processor" = x86_64 ] && [ "$(instructions endbr64)" -eq 0 ]; then
            echo "FAIL: no endbr64 instructions: built without -fcf-protection"
            failed=1
        fi
        ;;
    *"Branch Protection: no, not found!")
        if [ "$processor" = aarch64 ] && [ "$(instructions bti)" -eq 0 ]; then
            echo "FAIL: no bti instructions: built without -mbranch-protection"
            failed=1
        fi
        ;;
    *"Fortify Source functions: no, only unprotected functions found!") ;;
    *": no"*)
        echo "FAIL: $line"
        failed=1
        ;;
    esac
done <<<"$report"

for required in "Position Independent Executable: yes" "Stack protected: yes" \
    "Read-only relocations: yes" "Immediate binding: yes"; do
    if ! grep -qF "$required" <<<"$report"; then
        echo "FAIL: expected \"$required\""
        failed=1
    fi
done
exit "$failed"
