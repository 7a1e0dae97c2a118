#!/usr/bin/env bash
# The screen kit on a real terminal: kitdemo in tmux at 80x25 under TERM=tmux-256color and
# TERM=screen (glyphs, colours with a bright background, keys as the terminal sends them, a
# lone Escape, the too-small message and resize), monochrome with NO_COLOR, and plain mode.
set -u
source "$(dirname "$0")/lib.sh"
demo="${BIN_DIR:?}/kitdemo"

key_line() { e2e_capture | sed -n 18p; }

# Sends a tmux key and waits for its hex form on the key line.
check_key() {
    local tmux_key=$1 hex=$2
    e2e_keys "$tmux_key"
    e2e_check "key $tmux_key is $hex" e2e_wait_for "KEY $hex LAST" 5
}

for term in tmux-256color screen; do
    echo "== TERM=$term"
    e2e_start -t "$term" -- "$demo"
    e2e_check "starts" e2e_wait_for "KITDEMO" 10
    e2e_check "arrow and other glyphs" e2e_wait_for "KITDEMO ► ◄ ↕ ☺ ♥ ⌂ ░▒▓ äöüß" 1
    e2e_check "double frame" e2e_wait_for "╔════════════════════════════╗" 1
    colours=$(e2e_capture_colour)
    # Red on bright yellow: foreground 31, background 103 (DOS 4 and 14, red and blue swapped).
    e2e_check "bright background" grep -qF $'\e[31m\e[103m BRIGHT BG' <<<"$colours"
    e2e_check "bright white on blue" grep -qF $'\e[97m\e[44m BLUE' <<<"$colours"
    e2e_check "black on red" grep -qF $'\e[30m\e[41m RED' <<<"$colours"
    check_key F1 "00 3B"
    check_key S-F1 "00 54"
    check_key C-NPage "00 76"
    check_key C-PPage "00 84"
    check_key NPage "00 51"
    check_key Home "00 47"
    check_key End "00 4F"
    check_key IC "00 52"
    check_key DC "00 53"
    check_key Up "00 48"
    check_key Left "00 4B"
    check_key BTab "00 0F"
    check_key Tab "09"
    check_key F10 "00 44"
    check_key M-x "00 2D"
    # Ctrl-PgDn as raw bytes, whatever tmux would make of the key name.
    e2e_bytes 1b 5b 36 3b 35 7e
    e2e_check "raw ESC [ 6 ; 5 ~" e2e_wait_for "KEY 00 76 LAST 118" 5
    e2e_type "ä"
    e2e_check "typed ä is CP437 132" e2e_wait_for "KEY 84 LAST 132" 5
    e2e_keys Enter
    e2e_check "Enter" e2e_wait_for "KEY 0D LAST 13" 5
    # A lone Escape is a key of its own (the escape delay is 25 ms), not the start of a sequence.
    e2e_keys Escape
    e2e_check "a lone Escape ends the demo" e2e_exited 5
    e2e_check "exit status 0" test "$(cat "$E2E_STATUS_FILE" 2>/dev/null)" = 0
    e2e_check "after-exit line stays visible" e2e_wait_for_all "KITDEMO ENDED ►" 3
    e2e_cleanup_session
done

echo "== Ctrl-C is Ctrl-Break"
e2e_start -- "$demo"
e2e_wait_for "KITDEMO" 10
e2e_keys C-c
e2e_check "Ctrl-C ends the demo as Ctrl-Break" e2e_exited 5
e2e_cleanup_session

echo "== mouse"
e2e_start -- "$demo"
e2e_wait_for "KITDEMO" 10
# SGR mouse report of a left press at column 10, row 5 (tmux passes the bytes on).
e2e_bytes 1b 5b 3c 30 3b 31 30 3b 35 4d 1b 5b 3c 30 3b 31 30 3b 35 6d
e2e_check "left click with its cell" e2e_wait_for "CLICK 5 10" 5
e2e_bytes 1b 5b 3c 32 3b 33 3b 34 4d
e2e_check "right button" e2e_wait_for "RIGHT CLICK" 5
e2e_bytes 1b 5b 3c 30 3b 33 3b 32 35 4d
e2e_check "click on the [ESC] button ends the demo" e2e_exited 5
e2e_cleanup_session

