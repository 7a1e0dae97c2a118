#!/usr/bin/env bash
# make install into a scratch DESTDIR installs a working set: the programs answer --help and
# --version, rigon-newcat lays out a catalog from the installed sample, the installed rigon
# starts on it in tmux and ends on Alt-X, and every manual page renders without warnings
# (man 5 devices.ini among them).
source "$(dirname "$0")/lib.sh"

src=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${BIN_DIR:?BIN_DIR not set}/.." && pwd)
dest="$E2E_TMP/dest"
prefix=/usr/local
root="$dest$prefix"

installs() {
    make -s -C "$src" install BUILD="$build" DESTDIR="$dest" PREFIX="$prefix" >"$E2E_TMP/install.log" 2>&1 ||
        { cat "$E2E_TMP/install.log" >&2; return 1; }
    local f
    for f in bin/rigon bin/tallimax bin/tintorax bin/rigon-newcat share/rigon/sample/RIGON.DAT \
        share/rigon/sample/TXT share/man/man1/rigon.1 share/man/man1/tallimax.1 \
        share/man/man1/tintorax.1 share/man/man1/rigon-newcat.1 share/man/man5/devices.ini.5 \
        share/man/man7/catalog-keys.7; do
        [ -e "$root/$f" ] || { echo "missing $f" >&2; return 1; }
    done
}

info_arguments() {
    local p out
    for p in rigon tallimax tintorax; do
        out=$("$root/bin/$p" --version </dev/null) || return 1
        [ "$out" = "$p 1.0.0" ] || { echo "version: $out" >&2; return 1; }
        out=$("$root/bin/$p" --help </dev/null) || return 1
        grep -q "^usage: $p " <<<"$out" || { echo "help: $out" >&2; return 1; }
        grep -qF "/SEQ" <<<"$out" || return 1
    done
}

new_catalog() {
    "$root/bin/rigon-newcat" "$E2E_TMP/cat" >/dev/null || return 1
    local p
    for p in rigon tallimax tintorax; do
        [ -f "$E2E_TMP/cat/$p" ] && [ ! -L "$E2E_TMP/cat/$p" ] || { echo "$p not copied" >&2; return 1; }
        cmp -s "$E2E_TMP/cat/$p" "$root/bin/$p" || return 1
    done
    diff -r "$SAMPLE_DIR/TXT" "$E2E_TMP/cat/TXT" >/dev/null || return 1
    # A second run refuses the directory now in use.
    ! "$root/bin/rigon-newcat" "$E2E_TMP/cat" 2>/dev/null
}

installed_rigon_starts() {
    e2e_start -d "$E2E_TMP/cat" -- ./rigon /SE
    # The title line comes first; wait for the main menu, which waits for keys.
    e2e_wait_for "RIGON" || return 1
    e2e_wait_for "Feierabend" || return 1
    e2e_keys M-x
    local status
    status=$(e2e_wait_exit 10) || return 1
    [ "$status" = 0 ] || { echo "status $status" >&2; return 1; }
    # Its settings were saved beside the installed copy, not in the installation.
    [ -f "$E2E_TMP/cat/RIGON.OLD" ]
}

manual_pages_render() {
    local page warnings
    for page in "$root"/share/man/man1/*.1 "$root"/share/man/man5/*.5 "$root"/share/man/man7/*.7; do
        warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || { echo "$page: $warnings" >&2; return 1; }
        MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q "SEE ALSO" || { echo "$page empty" >&2; return 1; }
    done
    # The pages find each other by name in the installed tree.
    MANPATH="$root/share/man" MANWIDTH=80 man 5 devices.ini 2>/dev/null | grep -q "image:" ||
        { echo "man 5 devices.ini" >&2; return 1; }
}

e2e_check "make install DESTDIR" installs || e2e_fail "nothing installed"
e2e_check "--help and --version" info_arguments
e2e_check "rigon-newcat lays out a catalog" new_catalog
e2e_check "installed rigon starts on the new catalog" installed_rigon_starts
e2e_check "man -l renders every page" manual_pages_render
e2e_pass
