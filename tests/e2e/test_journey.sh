#!/usr/bin/env bash
# A vendor's first day, as a user would go through it: make install into a scratch root, a new
# catalog from rigon-newcat with floppy images and a file printer in DEVICES.INI; in rigon the
# settings are edited in forms (short name, title, a price-list name, a price typed with its
# point), the target drive set to A:, RIGON.INI changed in the external editor and the set-up
# run made onto two disks; tallimax runs filters 1-5 and prints the result; tintorax patches
# the catalog's copy of rigon, which then starts in the new colours; last the information
# arguments and the manual pages of the installed set.
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tintorax_steps.sh"
export LC_ALL=C.UTF-8

src=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${BIN_DIR:?BIN_DIR not set}/.." && pwd)
root="$E2E_TMP/inst/usr"
cat="$E2E_TMP/cat"
disks="$E2E_TMP/disks"
printer="$E2E_TMP/printer.txt"
floppy=1
for tool in mtools mlabel mdir mtype fsck.fat; do
    command -v "$tool" >/dev/null || floppy=0
done
[ "$floppy" = 1 ] || echo "SKIP floppy part of the journey: mtools or fsck.fat missing"

# --- 1. install, new catalog ----------------------------------------------------------------
make -s -C "$src" install BUILD="$build" DESTDIR="$E2E_TMP/inst" PREFIX=/usr >"$E2E_TMP/install.log" 2>&1 ||
    { cat "$E2E_TMP/install.log" >&2; e2e_fail "make install"; }
"$root/bin/rigon-newcat" "$cat" >/dev/null || e2e_fail "rigon-newcat"
e2e_check "new catalog holds the programs and the descriptions" \
    test -x "$cat/rigon" -a -x "$cat/tallimax" -a -x "$cat/tintorax" -a -s "$cat/TXT/DISK0001.TXT"

# --- 2. devices, editor, files for two disks ------------------------------------------------
mkdir -p "$disks"
printf '; devices of the journey\r\nA: = image:%s/KATALOG##.IMG 360\r\nLPT1: = %s\r\n' "$disks" "$printer" \
    >"$cat/DEVICES.INI"
editor="$E2E_TMP/editor.sh"
printf '#!/bin/sh\nprintf "; edited on the journey\\n" >>"$1"\n' >"$editor"
chmod +x "$editor"
# Two programs of about 200 KB each do not fit on one 360 KB disk together.
mkdir -p "$cat/PRG"
head -c 200000 /dev/zero | tr '\0' 'P' >"$cat/PRG/INSTALL.EXE"
head -c 200000 /dev/zero | tr '\0' 'L' >"$cat/PRG/LUMINOSA.EXE"
cp "$cat/KATALOG.VLX" "$E2E_TMP/old.vlx"

# Ends the session and waits until its tmux server is gone, so that the next one starts afresh.
next_session() {
    e2e_cleanup_session
    e2e_eventually 10 bash -c "! tmux -L '$E2E_SOCKET' has-session 2>/dev/null"
}

# Empties the field at the cursor (End, then Backspace over its width) and types text.
retype() {
    e2e_keys End
    local i
    for ((i = 0; i < 30; i++)); do e2e_keys BSpace; done
    e2e_type "$1"
}

