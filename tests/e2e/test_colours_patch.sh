#!/usr/bin/env bash
# The colour block patched in a program's file on disk takes effect at the program's next
# start: a copy of the program with shadow side 0 and a level-1 frame colour of 4Eh (yellow on
# red) draws its menu boxes in that colour and without shadows, where the delivered copy draws
# shadows (attribute 80h) and no 4Eh cell.
set -u
source "$(dirname "$0")/lib.sh"

ATTRS="$BIN_DIR/pane_attrs"

# Copies the program into a fresh sample copy (a copy, not a link: it gets patched). Prints
# the directory.
program_copy() {
    local dir
    dir=$(e2e_sample_copy)
    cp "$BIN_DIR/$1" "$dir/$1"
    printf '%s\n' "$dir"
}

# Byte offset (0-based) of the block's marker in a file; exactly one must be there.
marker_offset() {
    local hits
    hits=$(grep -obaF "TINTORAX" "$1" | cut -d: -f1)
    [ "$(printf '%s\n' "$hits" | grep -c .)" = 1 ] || return 1
    printf '%s\n' "$hits"
}

# Writes one byte (decimal value) at 1-based position pos of the block.
patch_byte() {
    local file=$1 pos=$2 value=$3 off
    off=$(marker_offset "$file") || return 1
    printf "\\x$(printf %02x "$value")" | dd of="$file" bs=1 seek=$((off + pos - 1)) conv=notrunc status=none
}

# Number of cells of the pane with attribute hex.
cells_with() { "$ATTRS" | tr ' ' '\n' | grep -c "^$1\$"; }

# True when the pane has at least one cell with attribute hex.
pane_has() { [ "$(e2e_capture_colour | cells_with "$1")" -gt 0 ]; }

# Starts the program, waits for its menu (text) and for cells of attribute hex (the box being
# drawn after its text), and for the pane to settle; keeps the pane in $E2E_TMP/pane.
menu_attrs() {
    local program=$1 dir=$2 text=$3 drawn=$4
    e2e_cleanup_session
    e2e_start -d "$dir" -- "./$program" /SG
    e2e_wait_for "$text" 10 || return 1
    e2e_eventually 10 pane_has "$drawn" || { echo "$program: no $drawn cells" >&2; return 1; }
    e2e_wait_still || return 1
    e2e_capture_colour >"$E2E_TMP/pane"
    e2e_keys M-x
    e2e_wait_exit 10 >/dev/null
}

check_program() {
    local program=$1 text=$2 dir size_before
    dir=$(program_copy "$program")
    menu_attrs "$program" "$dir" "$text" 80 || return 1
    local shadows delivered_4e
    shadows=$(cells_with 80 <"$E2E_TMP/pane")
    delivered_4e=$(cells_with 4E <"$E2E_TMP/pane")
    [ "$shadows" -gt 0 ] || { echo "$program: no shadow cells in the delivered colours" >&2; return 1; }
    [ "$delivered_4e" = 0 ] || { echo "$program: 4E cells before patching" >&2; return 1; }

    size_before=$(stat -c %s "$dir/$program")
    patch_byte "$dir/$program" 51 0 && patch_byte "$dir/$program" 17 78 || return 1
    [ "$(stat -c %s "$dir/$program")" = "$size_before" ] || return 1
    menu_attrs "$program" "$dir" "$text" 4E || return 1
    local frame_cells
    frame_cells=$(cells_with 4E <"$E2E_TMP/pane")
    shadows=$(cells_with 80 <"$E2E_TMP/pane")
    [ "$frame_cells" -ge 10 ] || { echo "$program: $frame_cells cells in the patched frame colour" >&2; return 1; }
    [ "$shadows" = 0 ] || { echo "$program: $shadows shadow cells despite side 0" >&2; return 1; }
}

e2e_check "each program holds the marker once" bash -c "
    for p in rigon tallimax tintorax; do
        [ \$(grep -obaF TINTORAX '$BIN_DIR'/\$p | wc -l) = 1 ] || exit 1
    done"
e2e_check "patched tallimax draws its menu in the patched colours" check_program tallimax "ANLEITUNG LESEN"
e2e_check "patched rigon draws its main menu in the patched colours" check_program rigon "Feierabend"
e2e_pass
