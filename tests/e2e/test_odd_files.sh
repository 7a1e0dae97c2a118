#!/usr/bin/env bash
# Files that are not what they seem, and files earlier runs left behind. A FIFO or a link to
# /dev/zero among the description files, and a FIFO KATALOG.END, end each run within seconds
# with a message naming the file (each run under a time limit, so that a hang fails the check).
# At start the programs remove their own leftover temporary files, and nothing else.
set -u
source "$(dirname "$0")/lib.sh"

not_read="IST KEINE GEWÖHNLICHE DATEI"

# --- the conversion meets a FIFO
dir=$(e2e_sample_copy rigon tallimax)
mkfifo "$dir/TXT/DISK0009.TXT"
out=$(cd "$dir" && printf '\033\r' | timeout 20 ./rigon 'DISK*' /SG 2>&1)
e2e_check "the conversion ends on a FIFO" test $? -ne 124
e2e_check "and names it" grep -q 'TXT\\DISK0009.TXT' <<<"$out"
e2e_check "as no regular file" grep -q "$not_read" <<<"$out"
e2e_check "the other files are converted" test -s "$dir/KAT/DISK0001.KAT"

# --- the filter meets /dev/zero behind a link
rm "$dir/TXT/DISK0009.TXT"
ln -s /dev/zero "$dir/TXT/DISK0009.TXT"
out=$(cd "$dir" && printf '1\033' | timeout 20 ./tallimax /SG 2>&1)
e2e_check "the filter ends on /dev/zero" test $? -ne 124
e2e_check "and names it" grep -q "$not_read" <<<"$out"
e2e_check "the result holds the other files" grep -q "DISK0001.TXT" "$dir/TALLIMAX.TXT"

# --- a FIFO KATALOG.END at leaving
rm -f "$dir/KATALOG.END"
mkfifo "$dir/KATALOG.END"
out=$(cd "$dir" && printf 'F' | timeout 20 ./rigon /SG 2>&1)
e2e_check "rigon leaves past a FIFO KATALOG.END" test $? -ne 124
e2e_check "and says why it shows no end text" grep -q "KATALOG.END $not_read" <<<"$out"
rm -f "$dir/KATALOG.END"

# --- leftovers of earlier runs: this program's own go, nothing else does
dir=$(e2e_sample_copy rigon tallimax)
mkdir -p "$dir/KAT"
mine=("KAT/.DISK0157.KAT.rigon-a1B2c3" ".RIGON.DAT.rigon-Zz9Yy8" "TXT/.dosattr.rigon-Q1w2E3")
theirs=(".TALLIMAX.TXT.tallimax-a1B2c3" ".profile.backup" "KAT/.DISK0158.KAT.rigon-toolong7")
for f in "${mine[@]}" "${theirs[@]}" TALLIMAX.DIR 'TALLIMAX.$$$'; do printf 'half\r\n' >"$dir/$f"; done
(cd "$dir" && printf '\033' | timeout 20 ./rigon /SG >/dev/null 2>&1)
for f in "${mine[@]}"; do e2e_check "rigon removed its $f" test ! -e "$dir/$f"; done
for f in "${theirs[@]}" TALLIMAX.DIR; do e2e_check "rigon kept $f" test -e "$dir/$f"; done
(cd "$dir" && printf 'F' | timeout 20 ./tallimax /SG >/dev/null 2>&1)
for f in TALLIMAX.DIR 'TALLIMAX.$$$' ".TALLIMAX.TXT.tallimax-a1B2c3"; do
    e2e_check "tallimax removed $f" test ! -e "$dir/$f"
done
e2e_check "tallimax kept .profile.backup" test -e "$dir/.profile.backup"

# --- an edited copy left in the temporary folder is named at the next start, and kept
tmp=$(mktemp -d "$E2E_TMP/tmp.XXXXXX")
mkdir "$tmp/rigon-edit-AbC123"
printf '%s' "$(cd "$dir" && pwd -P)/RIGON.INI" >"$tmp/rigon-edit-AbC123/.origin"
printf 'halb bearbeitet\r\n' >"$tmp/rigon-edit-AbC123/RIGON.INI"
e2e_start -d "$dir" -e TMPDIR="$tmp" -- "$dir/rigon" /SG
e2e_check "the copy is named at the start" e2e_wait_for "$tmp/rigon-edit-AbC123/RIGON.INI"
e2e_keys Escape
e2e_check "then the main menu" e2e_wait_for "Feierabend"
e2e_type "F"
e2e_exited 10
e2e_check "the copy is kept" test -s "$tmp/rigon-edit-AbC123/RIGON.INI"
e2e_pass
