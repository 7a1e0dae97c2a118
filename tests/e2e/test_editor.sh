#!/usr/bin/env bash
# The set-up editor in a terminal: the vendor opens the general form from the settings menu,
# types a short catalog name, leaves the program, and RIGON.DAT holds the name with the rule of
# that field applied (small letters in capitals, ".,;:*?\/ " removed).
set -u
source "$(dirname "$0")/lib.sh"

dir=$(e2e_sample_copy rigon)
[ -e "$dir/KATALOG.VLX" ] || printf 'x\377' >"$dir/KATALOG.VLX"

e2e_start -d "$dir" -- "$dir/rigon" /SG
e2e_check "main menu" e2e_wait_for "Feierabend"
e2e_type "P"
e2e_check "settings menu" e2e_wait_for "Allgemeine Angaben"
e2e_type "A"
e2e_check "general form with its heading" e2e_wait_for "ALLGEMEINE ANGABEN"
e2e_check "status line of the forms" e2e_wait_for "Umschalt-F1=Feldhilfe"
e2e_keys Down
e2e_type "my.cat:x"
e2e_keys Enter
e2e_check "settings menu reopens by itself" e2e_wait_for "Diskettenfarben"
e2e_keys Escape
e2e_check "back in the main menu" e2e_wait_for "Feierabend"
e2e_type "F"
status=$(e2e_wait_exit 10)
e2e_check "ends with status 0" test "$status" = 0
e2e_check "RIGON.DAT holds the new short name" test "$(sed -n 4p "$dir/RIGON.DAT" | tr -d '\r')" = "MYCATX"
e2e_check "the rest of RIGON.DAT unchanged" \
    cmp -s <(sed 4d "$dir/RIGON.DAT") <(sed 4d "$SAMPLE_DIR/RIGON.DAT")
e2e_pass
