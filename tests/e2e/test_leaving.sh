#!/usr/bin/env bash
# Every way a program ends leaves through its exit path, so that rigon saves its settings as on
# Alt-X: the end of input in plain mode (with /B too), a hang-up or terminate signal, and a
# terminal that has gone while hang-ups are ignored. Plain mode on a terminal reads keys raw and
# gives the terminal back as it was. The unattended conversion's exit status says whether every
# file was converted.
set -u
source "$(dirname "$0")/lib.sh"

EXIT_TEXT="<<< A U F   W I E D E R S E H E N >>>"

on_alternate_screen() { [ "$(e2e_tmux display -p -t "$E2E_TARGET" '#{alternate_on}')" = 1 ]; }

# The process running in the pane (the child of the pane's shell).
program_pid() {
    local shell_pid
    shell_pid=$(e2e_tmux display -p -t "$E2E_TARGET" '#{pane_pid}') || return 1
    ps -o pid= --ppid "$shell_pid" | tr -d ' ' | head -n 1
}

# The rigon edit of these tests: general settings, first field overwritten with ZZZ.
edit_settings() {
    e2e_wait_for "Feierabend" || return 1
    e2e_type p
    e2e_wait_for "Allgemeine Angaben" || return 1
    e2e_type a
    e2e_wait_for "ALLGEMEINE ANGABEN" || return 1
    e2e_type ZZZ
    e2e_wait_for "ZZZgabe" || return 1
    e2e_keys Enter
    e2e_wait_gone "ALLGEMEINE ANGABEN" || return 1
}

edit_saved() { grep -aq '^ZZZ' "$1/RIGON.DAT" || { echo "RIGON.DAT lost the edit" >&2; return 1; }; }

# A hang-up or terminate signal: the settings are saved, the status is 128 + the signal.
signal_saves() {
    local signal=$1 want=$2 dir pid status
    e2e_cleanup_session
    dir=$(e2e_sample_copy rigon)
    e2e_start -d "$dir" -- ./rigon /SG
    edit_settings || return 1
    pid=$(program_pid) && [ -n "$pid" ] || return 1
    kill "-$signal" "$pid"
    status=$(e2e_wait_exit 10) || return 1
    [ "$status" = "$want" ] || { echo "status $status, want $want" >&2; return 1; }
    edit_saved "$dir"
}

# The window closes while hang-ups are ignored: the program leaves (rigon saving its settings)
# within two seconds instead of spinning on a terminal that is gone.
closed_terminal_ends() {
    local program=$1 dir pid i
    e2e_cleanup_session
    dir=$(e2e_sample_copy "$program")
    e2e_start -d "$dir" -- sh -c "trap '' HUP; exec ./$program /SG"
    e2e_eventually 10 on_alternate_screen || return 1
    if [ "$program" = rigon ]; then edit_settings || return 1; else sleep 1; fi
    pid=$(program_pid) && [ -n "$pid" ] || return 1
    e2e_tmux kill-server >/dev/null 2>&1
    for ((i = 0; i < 20; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "$program still running 2 s after its terminal closed" >&2
        kill -KILL "$pid"
        return 1
    fi
    [ "$program" != rigon ] || edit_saved "$dir"
}

# Plain mode on a terminal (standard output redirected, or TERM=dumb): a key acts without Enter
# and is not echoed, Ctrl-C ends through the exit screen, and the terminal's modes come back.
raw_keys_in_plain_mode() {
    local how=$1 dir status out
    e2e_cleanup_session
    dir=$(e2e_sample_copy rigon)
    if [ "$how" = redirected ]; then
        e2e_start -d "$dir" -- sh -c 'stty -g > before.txt; ./rigon /SG > out.txt; echo $? > rc.txt; stty -g > after.txt'
        out="$dir/out.txt"
    else
        e2e_start -d "$dir" -t dumb -- sh -c 'stty -g > before.txt; ./rigon /SG | tee out.txt; stty -g > after.txt'
        out="$dir/out.txt"
    fi
    e2e_eventually 10 grep -q "Feierabend" "$out" || { echo "no menu in plain output" >&2; return 1; }
    e2e_type p
    e2e_eventually 5 grep -q "Allgemeine Angaben" "$out" || { echo "the key waited for Enter" >&2; return 1; }
    if [ "$how" = redirected ]; then
        e2e_capture | grep -q 'p' && { echo "the key was echoed" >&2; e2e_capture >&2; return 1; }
    fi
    e2e_keys C-c
    status=$(e2e_wait_exit 10) || return 1
    [ "$status" = 0 ] || { echo "status $status" >&2; return 1; }
    [ "$how" != redirected ] || [ "$(cat "$dir/rc.txt")" = 0 ] || { echo "rigon status $(cat "$dir/rc.txt")" >&2; return 1; }
    grep -qF "$EXIT_TEXT" "$out" || { echo "no exit screen" >&2; return 1; }
    cmp -s "$dir/before.txt" "$dir/after.txt" || { echo "terminal modes not given back" >&2; return 1; }
}

# End of input in plain mode ends rigon through its exit path even with /B.
end_of_input_saves() {
    local dir status
    dir=$(e2e_sample_copy rigon)
    (cd "$dir" && printf 'paZZZ\r' | ./rigon /B >/dev/null 2>&1)
    status=$?
    [ "$status" = 0 ] || { echo "status $status" >&2; return 1; }
    edit_saved "$dir"
}

# The unattended conversion's exit status: 0 only when every file was converted.
unattended_status() {
    local want=$1 prepare=$2 arg=$3 dir status
    dir=$(e2e_sample_copy rigon)
    (cd "$dir" && eval "$prepare" && ./rigon "$arg" </dev/null >out.txt 2>&1)
    status=$?
    [ "$status" = "$want" ] || { echo "$arg after '$prepare': status $status, want $want" >&2; return 1; }
}

e2e_check "SIGTERM saves the settings, status 143" signal_saves TERM 143
e2e_check "SIGHUP saves the settings, status 129" signal_saves HUP 129
for program in rigon tallimax tintorax; do
    e2e_check "$program ends when its terminal closes with hang-ups ignored" closed_terminal_ends "$program"
done
e2e_check "plain mode with output redirected reads raw keys" raw_keys_in_plain_mode redirected
e2e_check "plain mode on a dumb terminal reads raw keys" raw_keys_in_plain_mode dumb
e2e_check "end of input with /B saves the settings" end_of_input_saves
while IFS='|' read -r want prepare arg what; do
    e2e_check "unattended: $what gives $want" unattended_status "$want" "$prepare" "$arg"
done <<'EOF'
0|true|DISK*|every file converted
0|true|NOSUCH|a name that matches nothing
2|true|..\..\X|a name with a path
2|touch KAT|DISK*|a catalog folder that cannot be made
0|truncate -s 600M TXT/DISK0001.TXT && ulimit -v 400000|DISK0001|a file larger than the memory, read in pieces
EOF
e2e_pass
