#!/usr/bin/env bash
# The set-up editor's start-up in a terminal: a missing RIGON.DAT shows the run-time error box
# with 53 and goes on after Escape; the step lines come in order; leaving saves RIGON.DAT.
set -u
source "$(dirname "$0")/lib.sh"

# A copy of the sample with the program linked in, so that the copy is the program directory.
prepare() {
    local dir
    dir=$(e2e_sample_copy rigon)
    [ -e "$dir/KATALOG.VLX" ] || printf 'x\377' >"$dir/KATALOG.VLX"
    printf '%s\n' "$dir"
}

shows() { e2e_capture | grep -qF -- "$1"; }

# --- without RIGON.DAT
dir=$(prepare)
rm "$dir/RIGON.DAT"
e2e_start -d "$dir" -- "$dir/rigon" /SG
e2e_check "error box for the missing RIGON.DAT" e2e_wait_for "DATEI NICHT GEFUNDEN"
e2e_check "error number 53" shows "53"
e2e_check "the box comes after LOAD RIGON.DAT" shows " LOAD RIGON.DAT"
e2e_keys Escape
e2e_check "start-up goes on after Escape" e2e_wait_for "Feierabend"
e2e_check "RIGON.INI was backed up" test -f "$dir/RIGON.OLD"
e2e_keys Escape
status=$(e2e_wait_exit 10)
e2e_check "ends with status 0" test "$status" = 0
e2e_check "leaving wrote RIGON.DAT" grep -q '^\*\*\*ENDE\*\*\*' "$dir/RIGON.DAT"
e2e_cleanup_session

# --- without RIGON.ASP: the box comes after every step line
dir=$(prepare)
rm "$dir/RIGON.ASP"
e2e_start -d "$dir" -- "$dir/rigon" /SG
e2e_check "error box for the missing RIGON.ASP" e2e_wait_for "DATEI NICHT GEFUNDEN"
screen=$(e2e_capture)
order=$(printf '%s\n' "$screen" | grep -E '^ (LOAD|DEL |REN |TEST|SAVE) ' | sed 's/ *$//' | tr '\n' '/')
e2e_check "step lines in order" test "$order" = " LOAD RIGON.DAT/ LOAD RIGON.INI/ DEL  RIGON.OLD/ REN  RIGON.INI RIGON.OLD/ TEST RIGON.INI/ SAVE RIGON.INI/"
e2e_keys Escape
e2e_check "editor screen after Escape" e2e_wait_for "Feierabend"
e2e_keys Escape
status=$(e2e_wait_exit 10)
e2e_check "ends with status 0" test "$status" = 0
e2e_check "sample RIGON.DAT saved unchanged" cmp -s "$dir/RIGON.DAT" "$SAMPLE_DIR/RIGON.DAT"
e2e_check "sample RIGON.INI kept by the TEST step" cmp -s "$dir/RIGON.INI" "$SAMPLE_DIR/RIGON.INI"
e2e_pass
