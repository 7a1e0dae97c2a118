#!/usr/bin/env bash
# The colour editor in a real terminal: it loads the block of a copy of rigon, takes a typed
# level-1 frame colour (4Eh) and shadow side 0, saves into rigon and, typed as the second
# target, into tallimax; both files keep their length, and tallimax then draws its menu in the
# new colours and without shadows.
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tintorax_steps.sh"

ATTRS="$BIN_DIR/pane_attrs"
dir=$(e2e_sample_copy)
for p in tintorax rigon tallimax; do cp "$BIN_DIR/$p" "$dir/$p"; done
rigon_size=$(stat -c %s "$dir/rigon")
tallimax_size=$(stat -c %s "$dir/tallimax")

# Byte n (1-based) of the block in a program file, as a decimal number.
block_byte() {
    local off
    off=$(grep -obaF "TINTORAX" "$1" | head -1 | cut -d: -f1)
    od -An -tu1 -j $((off + $2 - 1)) -N1 "$1" | tr -d ' '
}

# True when the pane has a cell with attribute hex.
pane_has() { e2e_capture_colour | "$ATTRS" | tr ' ' '\n' | grep -q "^$1\$"; }

run_editor() {
    tintorax_start_and_load_rigon "$dir" || return 1
    # Level 1, frame colour, typed value 78 (4Eh).
    tintorax_set_level1_frame 78 || return 1
    # Shadow side: none.
    tintorax_set_shadow 0 "kein Schatten" || return 1
    # Save into rigon (the input line shows the last entry), then into tallimax.
    tintorax_save_offered || return 1
    e2e_keys s
    e2e_wait_for "RIGON  " || return 1
    e2e_keys End BSpace BSpace BSpace BSpace BSpace
    e2e_type "TALLIMAX"
    e2e_keys Enter
    tintorax_after_action "Speichern: Menüattribute" || return 1
    tintorax_quit
}

patched() {
    local f=$1
    [ "$(block_byte "$dir/$f" 17)" = 78 ] && [ "$(block_byte "$dir/$f" 51)" = 0 ] &&
        [ "$(block_byte "$dir/$f" 52)" = 1 ] && [ "$(block_byte "$dir/$f" 53)" = 128 ]
}

tallimax_shows_new_colours() {
    e2e_cleanup_session
    e2e_start -d "$dir" -- ./tallimax /SG
    e2e_wait_for "ANLEITUNG LESEN" 10 || return 1
    # The box colours follow the menu's text: wait for them and for the pane to settle.
    e2e_eventually 10 pane_has 4E || return 1
    e2e_wait_still || return 1
    e2e_capture_colour | "$ATTRS" | tr ' ' '\n' >"$E2E_TMP/cells"
    e2e_keys M-x
    e2e_wait_exit 10 >/dev/null
    [ "$(grep -c '^4E$' "$E2E_TMP/cells")" -ge 10 ] && [ "$(grep -c '^80$' "$E2E_TMP/cells")" = 0 ]
}

e2e_check "the editor loads, edits and saves" run_editor
e2e_check "rigon holds the new block" patched rigon
e2e_check "tallimax holds the new block" patched tallimax
e2e_check "both files keep their length" test "$(stat -c %s "$dir/rigon")/$(stat -c %s "$dir/tallimax")" = "$rigon_size/$tallimax_size"
e2e_check "the settings were written back" test "$(od -An -tu1 -N1 "$dir/TINTORAX.VLX" | tr -d ' ')" = 2
e2e_check "tallimax draws its menu in the new colours" tallimax_shows_new_colours
e2e_pass
