#!/usr/bin/env bash
# Boxes over rigon's text reader, with the mouse as a terminal reports it (SGR) and with a slow
# printer command: the buttons of a box over the page can be clicked ([NEIN] of the print
# question, [ESC] of an error box), the right button is Escape also outside the box, the
# printing box is on the screen while a slow command takes the lines, and Esc stops a command
# that takes nothing. On an 80 x 50 terminal the reader pages 48 lines with its key bar on row 50.
set -u
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

# A press and release of button (0 left, 2 right) at column, row.
click() {
    local bytes
    bytes=$(printf '\e[<%d;%d;%dM\e[<%d;%d;%dm' "$1" "$2" "$3" "$1" "$2" "$3" | od -An -tx1)
    # shellcheck disable=SC2086
    e2e_bytes $bytes
}
# Row and column (1-based, in characters) of the first text of a label on the pane, as "row col".
where() {
    local line n=0 prefix
    while IFS= read -r line; do
        n=$((n + 1))
        [[ $line == *"$1"* ]] || continue
        prefix=${line%%"$1"*}
        echo "$n $((${#prefix} + 1))"
        return 0
    done < <(e2e_capture)
}
# Clicks the middle of a bracketed label.
click_label() {
    local at
    at=$(where "$1") || return 1
    [ -n "$at" ] || { echo "--- no $1 on the pane" >&2; return 1; }
    click 0 $((${at#* } + 2)) "${at% *}"
}
# rigon's reader on the instructions, from the main menu.
open_reader() { e2e_wait_for "Feierabend" 10 && e2e_type "b" && e2e_wait_for "RIGON.TXT" && e2e_type "a" && e2e_wait_for "Satz: 0001"; }

dir=$(e2e_sample_copy rigon)
for i in $(seq 1 100); do printf 'Zeile %d\r\n' "$i"; done >"$dir/RIGON.TXT"

echo "== clicks on boxes over the reader"
printf 'LPT1: = %s\r\n' "$dir/PRINTER.OUT" >"$dir/DEVICES.INI"
e2e_start -d "$dir" -- ./rigon /SG
open_reader || e2e_fail "no reader"
e2e_keys F4
e2e_check "print question" e2e_wait_for "WIRKLICH 100 ZEILEN AUSGEBEN ?"
click_label "[NEIN]"
e2e_check "[NEIN] clicked: the question is gone" e2e_wait_gone "ZEILEN AUSGEBEN ?" 3
e2e_check "nothing printed" test ! -e "$dir/PRINTER.OUT"
e2e_keys F4
e2e_wait_for "ZEILEN AUSGEBEN ?"
click 2 3 3  # the right button, far outside the box
e2e_check "right button outside the box: the question is gone" e2e_wait_gone "ZEILEN AUSGEBEN ?" 3
e2e_check "still nothing printed, the reader shows" e2e_shows "Satz: 0001"
e2e_check "no file printed" test ! -e "$dir/PRINTER.OUT"
e2e_cleanup_session

printf 'LPT1: = |no-such-printer-command\r\n' >"$dir/DEVICES.INI"
e2e_start -d "$dir" -- ./rigon /SG
open_reader || e2e_fail "no reader"
e2e_keys F4
e2e_wait_for "ZEILEN AUSGEBEN ?"
e2e_type "j"
e2e_check "error box over the reader" e2e_wait_for "FEHLER-NUMMER 68"
click_label "[ESC]"
e2e_check "[ESC] clicked: the error box is gone" e2e_wait_gone "FEHLER-NUMMER" 3
e2e_check "the reader is back" e2e_shows "Satz: 0001"
e2e_cleanup_session

echo "== a slow printer command"
cat >"$dir/slowprn" <<EOF
#!/bin/sh
sleep 3
cat >"$dir/PRINTER.OUT"
EOF
chmod +x "$dir/slowprn"
printf 'LPT1: = |%s\r\n' "$dir/slowprn" >"$dir/DEVICES.INI"
e2e_start -d "$dir" -- ./rigon /SG
open_reader || e2e_fail "no reader"
e2e_keys F4
e2e_wait_for "ZEILEN AUSGEBEN ?"
e2e_type "j"
e2e_check "the printing box shows while the command works" e2e_wait_for "« DIE AUSGABE LÄUFT »" 2
e2e_check "the printing box goes when the command is done" e2e_wait_gone "DIE AUSGABE" 10
e2e_check "the command got every line" test "$(stat -c %s "$dir/PRINTER.OUT" 2>/dev/null)" = $((100 * 82 + 1))
e2e_cleanup_session

printf 'LPT1: = |sleep 120\r\n' >"$dir/DEVICES.INI"
e2e_start -d "$dir" -- ./rigon /SG
open_reader || e2e_fail "no reader"
e2e_keys F4
e2e_wait_for "ZEILEN AUSGEBEN ?"
e2e_type "j"
e2e_check "printing to a command that takes nothing" e2e_wait_for "« DIE AUSGABE LÄUFT »" 2
e2e_keys Escape
e2e_check "Esc asks whether to stop" e2e_wait_for "AUSGABE ABBRECHEN ?" 3
e2e_type "j"
e2e_check "stopped: the reader is back" e2e_wait_gone "DIE AUSGABE" 3
e2e_check "no error box" e2e_shows_not "FEHLER-NUMMER"
e2e_keys Down
e2e_check "the reader takes keys again" e2e_wait_for "Satz: 0002" 3
e2e_cleanup_session

echo "== 80 x 50"
rm -f "$dir/DEVICES.INI"
e2e_start -s 80x50 -d "$dir" -- ./rigon /SG
open_reader || e2e_fail "no reader"
row_is() { [ "$(e2e_capture | sed -n "$1p" | sed 's/ *$//')" = "$2" ]; }
e2e_check "line 1 on row 2" row_is 2 "Zeile 1"
e2e_check "line 48 on row 49" row_is 49 "Zeile 48"
e2e_check "key bar on row 50" test "$(where "[F1]INFO")" = "50 3"
e2e_keys NPage
e2e_check "PgDn moves by 47 lines" e2e_wait_for "Satz: 0048/0100" 3
e2e_keys Escape
e2e_check "the menu is back" e2e_wait_for "RIGON.TXT"

e2e_pass
