#!/usr/bin/env bash
# The Debian package of the build: CPack packs it, its control data declares the run-time
# libraries and the recommended tools, and the programs unpacked from it (dpkg-deb -x) work:
# rigon-newcat lays out a catalog from the packaged sample, the unpacked rigon converts a
# description file there and tallimax filters in plain mode. lintian, when installed, finds no
# error. Skipped (status 77) without dpkg-deb or cpack.
source "$(dirname "$0")/lib.sh"

build=$(cd "${BIN_DIR:?BIN_DIR not set}/.." && pwd)
for tool in dpkg-deb cpack; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
root="$E2E_TMP/root"
deb=

packs() {
    (cd "$build" && cpack -B "$E2E_TMP/pkg") >"$E2E_TMP/cpack.log" 2>&1 || { cat "$E2E_TMP/cpack.log" >&2; return 1; }
    deb=$(ls "$E2E_TMP"/pkg/*.deb 2>/dev/null | head -n 1)
    [ -n "$deb" ] && dpkg-deb -x "$deb" "$root"
}

declares_dependencies() {
    local depends recommends
    depends=$(dpkg-deb -f "$deb" Depends)
    recommends=$(dpkg-deb -f "$deb" Recommends)
    grep -q "libncursesw6" <<<"$depends" || { echo "Depends: $depends" >&2; return 1; }
    grep -q "mtools" <<<"$recommends" && grep -q "dosbox" <<<"$recommends" ||
        { echo "Recommends: $recommends" >&2; return 1; }
}

holds_the_set() {
    local f
    for f in bin/rigon bin/tallimax bin/tintorax bin/rigon-newcat share/rigon/sample/RIGON.DAT \
        share/man/man1/rigon.1.gz share/man/man1/tallimax.1.gz share/man/man1/tintorax.1.gz \
        share/man/man1/rigon-newcat.1.gz share/man/man5/devices.ini.5.gz \
        share/man/man7/catalog-keys.7.gz share/doc/catalog-tools/copyright; do
        [ -e "$root/usr/$f" ] || { echo "missing usr/$f" >&2; return 1; }
    done
}

unpacked_programs_run() {
    local cat="$E2E_TMP/cat"
    "$root/usr/bin/rigon-newcat" "$cat" >/dev/null || return 1
    cmp -s "$cat/rigon" "$root/usr/bin/rigon" || { echo "rigon not copied from the package" >&2; return 1; }
    # The unattended conversion, then filter 1 and the end of input (Ctrl-Break) in plain mode.
    (cd "$cat" && ./rigon DISK0001 </dev/null >"$E2E_TMP/rigon.out" 2>&1) || { cat "$E2E_TMP/rigon.out" >&2; return 1; }
    [ -s "$cat/KAT/DISK0001.KAT" ] || { echo "no DISK0001.KAT" >&2; return 1; }
    (cd "$cat" && printf '1' | ./tallimax /SE >"$E2E_TMP/tallimax.out" 2>&1) || return 1
    grep -q "^DISK0001.TXT" "$cat/TALLIMAX.TXT" || { cat "$E2E_TMP/tallimax.out" >&2; return 1; }
}

lintian_finds_no_error() {
    command -v lintian >/dev/null || { echo "SKIP lintian: not installed"; return 0; }
    lintian --fail-on error "$deb" >"$E2E_TMP/lintian.log" 2>&1 || { cat "$E2E_TMP/lintian.log" >&2; return 1; }
}

e2e_check "cpack packs the build, dpkg-deb unpacks it" packs || e2e_fail "no package"
e2e_check "run-time libraries and recommended tools declared" declares_dependencies
e2e_check "programs, manual pages, sample and copyright in the package" holds_the_set
e2e_check "unpacked rigon-newcat, rigon and tallimax work" unpacked_programs_run
e2e_check "lintian reports no error" lintian_finds_no_error
e2e_pass
