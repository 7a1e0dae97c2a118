#!/usr/bin/env bash
# The text-file reader in a real terminal, through the reader driver: it pages, jumps to
# headings, searches a word, shows the help box of the language and prints the file to the
# file printer of DEVICES.INI, which then holds every line padded to 80 columns and a final
# form feed. Escape ends the driver through the exit screen.
set -u
source "$(dirname "$0")/lib.sh"
export LC_ALL=C

dir=$(e2e_sample_copy readerdemo)
printf 'LPT1: = %s\r\n' "$dir/PRINTER.OUT" >"$dir/DEVICES.INI"

file="$dir/KATALOG.HIL"
total=$(grep -c $'\r$' "$file")
row_matches() { e2e_capture | sed -n "$1p" | grep -q -- "$2"; }
colour_row_matches() { e2e_capture_colour | sed -n "$1p" | grep -q -- "$2"; }
counter() { printf 'Satz: %04d/%04d' "$1" "$total"; }
# First line after line $1 that matches the pattern (as the reader compares, in capitals).
next_match() { awk -v from="$1" -v pat="$2" 'NR > from && toupper($0) ~ pat { print NR; exit }' "$file"; }

e2e_start -d "$dir" -- ./readerdemo KATALOG.HIL /SEQ /SG
e2e_check "reader opens on line 1" e2e_wait_for "$(counter 1)"
e2e_check "key bar" e2e_wait_for "[F1]INFO [F4]DRUCK [F5]WORTE [F6]SUCHE"
e2e_check "first line on row 2" row_matches 2 '^Hilfetexte der Katalog-Programme'
e2e_check "cursor line in its colour" colour_row_matches 2 $'\e\\[[0-9;]*45m'  # magenta background

e2e_keys NPage
e2e_check "PgDn moves by 22 lines" e2e_wait_for "$(counter 23)"
heading=$(next_match 23 $'\xa9')
e2e_keys Tab
e2e_check "Tab to the next heading (line $heading)" e2e_wait_for "$(counter "$heading")"
e2e_keys C-NPage
e2e_check "Ctrl-PgDn to the last line" e2e_wait_for "$(counter "$total")"
e2e_keys C-PPage
e2e_check "Ctrl-PgUp to line 1" e2e_wait_for "$(counter 1)"

e2e_keys F5
e2e_check "search-word box" e2e_wait_for "SUCHWORTE EINGEBEN"
e2e_type "maus"
e2e_keys Enter
e2e_wait_gone "SUCHWORTE EINGEBEN"
hit=$(next_match 1 "MAUS")
e2e_keys F6
e2e_check "F6 finds MAUS on line $hit" e2e_wait_for "$(counter "$hit")"
second=$(next_match "$hit" "MAUS")
e2e_keys F6
e2e_check "F6 again finds line $second" e2e_wait_for "$(counter "$second")"

e2e_keys F1
e2e_check "help box of the reader" e2e_wait_for "DER TEXTLESER"
e2e_check "help shows the arrow glyphs" e2e_wait_for "↑ / ↓"
e2e_keys Escape
e2e_check "help closed, reader as before" e2e_wait_gone "DER TEXTLESER"
e2e_check "position kept after help" e2e_wait_for "$(counter "$second")"

e2e_keys F4
e2e_check "print question" e2e_wait_for "WIRKLICH $total ZEILEN AUSGEBEN ?"
e2e_type "j"
want=$((total * 82 + 1))
printed() { [ -f "$dir/PRINTER.OUT" ] && [ "$(stat -c %s "$dir/PRINTER.OUT")" -ge "$want" ]; }
e2e_eventually 5 printed || true
e2e_check "printer file holds $total lines of 80 columns and a form feed" \
    test "$(stat -c %s "$dir/PRINTER.OUT" 2>/dev/null)" = "$want"
e2e_check "every printed line is 80 columns" \
    test "$(head -c -1 "$dir/PRINTER.OUT" | tr -d '\r' | awk 'length($0) != 80' | wc -l)" = 0
e2e_check "final form feed" test "$(tail -c 1 "$dir/PRINTER.OUT" | od -An -tx1 | tr -d ' ')" = 0c
e2e_check "first printed line" \
    test "$(head -n 1 "$dir/PRINTER.OUT" | tr -d '\r' | sed 's/ *$//')" = "$(head -n 1 "$file" | tr -d '\r')"

e2e_keys Escape
e2e_check "Escape leaves through the exit screen" e2e_wait_for "A U F   W I E D E R S E H E N"
status=$(e2e_wait_exit 10)
e2e_check "exit status 0" test "$status" = 0

# English: the .HEL help file.
e2e_cleanup_session
e2e_start -d "$dir" -- ./readerdemo KATALOG.HEL /SEQ /SE
e2e_check "English key bar" e2e_wait_for "[F4]PRINT [F5]WORD [F6]SEARCH"
e2e_keys F1
e2e_check "English help" e2e_wait_for "THE TEXT READER"
e2e_keys Escape
# The help box shows the heading after its frame; the file itself holds it as "@THE TEXT READER@".
e2e_wait_gone " THE TEXT READER"
e2e_keys Escape
e2e_check "English exit" e2e_wait_exit 10 >/dev/null

e2e_pass
