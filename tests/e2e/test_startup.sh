#!/usr/bin/env bash
# Start-up and leaving of the three programs in a real terminal: each starts in a copy of the
# sample directory, Alt-X ends it (through the exit screen in rigon and tallimax), /X switches
# Alt-X off, rigon without its data file prints the missing-file lines with status 1, and
# tintorax without its data file starts all the same.
set -u
source "$(dirname "$0")/lib.sh"

EXIT_TEXT="<<< A U F   W I E D E R S E H E N >>>"

# The pane and its history (when a program has ended, tmux may scroll its last lines up) show
# text, in any case.
shows_all_ci() { e2e_capture_all | grep -qiF -- "$1"; }

# Waits until the program has taken the terminal (its full screen is the alternate screen).
on_alternate_screen() { [ "$(e2e_tmux display -p -t "$E2E_TARGET" '#{alternate_on}')" = 1 ]; }
wait_ready() {
    e2e_eventually 10 on_alternate_screen && return 0
    echo "--- the program did not take the terminal" >&2
    return 1
}

# Text of the first screen that waits for keys. The colour editor's first start opens its
# manual through keys it stuffs into the (emptied) key buffer: a key sent before the manual
# shows may be dropped.
first_screen() {
    case "$1" in
        rigon) echo "Feierabend" ;;
        tallimax) echo "ANLEITUNG LESEN" ;;
        tintorax) echo "Satz: 0001/" ;;
    esac
}

alt_x_ends() {
    local program=$1 dir status
    e2e_cleanup_session
    dir=$(e2e_sample_copy "$program")
    e2e_start -d "$dir" -- "./$program" /SG
    wait_ready || return 1
    e2e_wait_for "$(first_screen "$program")" || return 1
    e2e_keys M-x
    status=$(e2e_wait_exit 10) || return 1
    [ "$status" = 0 ] || { echo "status $status" >&2; return 1; }
    if [ "$program" != tintorax ]; then
        e2e_wait_for_all "$EXIT_TEXT" 5 || return 1
        # The .END file follows the exit screen.
        e2e_wait_for_all "Thank you for working with the catalog system." 5 || return 1
    fi
    return 0
}

no_alt_x_with_switch() {
    local dir status
    e2e_cleanup_session
    dir=$(e2e_sample_copy rigon)
    e2e_start -d "$dir" -- ./rigon /x /SG
    wait_ready || return 1
    e2e_wait_for "$(first_screen rigon)" || return 1
    e2e_keys M-x
    sleep 1
    [ ! -s "$E2E_STATUS_FILE" ] || { echo "ended on Alt-X despite /X" >&2; return 1; }
    e2e_capture_all | grep -qF "$EXIT_TEXT" && return 1
    # Ctrl-C is Ctrl-Break and still ends the program.
    e2e_keys C-c
    status=$(e2e_wait_exit 10) || return 1
    [ "$status" = 0 ] && e2e_wait_for_all "$EXIT_TEXT" 5
}

missing_data_file() {
    local dir status name
    e2e_cleanup_session
    dir=$(e2e_sample_copy rigon)
    rm -f "$dir/KATALOG.VLX"
    e2e_start -d "$dir" -- ./rigon
    status=$(e2e_wait_exit 10) || return 1
    [ "$status" = 1 ] || { echo "status $status" >&2; return 1; }
    name="C:${dir//\//\\}\\KATALOG.VLX ???"
    e2e_wait_for_all "FILE IS MISSUNG / DATEI NICHT VORHANDEN" 5 || return 1
    # The DOS name keeps the host's spelling of the directories. The pane may show the lines
    # a moment after the status file was written.
    e2e_eventually 5 shows_all_ci "$name" || { echo "no line: $name" >&2; e2e_capture_all >&2; return 1; }
}

# The colour editor's data file only brings its texts and settings: without it the editor
# starts on built-in texts and ends with status 0.
colour_editor_without_data_file() {
    local dir status
    e2e_cleanup_session
    dir=$(e2e_sample_copy tintorax)
    rm -f "$dir/TINTORAX.VLX"
    e2e_start -d "$dir" -- ./tintorax
    wait_ready || return 1
    e2e_wait_for "DATEI" || return 1
    e2e_keys M-x
    status=$(e2e_wait_exit 10) || return 1
    [ "$status" = 0 ] || { echo "status $status" >&2; return 1; }
}

# Plain mode (no terminal): each message is written once.
plain_writes_once() {
    local dir out
    dir=$(e2e_sample_copy tallimax)
    out=$(cd "$dir" && printf '\033x' | ./tallimax /SG 2>&1)
    [ "$(grep -c "A U F   W I E D E R S E H E N" <<<"$out")" = 1 ] || { echo "$out" >&2; return 1; }
    [ "$(grep -c "Thank you for working with the catalog system." <<<"$out")" = 1 ] || return 1
    rm -f "$dir/KATALOG.VLX"
    out=$(cd "$dir" && ./tallimax /SG </dev/null 2>&1)
    [ "$(grep -c "FILE IS MISSUNG / DATEI NICHT VORHANDEN" <<<"$out")" = 1 ] || { echo "$out" >&2; return 1; }
    [ "$(grep -c "KATALOG.VLX ???" <<<"$out")" = 1 ]
}

for program in rigon tallimax tintorax; do
    e2e_check "$program ends on Alt-X with status 0" alt_x_ends "$program"
done
e2e_check "/X keeps Alt-X from ending rigon" no_alt_x_with_switch
e2e_check "rigon without KATALOG.VLX names the file" missing_data_file
e2e_check "tintorax without TINTORAX.VLX starts and ends with status 0" colour_editor_without_data_file
e2e_check "plain mode writes the exit screen and the missing-file message once" plain_writes_once
e2e_pass
