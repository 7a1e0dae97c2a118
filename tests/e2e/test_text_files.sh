#!/usr/bin/env bash
# Text files as a vendor on Linux has them, in a real terminal: a result file not made yet is
# named in a box, a manual and a help file with LF line ends show every line (the last one
# without a line end too), and the set-up editor hands RIGON.INI to the external editor as one
# argument from a catalog folder with a blank in its name.
set -u
source "$(dirname "$0")/lib.sh"
export LC_ALL=C

# tallimax before its second run: there is no TALLIMAX.BAK yet.
dir=$(e2e_sample_copy tallimax)
e2e_start -d "$dir" -- ./tallimax /SG
e2e_check "tallimax menu" e2e_wait_for "FEIERABEND"
e2e_type B
e2e_check "missing TALLIMAX.BAK named in a box" e2e_wait_for "TALLIMAX.BAK"
e2e_check "the box says why" e2e_wait_for "DATEI NICHT GEFUNDEN"
e2e_keys Escape
e2e_check "box gone, menu again" e2e_wait_gone "DATEI NICHT GEFUNDEN"
e2e_check "menu shown after the box" e2e_wait_for "FEIERABEND"
e2e_type F
e2e_check "tallimax ends" e2e_exited 10
e2e_cleanup_session

# A manual and a help file written with LF line ends, the last line without one.
dir=$(e2e_sample_copy readerdemo)
printf 'erste Zeile\nzweite Zeile\nletzte Zeile ohne Ende' >"$dir/LINUX.TXT"
tr -d '\r' <"$SAMPLE_DIR/KATALOG.HIL" >"$dir/KATALOG.HIL"
e2e_start -d "$dir" -- ./readerdemo LINUX.TXT /SG
e2e_check "three lines counted" e2e_wait_for "Satz: 0001/0003"
row_is() { [ "$(e2e_capture | sed -n "$1p" | sed 's/ *$//')" = "$2" ]; }
e2e_check "last line without line end shown" row_is 4 "letzte Zeile ohne Ende"
e2e_keys F1
e2e_check "help from an LF help file" e2e_wait_for "DER TEXTLESER"
e2e_keys Escape
e2e_check "help closed" e2e_wait_gone "DER TEXTLESER"
e2e_keys Escape
e2e_check "reader driver ends" e2e_exited 10
e2e_cleanup_session

# The external editor run from a folder "My Catalog" under the C locale.
dir=$(e2e_sample_copy rigon)
mv "$dir" "$E2E_TMP/My Catalog"
dir="$E2E_TMP/My Catalog"
cat >"$E2E_TMP/editor.sh" <<EOF
#!/bin/sh
printf '%s\n' "\$#" "\$@" > "$E2E_TMP/args.txt"
EOF
chmod +x "$E2E_TMP/editor.sh"
e2e_start -d "$dir" -e "VISUAL=$E2E_TMP/editor.sh" -e LANG=C -- ./rigon /SG
e2e_check "rigon main menu" e2e_wait_for "Feierabend"
e2e_type P
e2e_check "settings menu" e2e_wait_for "bearbeiten"
e2e_type M
e2e_check "editor ran" e2e_eventually 10 test -s "$E2E_TMP/args.txt"
e2e_check "one argument, the path with its blank" \
    test "$(cat "$E2E_TMP/args.txt" 2>/dev/null)" = "$(printf '1\n%s' "$dir/RIGON.INI")"
e2e_check "settings menu back after the editor" e2e_wait_for "bearbeiten"
e2e_keys Escape
e2e_check "main menu" e2e_wait_for "Feierabend"
e2e_keys Escape
e2e_check "rigon ends" e2e_exited 10

e2e_pass
