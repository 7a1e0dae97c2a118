#!/usr/bin/env bash
# The mouse wheel moves the text reader by one line and the selection bar of a menu by one
# item; a terminal resize redraws the whole screen, boxes included, also after the terminal was
# too small for a while.
source "$(dirname "$0")/lib.sh"

WHEEL_DOWN="1b 5b 3c 36 35 3b 32 30 3b 31 30 4d"  # ESC [ < 65 ; 20 ; 10 M
WHEEL_UP="1b 5b 3c 36 34 3b 32 30 3b 31 30 4d"    # ESC [ < 64 ; 20 ; 10 M

row_of() { e2e_capture | grep -nF -- "$1" | head -1 | cut -d: -f1; }
colour_row() { e2e_capture_colour | sed -n "${1}p"; }

wheel_scrolls_reader_by_a_line() {
    # The colour editor opens with its manual in the reader, whose head line counts the line at
    # the top ("Satz: 0001/0018"). One notch of the wheel is one line, as the cursor keys.
    # The colour editor reaches its manual through keys it stuffs at start, dropping keys that
    # came earlier; once the reader shows, both stuffed keys are taken.
    e2e_wait_for "Satz: 0001/" || return 1
    e2e_keys Down
    e2e_wait_for "Satz: 0002/" 3 || return 1
    e2e_bytes $WHEEL_DOWN
    e2e_wait_for "Satz: 0003/" 3 || return 1
    e2e_bytes $WHEEL_DOWN $WHEEL_DOWN
    e2e_wait_for "Satz: 0005/" 3 || return 1
    e2e_bytes $WHEEL_UP
    e2e_wait_for "Satz: 0004/" 3
}

# Polls (up to 5 s) until the command succeeds.
eventually() { e2e_eventually 5 "$@"; }

screen_is() { [ "$(e2e_capture)" = "$1" ]; }

resize_redraws_boxes() {
    e2e_keys Escape
    e2e_wait_for "Anleitung/Handbuch" || return 1
    local full
    e2e_wait_still || return 1
    full=$(e2e_capture)
    e2e_tmux resize-window -t main -x 100 -y 30
    e2e_wait_for "Hotkeyfarbe" || return 1
    e2e_tmux resize-window -t main -x 60 -y 20
    e2e_wait_for "80 x 25" || return 1
    e2e_tmux resize-window -t main -x 80 -y 25
    e2e_wait_gone "80 x 25" || return 1
    eventually screen_is "$full" || { echo "screen differs after the resize" >&2; e2e_capture >&2; return 1; }
}

row_differs() { [ "$(colour_row "$1")" != "$2" ]; }
row_is() { [ "$(colour_row "$1")" = "$2" ]; }

wheel_moves_menu_bar() {
    e2e_wait_for "ANLEITUNG LESEN" || return 1
    # The items are drawn before the bar: take the rows once the menu is complete.
    e2e_wait_still || return 1
    local first one first_before one_before
    first=$(row_of "ANLEITUNG LESEN")
    one=$(row_of "1« ")
    first_before=$(colour_row "$first")
    one_before=$(colour_row "$one")
    e2e_bytes $WHEEL_DOWN
    # The bar left the first item and stands on the next one.
    eventually row_differs "$one" "$one_before" || return 1
    row_differs "$first" "$first_before" || return 1
    e2e_bytes $WHEEL_UP
    eventually row_is "$first" "$first_before"
}

dir=$(e2e_sample_copy)
cp "$BIN_DIR/tintorax" "$BIN_DIR/tallimax" "$dir/"
e2e_start -d "$dir" -- ./tintorax
e2e_check "wheel scrolls the reader by a line" wheel_scrolls_reader_by_a_line
e2e_check "resize redraws the menu bar and boxes" resize_redraws_boxes
e2e_cleanup_session
e2e_start -d "$dir" -- ./tallimax /SE
e2e_check "wheel moves the menu bar" wheel_moves_menu_bar
e2e_pass
