#!/usr/bin/env bash
# What the terminal shows after the programs' updates is what a full repaint of the same screen
# shows: tallimax's reader scrolled down and up, paged, with a box opened and closed over it,
# and rigon's menus and a form, under the terminfo entries whose codes differ (xterm-256color:
# erasing in colour and REP; tmux-256color: neither; linux: erasing in colour, 8 colours). A
# resize makes the programs paint the whole screen anew; any byte wrong in the updates before
# shows as a difference between the two panes.
set -u
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

# The pane as it looks: each cell's glyph with its attribute, a blank's with its background
# alone (a blank's foreground shows nowhere; tmux keeps none for cells it erased).
looks() {
    local text attrs r c ch a out
    mapfile -t text < <(e2e_capture)
    mapfile -t attrs < <(e2e_capture_colour | "$BIN_DIR/pane_attrs")
    for r in "${!attrs[@]}"; do
        read -ra a <<<"${attrs[r]}"
        out=""
        for ((c = 0; c < 80; c++)); do
            ch=${text[r]:c:1}
            if [ -z "$ch" ] || [ "$ch" = " " ]; then out+=" ${a[c]:0:1}."; else out+="$ch${a[c]}"; fi
        done
        printf '%s\n' "$out"
    done
}

# The pane after the updates, then after a full repaint (a resize and back); the same, or the
# two panes are printed.
same_after_repaint() {
    local before after
    e2e_wait_still || return 1
    before=$(looks)
    e2e_tmux resize-window -t main -x 81 -y 25
    e2e_wait_still || return 1
    e2e_tmux resize-window -t main -x 80 -y 25
    e2e_wait_still || return 1
    after=$(looks)
    [ "$before" = "$after" ] && return 0
    echo "--- after the updates, then after a full repaint:" >&2
    diff <(printf '%s\n' "$before") <(printf '%s\n' "$after") >&2
    return 1
}

dir=$(e2e_sample_copy tallimax rigon)
# Lines of words with umlauts, empty lines, runs of "-" and of blanks, frames of "═".
for i in $(seq 1 200); do
    case $((i % 6)) in
        0) printf '\r\n' ;;
        1) printf 'Q-%04d  Spiel ------------------------------|DM 12,80\r\n' "$i" ;;
        2) printf '\315%.0s' $(seq 1 78) && printf '\r\n' ;;
        *) printf 'Zeile %d mit W\224rtern         und L\201cken .\r\n' "$i" ;;
    esac
done >"$dir/TALLIMAX.ANL"

for term in xterm-256color tmux-256color linux; do
    echo "== $term: the reader"
    e2e_start -d "$dir" -t "$term" -- ./tallimax
    e2e_wait_for "ANLEITUNG LESEN" 10 || e2e_fail "no menu"
    e2e_type "A"
    e2e_wait_for "TALLIMAX.ANL" 10 || e2e_fail "no reader"
    e2e_keys End
    for _ in 1 2 3 4 5 6 7; do e2e_keys Down; done
    e2e_check "$term: scrolled down" same_after_repaint
    for _ in 1 2 3 4 5; do e2e_keys Up; done
    e2e_keys Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
    e2e_check "$term: scrolled up past the page" same_after_repaint
    e2e_keys NPage NPage Down NPage PPage Up
    e2e_check "$term: paged" same_after_repaint
    e2e_keys F4
    e2e_wait_for "?" 5
    e2e_check "$term: a box over the page" same_after_repaint
    e2e_keys Escape
    e2e_keys Down Down
    e2e_check "$term: the box closed, scrolled on" same_after_repaint
    e2e_cleanup_session

    echo "== $term: rigon's menus and a form"
    e2e_start -d "$dir" -t "$term" -- ./rigon /SG
    e2e_wait_for "Feierabend" 10 || e2e_fail "no main menu"
    e2e_type "P"
    e2e_wait_for "Allgemeine Angaben" 5
    e2e_check "$term: a menu over the main menu" same_after_repaint
    e2e_type "A"
    e2e_wait_for "ALLGEMEINE ANGABEN" 5
    e2e_keys Down Down
    e2e_type "abc"
    e2e_check "$term: a form being typed in" same_after_repaint
    e2e_keys Escape
    e2e_cleanup_session
done
e2e_pass
