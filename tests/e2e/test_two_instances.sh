#!/usr/bin/env bash
# Two instances of a program on one catalog. rigon: while one instance holds the catalog, a
# second one in the terminal is told so, with the holder's process, and either goes on without
# saving (the first instance's edit survives the second one's leaving after it) or waits until
# the first has left. tallimax: two filter runs started at once on 400 description files leave
# one complete result and nothing of a temporary file.
set -u
source "$(dirname "$0")/lib.sh"

# A first rigon without a terminal: keys from a pipe that stays open for a while; at its end
# (the end of input) the instance leaves and saves. The general form's short name is set to NAME.
first_rigon() {
    local dir=$1 name=$2 seconds=$3
    (printf 'PA\033[B%s\r\033' "$name"; sleep "$seconds") |
        (cd "$dir" && exec ./rigon /SG >"$dir/first.out" 2>&1) &
    first_pid=$!
    e2e_eventually 10 test -s "$dir/first.out"
}
short_name() { sed -n 4p "$1/RIGON.DAT" | tr -d '\r'; }
# In the rigon of the tmux session, at its main menu: the general form's short name set to NAME,
# back to the main menu.
edit_short_name() {
    e2e_type "P"
    e2e_wait_for "Allgemeine Angaben" >/dev/null
    e2e_type "A"
    e2e_wait_for "ALLGEMEINE ANGABEN" >/dev/null
    e2e_keys Down
    e2e_type "$1"
    e2e_keys Enter
    e2e_wait_for "Diskettenfarben" >/dev/null
    e2e_keys Escape
    e2e_wait_for "Feierabend" >/dev/null
}

# --- the second goes on without saving; the first one's edit is kept
dir=$(e2e_sample_copy rigon)
first_rigon "$dir" "erster" 6
e2e_start -d "$dir" -- "$dir/rigon" /SG
e2e_check "the second is told who holds the catalog" e2e_wait_for "VON EINEM ANDEREN RIGON BENUTZT (PROZESS"
e2e_type "N"
e2e_check "and goes on to the main menu" e2e_wait_for "Feierabend"
e2e_type "E"
e2e_wait_for "ABBRUCH DER EINRICHTUNG" >/dev/null
e2e_type "1"
e2e_check "the set-up run is refused" e2e_wait_for "von einem anderen RIGON benutzt: nichts gespeichert"
e2e_keys Escape
e2e_wait_for "Feierabend" >/dev/null
edit_short_name zweiter
wait "$first_pid"
e2e_check "the first instance saved its edit" test "$(short_name "$dir")" = "ERSTER"
e2e_type "F"
e2e_check "the second ends" e2e_exited 10
e2e_check "leaving after the first, the second saved nothing" test "$(short_name "$dir")" = "ERSTER"
e2e_cleanup_session

# --- in plain mode: the second one does not claim the backup and the save of RIGON.INI
dir=$(e2e_sample_copy rigon)
first_rigon "$dir" "erster" 4
out=$(cd "$dir" && printf 'n\033x' | timeout 20 ./rigon /SG 2>&1)
e2e_check "a second one in plain mode tests RIGON.INI" grep -q "TEST RIGON.INI" <<<"$out"
e2e_check "but does not say it saves it" test "$(grep -c "SAVE RIGON.INI\|REN  RIGON.INI" <<<"$out")" = 0
wait "$first_pid"

# --- the second waits and then has the catalog
dir=$(e2e_sample_copy rigon)
first_rigon "$dir" "erster" 5
e2e_start -d "$dir" -- "$dir/rigon" /SG
e2e_check "asked again" e2e_wait_for "WARTEN, BIS ER FREI IST"
e2e_type "J"
e2e_check "the wait is shown" e2e_wait_for "WARTE AUF DEN KATALOG"
e2e_check "the main menu once the first has left" e2e_wait_for "Feierabend" 15
wait "$first_pid"
edit_short_name zweiter
e2e_type "F"
e2e_check "the waiting one ends" e2e_exited 10
e2e_check "and saved its edit after the first" test "$(short_name "$dir")" = "ZWEITER"
e2e_cleanup_session

# --- unattended: a conversion that cannot have the catalog writes nothing
dir=$(e2e_sample_copy rigon)
first_rigon "$dir" "erster" 5
before=$(ls -l --time-style=full-iso "$dir/KAT" 2>/dev/null; cat "$dir"/KAT/* 2>/dev/null | cksum)
status=0
out=$(cd "$dir" && printf 'n\r' | timeout 20 ./rigon 'DISK*' /SG 2>&1) || status=$?
e2e_check "the unattended run says why" grep -q "von einem anderen RIGON benutzt" <<<"$out"
e2e_check "and ends with status 2" test "$status" = 2
e2e_check "and converts nothing" test "$before" = "$(ls -l --time-style=full-iso "$dir/KAT" 2>/dev/null; cat "$dir"/KAT/* 2>/dev/null | cksum)"
wait "$first_pid"

# --- two tallimax runs at once on 400 description files
dir=$(e2e_sample_copy tallimax)
rm -f "$dir"/TXT/*.TXT
for ((i = 1; i <= 400; i++)); do
    name=$(printf 'DISK%04d.TXT' "$i")
    for ((k = 0; k < 40; k++)); do printf 'A%03d%02d Artikel %d|DM 1,00\r\nBeschreibung\r\n' "$i" "$k" "$k"; done >"$dir/TXT/$name"
done
ref=$(e2e_sample_copy tallimax)
rm -rf "$ref/TXT" && cp -r "$dir/TXT" "$ref/TXT"
(cd "$ref" && printf '1' | timeout 60 ./tallimax /SG >/dev/null 2>&1)
(cd "$dir" && printf '1' | timeout 60 ./tallimax /SG >"$dir/a.out" 2>&1) &
a=$!
(cd "$dir" && printf '1' | timeout 60 ./tallimax /SG >"$dir/b.out" 2>&1) &
b=$!
wait "$a" "$b"
e2e_check "one complete result" cmp -s "$ref/TALLIMAX.TXT" "$dir/TALLIMAX.TXT"
e2e_check "a backup, if any, is complete too" \
    sh -c "[ ! -e '$dir/TALLIMAX.BAK' ] || cmp -s '$ref/TALLIMAX.TXT' '$dir/TALLIMAX.BAK'"
e2e_check "nothing of a temporary file left" test -z "$(cd "$dir" && ls -A | grep -E '^\..*tallimax-|\$\$\$|TALLIMAX.DIR')"
e2e_pass