echo "== field editor"
e2e_start -- "$demo"
e2e_wait_for "KITDEMO" 10
e2e_keys F3
e2e_check "form shown" e2e_wait_for "12.50" 5
e2e_keys End; e2e_type "de"; e2e_keys Home IC; e2e_type "x"; e2e_keys IC Down; e2e_type "0725"; e2e_keys Enter
e2e_check "edited in the terminal" e2e_wait_for "FORM [XabcDE    ] [07.25] 13" 5
e2e_keys Escape
e2e_exited 5
e2e_cleanup_session

echo "== child process"
e2e_start -- "$demo"
e2e_wait_for "KITDEMO" 10
e2e_keys F2
e2e_check "child sees the normal terminal" e2e_wait_for "CHILD SHELL" 5
e2e_check "kit screen gone meanwhile" e2e_wait_gone "KITDEMO" 2
e2e_type "ok"
e2e_keys Enter
e2e_check "screen drawn again after the child" e2e_wait_for "CHILD ENDED 0" 5
e2e_check "whole screen back" e2e_wait_for "KITDEMO ► ◄" 1
e2e_keys Escape
e2e_exited 5
e2e_cleanup_session

echo "== too small, then enlarged"
e2e_start -s 60x20 -- "$demo"
e2e_check "too-small message" e2e_wait_for "Window too small" 10
# Keys typed while the notice hides the screen do nothing: not even Escape ends the demo.
e2e_type "q"
e2e_keys Escape
sleep 0.5
e2e_tmux resize-window -t main -x 80 -y 25
e2e_check "redrawn after the resize" e2e_wait_for "KITDEMO ►" 5
e2e_check "message gone" e2e_wait_gone "Window too small" 2
e2e_check "keys behind the notice did nothing" e2e_shows_not "KEY 71"
e2e_keys Escape
e2e_exited 5
e2e_cleanup_session

echo "== monochrome"
e2e_start -e NO_COLOR=1 -- "$demo"
e2e_check "reports mono" e2e_wait_for "MONO" 10
mono=$(e2e_capture_colour)
e2e_check "no colour codes" bash -c '! grep -qE $'"'"'\e\[(3[0-7]|4[0-7]|9[0-7]|10[0-7])m'"'"' <<<"$1"' _ "$mono"
e2e_check "reverse video for black on grey" grep -qF $'\e[7m║ MONO' <<<"$mono"
e2e_keys Escape
e2e_exited 5
e2e_cleanup_session

echo "== 50 rows"
e2e_start -s 80x50 -- "$demo"
e2e_wait_for "KITDEMO" 10
e2e_check "starts with the terminal's 50 rows" e2e_wait_for "ROWS 50" 2
e2e_keys Escape
e2e_cleanup_session

echo "== ended by a signal"
# A program killed from outside gives the terminal back: mouse reporting and full-screen mode end.
for sig in TERM HUP; do
    e2e_start -- "$demo"
    e2e_wait_for "KITDEMO" 10
    flags() { e2e_tmux display -p -t "$E2E_TARGET" '#{mouse_any_flag}#{mouse_sgr_flag}#{alternate_on}'; }
    e2e_check "$sig: mouse reporting and full screen on" test "$(flags)" = 111
    pid=$(pgrep -P "$(e2e_tmux display -p -t "$E2E_TARGET" '#{pane_pid}')" -x kitdemo)
    kill -"$sig" "$pid"
    e2e_check "$sig: ends" e2e_exited 5
    e2e_check "$sig: mouse reporting and full screen off" test "$(flags)" = 000
    e2e_cleanup_session
done

echo "== plain mode"
out=$(printf 'a\xc3\xa4\x1b[A\x1b' | "$demo" 2>&1)
e2e_check "plain: screen as lines" grep -qF "KITDEMO ► ◄ ↕" <<<"$out"
e2e_check "plain: bytes as keys" grep -qF "KEY 84 LAST 132" <<<"$out"
e2e_check "plain: cursor key sequence" grep -qF "KEY 00 48 LAST 72" <<<"$out"
e2e_check "plain: after-exit line" grep -qF "KITDEMO ENDED" <<<"$out"
out=$(timeout 10 "$demo" </dev/null 2>&1)
e2e_check "plain: end of input acts as Ctrl-Break" grep -qF "KEY 00 00 LAST 0" <<<"$out"

e2e_pass
