#!/usr/bin/env bash
# tallimax's manual in the text reader, as a user reaches it from the menu: the title and the
# line counter, paging, a word search with its highlight, and the reader's help box.
set -u
source "$(dirname "$0")/lib.sh"
export LC_ALL=C

dir=$(e2e_sample_copy tallimax)
file="$dir/TALLIMAX.ANL"
total=$(grep -c $'\r$' "$file")
counter() { printf 'Satz: %04d/%04d' "$1" "$total"; }
colour_row_matches() { e2e_capture_colour | sed -n "$1p" | grep -q -- "$2"; }
next_match() { awk -v from="$1" -v pat="$2" 'NR > from && toupper($0) ~ pat { print NR; exit }' "$file"; }

e2e_start -d "$dir" -- ./tallimax /SG
e2e_wait_for "FEIERABEND" || e2e_fail "no main menu"
e2e_type "A"
e2e_check "manual opens on line 1" e2e_wait_for "$(counter 1)"
e2e_check "manual title" e2e_wait_for "ANLEITUNG: TALLIMAX.ANL"
if [ "$total" -gt 23 ]; then
    e2e_keys NPage
    e2e_check "PgDn moves by 22 lines" e2e_wait_for "$(counter 23)"
    e2e_keys C-PPage
    e2e_check "Ctrl-PgUp back to line 1" e2e_wait_for "$(counter 1)"
fi

hit=$(next_match 1 "BESTELLZEILE")
[ -n "$hit" ] || e2e_fail "the manual has no second line with BESTELLZEILE"
e2e_keys F5
e2e_check "search-word box" e2e_wait_for "SUCHWORTE EINGEBEN"
e2e_type "bestellzeile"
e2e_keys Enter
e2e_wait_gone "SUCHWORTE EINGEBEN"
e2e_keys F6
e2e_check "F6 finds BESTELLZEILE on line $hit" e2e_wait_for "$(counter "$hit")"
e2e_check "the hit is highlighted (bright white on the cursor line)" colour_row_matches 2 $'\e\\[[0-9;]*97'

e2e_keys F1
e2e_check "F1 shows the reader's help" e2e_wait_for "DER TEXTLESER"
e2e_keys Escape
e2e_wait_gone "DER TEXTLESER"
e2e_check "position kept after help" e2e_wait_for "$(counter "$hit")"
e2e_keys Escape
e2e_check "menu back after the manual" e2e_wait_for "FEIERABEND"
e2e_type "F"
status=$(e2e_wait_exit 10) || e2e_fail "tallimax did not end"
e2e_check "exit status 0" test "$status" = 0
e2e_pass
