#!/usr/bin/env bash
# The whole set-up run from rigon's main menu on a copy of the sample: E, mode 1, RETURN after
# the conversion, the hand-over file, "J" to build the catalog on drive A: (a set of 360 KB
# disks from DEVICES.INI), RETURN for disk 1, "N" to the last question, then F to end.
set -u
source "$(dirname "$0")/lib.sh"

dir=$(e2e_sample_copy rigon)
[ -e "$dir/KATALOG.VLX" ] || printf 'old\377' >"$dir/KATALOG.VLX"
cp "$dir/KATALOG.VLX" "$E2E_TMP/old.vlx"
mkdir -p "$dir/disks/DISK01" "$dir/disks/DISK02"
printf 'A: = disks/DISK## 368640\r\n' >"$dir/DEVICES.INI"
sed -i '1s/.*/A:\r/' "$dir/RIGON.DAT"
for f in KATALOG.EXE KATALOG.ANL KATALOG.GUI KATALOG.MEN KATALOG.PIC; do printf 'file %s\r\n' $f >"$dir/$f"; done
rm -rf "$dir/KAT"

e2e_start -d "$dir" -- "$dir/rigon" /SG
e2e_check "main menu" e2e_wait_for "Feierabend"
e2e_type "E"
e2e_check "conversion menu" e2e_wait_for "ABBRUCH DER EINRICHTUNG"
e2e_type "1"
e2e_check "conversion ends" e2e_wait_for "Der Durchlauf ist fertig...(Weiter mit RETURN)" 20
e2e_keys Enter
e2e_check "first question" e2e_wait_for "Den Katalog im Laufwerk [A:\\] anlegen ?"
e2e_type "J"
e2e_check "disk 1 asked for" e2e_wait_for "Bitte die  1. Diskette ins Laufwerk (A:) einlegen !!! (RETURN=START)"
e2e_keys Enter
e2e_check "last question" e2e_wait_for "Soll KATALOG.EXE gleich aufgerufen werden ?" 20
e2e_type "N"
e2e_check "back in the main menu" e2e_wait_for "Feierabend"
e2e_type "F"
status=$(e2e_wait_exit 10)
e2e_check "ends with status 0" test "$status" = 0

disk="$dir/disks/DISK01"
e2e_check "catalog files converted" test -s "$dir/KAT/DISK0001.KAT"
e2e_check "previous hand-over file kept as KATALOG.BAK" cmp -s "$dir/KATALOG.BAK" "$E2E_TMP/old.vlx"
e2e_check "new hand-over file begins with the banner" \
    bash -c "head -c 14 '$dir/KATALOG.VLX' | tail -c 11 | grep -q 'VLX-004-V18'"
e2e_check "banner holds the year" grep -aq "$(date +%Y)" "$dir/KATALOG.VLX"
e2e_check "hand-over file on disk 1" test -s "$disk/KATALOG.VLX"
e2e_check "disk count 1 in its last field" \
    test "$(tail -c 2 "$disk/KATALOG.VLX" | od -An -tu1 | tr -s ' ')" = " 1 255"
e2e_check "catalog program copied" test -s "$disk/KATALOG.EXE"
e2e_check "catalog files copied" test -s "$disk/KAT/DISK0001.KAT"
e2e_check "disk 1 labelled" grep -q '^PDKAT-01$' "$disk/.doslabel"
e2e_check "nothing on disk 2" test -z "$(ls -A "$dir/disks/DISK02")"
e2e_pass