# --- 3. rigon: forms, drive, editor, set-up run ---------------------------------------------
rigon_session() {
    e2e_start -d "$cat" -e VISUAL="$editor" -e EDITOR="$editor" -- ./rigon /SG
    e2e_wait_for "Feierabend" 10 || return 1
    e2e_type P
    e2e_wait_for "Allgemeine Angaben" || return 1
    e2e_type A
    e2e_wait_for "ALLGEMEINE ANGABEN" || return 1
    e2e_keys Down
    retype JOURN
    local i
    for ((i = 0; i < 8; i++)); do e2e_keys Down; done
    retype "REISE-KATALOG"
    e2e_wait_for "REISE-KATALOG" || return 1
    e2e_keys Enter
    e2e_wait_for "Namen der Preislisten" || return 1
    e2e_type D
    e2e_wait_for "NAMEN DER PREISLISTEN" || return 1
    e2e_keys Down Down Down
    e2e_type "Sammler"
    e2e_keys Enter
    e2e_wait_for "Preise einer Preisliste" || return 1
    e2e_type P
    e2e_wait_for "3-> Sammler" || return 1
    e2e_type 0
    e2e_wait_for "NORMALPREISE" || return 1
    retype "3.50"
    e2e_wait_for "1 Stück =  3.50 DM" || return 1
    e2e_keys Enter
    e2e_wait_for "3-> Sammler" || return 1
    e2e_keys Escape
    e2e_wait_for "Diskettenfarben" || return 1
    # RIGON.INI in the external editor; LOAD, TEST and SAVE follow.
    e2e_type M
    e2e_eventually 10 grep -q "edited on the journey" "$cat/RIGON.INI" || return 1
    e2e_wait_for "Diskettenfarben" || return 1
    e2e_keys Escape
    e2e_wait_for "Feierabend" || return 1
    e2e_type O
    e2e_wait_for "Katalog-Laufwerk" || return 1
    e2e_type A
    e2e_wait_for "Katalog-Laufwerk (A-D)  A:" || return 1
    e2e_keys Enter
    e2e_wait_for "Feierabend" || return 1
    e2e_type E
    e2e_wait_for "ABBRUCH DER EINRICHTUNG" || return 1
    e2e_type 2
    e2e_wait_for "Der Durchlauf ist fertig...(Weiter mit RETURN)" 30 || return 1
    e2e_keys Enter
    e2e_wait_for "Den Katalog im Laufwerk [A:\\] anlegen ?" || return 1
    if [ "$floppy" = 1 ]; then
        e2e_type J
        e2e_wait_for "Bitte die  1. Diskette ins Laufwerk (A:) einlegen" || return 1
        e2e_keys Enter
        e2e_wait_for "Bitte die  2. Diskette ins Laufwerk (A:) einlegen" 30 || return 1
        e2e_keys Enter
        e2e_wait_for "ACHTUNG - ACHTUNG - ACHTUNG" 30 || return 1
        e2e_keys Enter
    else
        e2e_type N
    fi
    e2e_wait_for "Soll KATALOG.EXE gleich aufgerufen werden ?" 30 || return 1
    e2e_type N
    e2e_wait_for "Feierabend" || return 1
    e2e_type F
    [ "$(e2e_wait_exit 10)" = 0 ]
}

# Line n of a CP437 text file without its CR.
line_of() { sed -n "$2{s/\r\$//;p}" "$1"; }

settings_saved() {
    [ "$(line_of "$cat/RIGON.DAT" 1)" = "A:" ] && grep -aqx $'JOURN\r' "$cat/RIGON.DAT" &&
        grep -aqx $'REISE-KATALOG\r' "$cat/RIGON.DAT" && grep -aqx $'Sammler\r' "$cat/RIGON.DAT" &&
        grep -aqx $' 3.50\r' "$cat/RIGON.DAT"
}

handover_rewritten() {
    cmp -s "$cat/KATALOG.BAK" "$E2E_TMP/old.vlx" && ! cmp -s "$cat/KATALOG.VLX" "$E2E_TMP/old.vlx" &&
        grep -aq "REISE-KATALOG" "$cat/KATALOG.VLX"
}

# The files of the images, as paths relative to the root (KAT/DISK0001.KAT), sorted.
image_files() {
    local img
    for img in "$disks"/KATALOG*.IMG; do
        mdir -/ -b -i "$img" :: | sed -e 's|^::/||' -e '/\/$/d'
    done | grep -v '/\.\.\?$' | sort
}

