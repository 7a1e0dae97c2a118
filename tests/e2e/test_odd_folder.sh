#!/usr/bin/env bash
# tallimax and the unattended conversion in a catalog folder whose name holds a quote, ">", ";"
# and "&": the listings, results and catalog files land in the folder and nowhere else, and
# description files that no DOS listing can name (a name that is not 8.3, a second spelling of
# a listed name) are named on screen as skipped. Also in plain mode.
set -u
source "$(dirname "$0")/lib.sh"

sample=$(e2e_sample_copy)
dir="$E2E_TMP/we\"ird > x; & y"
mv "$sample" "$dir"
ln -s "$BIN_DIR/tallimax" "$dir/tallimax"
ln -s "$BIN_DIR/rigon" "$dir/rigon"
printf 'X1 neun Zeichen\r\n' >"$dir/TXT/NINECHARS.TXT"
cp "$dir/TXT/DISK0001.TXT" "$dir/TXT/disk0001.txt"
rm -rf "$dir/KAT"
ls -A "$E2E_TMP" | sort >"$E2E_TMP/before"

# Nothing but the catalog folder (and this script's own files) next to it.
nothing_beside() {
    ls -A "$E2E_TMP" | sort | comm -13 "$E2E_TMP/before" - | grep -v -e '^status\.' -e '^tmux\.conf$' -e '^screen' \
        | { ! grep -q .; }
}

e2e_start -d "$dir" -- ./tallimax /SG
e2e_wait_for "FEIERABEND" || e2e_fail "no main menu"
e2e_type "1"
e2e_check "the skipped files are named" e2e_wait_for "NINECHARS.TXT, disk0001.txt (= DISK0001.TXT)"
e2e_check "with the reason" e2e_shows "Übersprungen, kein DOS-Name (8.3)"
e2e_keys Escape
e2e_check "menu back after the note" e2e_wait_for "FEIERABEND"
e2e_check "result in the folder" grep -q "^DISK0001.TXT" "$dir/TALLIMAX.TXT"
e2e_check "listing deleted" test ! -e "$dir/TALLIMAX.DIR"
e2e_check "no stray file in the folder" test ! -e "$dir/x;"
e2e_check "no stray file beside the folder" nothing_beside
e2e_type "F"
e2e_check "F leaves" e2e_wait_for "A U F   W I E D E R S E H E N"
status=$(e2e_wait_exit 10) || e2e_fail "tallimax did not end"
e2e_check "tallimax exit status 0" test "$status" = 0
e2e_cleanup_session

e2e_start -d "$dir" -- ./rigon 'DISK*' /SG
e2e_wait_for "Der Durchlauf ist fertig...(Weiter mit RETURN)" 20 || e2e_fail "no end of the conversion"
e2e_check "the conversion names the skipped file" e2e_shows "disk0001.txt (= DISK0001.TXT)"
e2e_check "a name the mask does not take is not named" e2e_shows_not "NINECHARS"
e2e_keys Enter
status=$(e2e_wait_exit 10) || e2e_fail "rigon did not end after RETURN"
e2e_check "rigon exit status 0" test "$status" = 0
e2e_check "RIGON.DIR in the folder" grep -q '^DISK0001 TXT' "$dir/RIGON.DIR"
e2e_check "catalog file written" test -s "$dir/KAT/DISK0001.KAT"
e2e_check "RIGON.TAB lists it" grep -q '^ (DISK0001' "$dir/RIGON.TAB"
e2e_check "no stray file in the folder after the conversion" test ! -e "$dir/x;"
e2e_check "no stray file beside the folder after the conversion" nothing_beside
e2e_cleanup_session

# Plain mode: the same filter run from a script.
rm -f "$dir/TALLIMAX.TXT" "$dir/TALLIMAX.BAK"
out=$(cd "$dir" && printf '2\033' | timeout 20 ./tallimax /SG 2>&1)
e2e_check "plain mode: the skipped files are named" grep -qF "NINECHARS.TXT, disk0001.txt (= DISK0001.TXT)" <<<"$out"
e2e_check "plain mode: result in the folder" grep -q "^DISK0001.TXT" "$dir/TALLIMAX.TXT"
e2e_check "plain mode: no stray file" test ! -e "$dir/x;"

e2e_pass
