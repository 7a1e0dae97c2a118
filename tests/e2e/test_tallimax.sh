#!/usr/bin/env bash
# tallimax in tmux on a copy of the sample catalog: every filter from its menu key gives the
# result the order-line rule gives for the sample, the previous result moves to the backup,
# "T" and "A" show files in the reader, "F" and Escape leave through the exit screen.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_sample_copy tallimax)
[ -d "$dir/TXT" ] || cp -r "$FIXTURES_DIR/filter/TXT" "$dir/TXT"

# The rule, written independently of the program: for every TXT\*.TXT in name order a head line
# (name + CHR$(240) to 80 columns), an empty line, the order lines the kind keeps, an empty line.
expected() {
    local kind=$1 f name
    for f in $(cd "$dir/TXT" && LC_ALL=C ls | LC_ALL=C grep -E '^[A-Z0-9_-]{1,8}\.TXT$'); do
        name=$f
        LC_ALL=C awk -v kind="$kind" -v name="$name" '
            BEGIN {
                head = name
                while (length(head) < 80) head = head sprintf("%c", 240)
                printf "%s\r\n\r\n", head
            }
            {
                sub(/\r$/, "")
                if ($0 !~ /^[0-9A-Z]/) next
                dm = index($0, "|DM") > 0; hd = index($0, "|HD") > 0
                keep = kind == 1 || (kind == 2 && !dm) || (kind == 3 && dm) || (kind == 4 && !dm && !hd) ||
                       (kind == 5 && hd)
                if (keep) printf "%s\r\n", $0
            }
            END { printf "\r\n" }' "$dir/TXT/$f"
    done
}

# Waits (up to 10 s) until a file has exactly the content of another.
wait_same() {
    local want=$1 file=$2
    e2e_eventually 10 cmp -s "$want" "$file" && return 0
    echo "--- $file differs from $want" >&2
    cmp "$want" "$file" >&2
    return 1
}

e2e_start -d "$dir" -- ./tallimax /SG
e2e_wait_for "FEIERABEND" || e2e_fail "no main menu"
e2e_check "heading" e2e_wait_for "BESTELLZEILEN AUSFILTERN AUS:" 1
e2e_check "identification text from KATALOG.VLX" e2e_wait_for "VLX-004-V18  KATALOG.EXE  Version 1.8E" 1

prev=""
for kind in 1 2 3 4 5; do
    expected "$kind" >"$E2E_TMP/want$kind"
    e2e_type "$kind"
    e2e_check "filter $kind gives the rule's result" wait_same "$E2E_TMP/want$kind" "$dir/TALLIMAX.TXT"
    if [ -n "$prev" ]; then
        e2e_check "filter $kind keeps the previous result as backup" wait_same "$E2E_TMP/want$prev" "$dir/TALLIMAX.BAK"
    fi
    e2e_check "menu back after filter $kind" e2e_wait_for "FEIERABEND"
    e2e_check "listing deleted after filter $kind" test ! -e "$dir/TALLIMAX.DIR"
    prev=$kind
done

e2e_type "T"
e2e_check "T shows the result in the reader" e2e_wait_for "Satz:"
first=$(ls "$dir/TXT" | LC_ALL=C sort | head -1)
e2e_check "the reader shows the result's first head line" e2e_wait_for "$first"
e2e_keys Escape
e2e_check "menu back after the reader" e2e_wait_for "FEIERABEND"
e2e_type "A"
e2e_check "A shows the manual" e2e_wait_for "WAS IST EINE BESTELLZEILE"
e2e_keys Escape
e2e_check "menu back after the manual" e2e_wait_for "FEIERABEND"

e2e_type "F"
e2e_check "F leaves through the exit screen" e2e_wait_for "A U F   W I E D E R S E H E N"
status=$(e2e_wait_exit 10) || e2e_fail "tallimax did not end after F"
e2e_check "exit status 0 after F" test "$status" = 0

e2e_tmux kill-session -t main
e2e_start -d "$dir" -- ./tallimax /SG
e2e_wait_for "FEIERABEND" || e2e_fail "no main menu at the second start"
e2e_keys Escape
e2e_check "Escape leaves through the exit screen" e2e_wait_for "A U F   W I E D E R S E H E N"
status=$(e2e_wait_exit 10) || e2e_fail "tallimax did not end after Escape"
e2e_check "exit status 0 after Escape" test "$status" = 0

e2e_pass
