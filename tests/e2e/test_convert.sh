#!/usr/bin/env bash
# Unattended conversion: "rigon disk0001.txt /SE" in a copy of the sample converts only
# DISK0001.TXT while its archive attribute is set, writes RIGON.DIR and RIGON.TAB, and ends
# after RETURN. A second run finds the attribute cleared and converts nothing. Without a
# terminal (plain mode) the end of input ends the run.
set -u
source "$(dirname "$0")/lib.sh"

dir=$(e2e_sample_copy rigon)
[ -e "$dir/KATALOG.VLX" ] || : >"$dir/KATALOG.VLX"  # the start-up only probes it
rm -rf "$dir/KAT"

run_conversion() {
    e2e_start -d "$dir" -- ./rigon disk0001.txt /SE
    e2e_wait_for "The run is finished...(Continue with RETURN)" 20 || e2e_fail "no end of the run"
    e2e_capture >"$E2E_TMP/screen"
    e2e_keys Enter
    status=$(e2e_wait_exit 10) || e2e_fail "rigon did not end after RETURN"
    e2e_cleanup_session
}

run_conversion
e2e_check "exit status 0" [ "$status" = 0 ]
e2e_check "source file shown" grep -qF "SOURCE FILE.." "$E2E_TMP/screen"
e2e_check "DISK0001.KAT written" [ -s "$dir/KAT/DISK0001.KAT" ]
others=$(find "$dir/KAT" -type f ! -name DISK0001.KAT | wc -l)
e2e_check "no other catalog file" [ "$others" = 0 ]
e2e_check "catalog file has no line ends" bash -c "! grep -q \$'\r' '$dir/KAT/DISK0001.KAT'"
e2e_check "record ends" bash -c "[ \$(tr -cd '\377' <'$dir/KAT/DISK0001.KAT' | wc -c) = \$(grep -c '' '$dir/TXT/DISK0001.TXT') ]"
e2e_check "RIGON.DIR lists DISK0001" grep -q '^DISK0001' "$dir/RIGON.DIR"
e2e_check "RIGON.TAB has one entry" [ "$(grep -c '^ (DISK' "$dir/RIGON.TAB")" = 1 ]
records=$(grep '^ (DISK0001' "$dir/RIGON.TAB" | cut -d: -f2 | tr -d ' ')
lines=$(grep -c '' "$dir/TXT/DISK0001.TXT")
e2e_check "records column = lines ($lines)" [ "$records" = "$lines" ]

cp "$dir/KAT/DISK0001.KAT" "$E2E_TMP/first.kat"
printf 'changed only in the catalog\377' >"$dir/KAT/DISK0001.KAT"
run_conversion
e2e_check "second run: exit status 0" [ "$status" = 0 ]
e2e_check "second run: catalog file untouched" grep -q 'changed only in the catalog' "$dir/KAT/DISK0001.KAT"
records=$(grep '^ (DISK0001' "$dir/RIGON.TAB" | cut -d: -f2 | tr -d ' ')
e2e_check "second run: 0 records" [ "$records" = 0 ]

# Plain mode: no terminal, no key; the end of input ends the run.
(cd "$dir" && timeout 20 ./rigon 'DISK000?.TXT' /SE </dev/null >/dev/null 2>&1)
e2e_check "plain mode: ended by the end of input" [ $? = 0 ]
e2e_check "plain mode: DISK0002.KAT written" [ -s "$dir/KAT/DISK0002.KAT" ]
e2e_check "plain mode: DISK0001 skipped (attribute clear)" grep -q 'changed only in the catalog' "$dir/KAT/DISK0001.KAT"

e2e_pass