# The catalog's copy list as it stands: the fixed files that exist and the menus' KAT files.
expected_files() {
    local f
    for f in KATALOG.EXE KATALOG.VLX KATALOG.ANL KATALOG.GUI KATALOG.HIL KATALOG.HEL KATALOG.MEN \
        KATALOG.PIC KATALOG.END PRG/INSTALL.EXE PRG/LUMINOSA.EXE PCX/START.PCX; do
        [ -e "$cat/$f" ] && echo "$f"
    done
    (cd "$cat" && ls KAT/*.KAT)
}

images_labelled() {
    [ "$(mlabel -s -i "$disks/KATALOG01.IMG" :: | xargs)" = "Volume label is JOURN-01" ] &&
        [ "$(mlabel -s -i "$disks/KATALOG02.IMG" :: | xargs)" = "Volume label is JOURN-02" ] &&
        [ ! -e "$disks/KATALOG03.IMG" ]
}

images_clean() { fsck.fat -n "$disks/KATALOG01.IMG" >/dev/null && fsck.fat -n "$disks/KATALOG02.IMG" >/dev/null; }

copy_list_on_images() {
    diff <(image_files | tr 'a-z' 'A-Z') <(expected_files | sort | tr 'a-z' 'A-Z') >&2 || return 1
    # Every copy is the catalog's file (the hand-over file apart from its last field).
    local f img
    for f in $(expected_files); do
        [ "$f" = KATALOG.VLX ] && continue
        for img in "$disks"/KATALOG*.IMG; do
            mtype -i "$img" "::$f" >"$E2E_TMP/copy" 2>/dev/null && break
        done
        cmp -s "$E2E_TMP/copy" "$cat/$f" || { echo "$f differs" >&2; return 1; }
    done
}

disk_count_recorded() {
    mtype -i "$disks/KATALOG01.IMG" ::KATALOG.VLX >"$E2E_TMP/disk.vlx" || return 1
    [ "$(tail -c 2 "$E2E_TMP/disk.vlx" | od -An -tu1 | tr -s ' ')" = " 2 255" ] &&
        cmp -s <(head -c -2 "$E2E_TMP/disk.vlx") <(head -c -2 "$cat/KATALOG.VLX")
}

e2e_check "rigon: forms, drive, editor and set-up run" rigon_session
e2e_check "RIGON.DAT holds the new values" settings_saved
e2e_check "RIGON.INI kept the editor's line, old one as RIGON.OLD" \
    bash -c "grep -q 'edited on the journey' '$cat/RIGON.INI' && test -s '$cat/RIGON.OLD'"
e2e_check "KATALOG.VLX rewritten, KATALOG.BAK kept" handover_rewritten
e2e_check "catalog files converted" test -s "$cat/KAT/DISK0001.KAT"
if [ "$floppy" = 1 ]; then
    e2e_check "two images labelled JOURN-01 and JOURN-02" images_labelled
    e2e_check "fsck.fat finds the images clean" images_clean
    e2e_check "the images hold the copy list" copy_list_on_images
    e2e_check "disk 1's KATALOG.VLX ends with the disk count and 255" disk_count_recorded
fi
next_session

# --- 4. tallimax: filters 1-5, result, print ------------------------------------------------
order_lines() { tr -d '\r' <"$cat/TXT/$1" | LC_ALL=C grep -a '^[0-9A-Z]'; }
# Order lines of every description file picked by filter n.
expected_lines() {
    local f
    for f in $(cd "$cat/TXT" && ls *.TXT); do order_lines "$f"; done | case $1 in
        1) cat ;;
        2) LC_ALL=C grep -avF '|DM' ;;
        3) LC_ALL=C grep -aF '|DM' ;;
        4) LC_ALL=C grep -avF -e '|DM' -e '|HD' ;;
        5) LC_ALL=C grep -aF '|HD' ;;
    esac
}
# The order lines of the result: neither a head line (≡ is byte 240) nor empty.
result_lines() { tr -d '\r' <"$cat/TALLIMAX.TXT" | LC_ALL=C grep -av -e $'\xf0' -e '^$'; }
result_is() { [ "$(result_lines 2>/dev/null)" = "$(expected_lines "$1")" ]; }

tallimax_session() {
    e2e_start -d "$cat" -- ./tallimax /SG
    e2e_wait_for "FEIERABEND" 10 || return 1
    local n
    for n in 1 2 3 4 5; do
        e2e_type "$n"
        e2e_eventually 20 result_is "$n" || { echo "filter $n" >&2; return 1; }
        e2e_wait_for "FEIERABEND" 20 || return 1
    done
    e2e_type T
    e2e_wait_for "NEUES ERGEBNIS: TALLIMAX.TXT" || return 1
    e2e_keys F4
    e2e_wait_for "ZEILEN AUSGEBEN ?" || return 1
    e2e_type J
    e2e_eventually 20 bash -c "test \"\$(tail -c 1 '$printer' 2>/dev/null | od -An -tu1 | tr -d ' ')\" = 12" || return 1
    e2e_wait_gone "ZEILEN AUSGEBEN ?" || return 1
    e2e_keys Escape
    e2e_wait_for "FEIERABEND" || return 1
    e2e_type F
    [ "$(e2e_wait_exit 10)" = 0 ]
}

printed_as_result() {
    # Every line of the result padded to 80 columns with CR LF, its marks "|", "⌐" and "¬" as
    # blanks (as printed lines are), then one form feed.
    local expected
    expected=$(tr -d '\r' <"$cat/TALLIMAX.TXT" | tr '|\251\252' '   ' | awk '{ printf "%-80s\r\n", $0 }'; printf '\f')
    [ "$(cat "$printer")" = "$expected" ]
}

e2e_check "tallimax: filters 1-5, result shown and printed" tallimax_session
e2e_check "the previous result kept as TALLIMAX.BAK" test -s "$cat/TALLIMAX.BAK"
e2e_check "printout: result lines padded to 80, final form feed" printed_as_result
next_session

# --- 5. tintorax patches the catalog's rigon ------------------------------------------------
tintorax_session() {
    tintorax_start_and_load_rigon "$cat" || return 1
    # Level 1, frame colour 30 (1Eh), typed.
    tintorax_set_level1_frame 30 || return 1
    # Shadow on the left below.
    tintorax_set_shadow 3 "links unten" || return 1
    tintorax_save_offered || return 1
    tintorax_quit
}

# Attribute (two hex digits) of the cell at row, column (from 1) of the capture.
cell() { sed -n "$1p" "$E2E_TMP/cells" | awk -v c="$2" '{ print $c }'; }

rigon_in_new_colours() {
    next_session
    e2e_start -d "$cat" -- ./rigon /SG
    e2e_wait_for "Feierabend" 10 || return 1
    e2e_capture_colour | "$BIN_DIR/pane_attrs" >"$E2E_TMP/cells"
    e2e_keys M-x
    e2e_wait_exit 10 >/dev/null
    # The main menu's frame (row 3 from column 3) in 1Eh, its shadow now on the left (column 2)
    # and below, none on the right.
    [ "$(cell 3 3)" = 1E ] && [ "$(cell 3 30)" = 1E ] && [ "$(cell 5 2)" = 80 ] &&
        [ "$(cell 5 31)" != 80 ] && [ "$(cell 10 10)" = 80 ]
}

e2e_check "tintorax: load the catalog's rigon, change colour and shadow, save" tintorax_session
e2e_check "installed rigon untouched" bash -c "cmp -s '$root/bin/rigon' '$build/bin/rigon'"
e2e_check "rigon starts in the new colours" rigon_in_new_colours
next_session

# --- 6. information arguments and manual pages ----------------------------------------------
information() {
    local p
    for p in rigon tallimax tintorax rigon-newcat; do
        [ "$("$root/bin/$p" --version </dev/null)" = "$p 1.0.0" ] || return 1
        "$root/bin/$p" --help </dev/null | grep -q "^usage: $p " || return 1
    done
}

manual_pages() {
    local p
    for p in rigon tallimax tintorax rigon-newcat; do
        [ -z "$(MANWIDTH=80 man --warnings -l "$root/share/man/man1/$p.1" 2>&1 >/dev/null)" ] || return 1
        MANWIDTH=80 man -l "$root/share/man/man1/$p.1" 2>/dev/null | grep -q "^NAME" || return 1
    done
}

e2e_check "--help and --version of each program" information
if command -v man >/dev/null; then
    e2e_check "man -l renders each installed page" manual_pages
else
    echo "SKIP manual pages: man missing"
fi
e2e_pass
