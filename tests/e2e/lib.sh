# Helpers for end-to-end tests that run a built program inside tmux. Source it from a test
# script; every session runs on a tmux server of its own (own socket, no user configuration),
# and everything is cleaned up when the script exits.
#
#   source "$(dirname "$0")/lib.sh"
#   dir=$(e2e_sample_copy rigon)                 # fresh copy of $SAMPLE_DIR, rigon linked in
#   e2e_start -d "$dir" -t tmux-256color -- "$BIN_DIR/rigon" /SG
#   e2e_wait_for "HAUPTMEN" || e2e_fail "no main menu"
#   e2e_keys F1 Escape; e2e_type "abc"
#   e2e_capture_colour | grep -q $'\e\[' ...
#   status=$(e2e_wait_exit 10) && [ "$status" = 0 ]
#   e2e_check "ends" e2e_exited 5       # records a failure and goes on
#   e2e_cleanup_session                 # before the next e2e_start
#   e2e_pass
#
# lib.sh owns the EXIT trap; a script with cleanup of its own calls e2e_cleanup from its trap.
# Options of e2e_start: -s COLSxROWS (default 80x25), -t TERM (default tmux-256color),
# -d DIR (default the scratch directory), -e NAME=VALUE (extra environment, repeatable).

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
# Every session gets a socket (and so a tmux server) of its own: a new server on the socket of
# one just killed could meet that server still shutting down.
E2E_SOCKET_BASE="e2e-$$-$RANDOM"
E2E_SESSIONS=0
E2E_SOCKET="$E2E_SOCKET_BASE-0"
# Timeouts are upper bounds only; a loaded machine may need more than a quiet one. The factor
# stretches every wait of e2e_eventually.
E2E_TIMEOUT_SCALE=${E2E_TIMEOUT_SCALE:-3}
E2E_TARGET="main:0.0"
E2E_STATUS_FILE="$E2E_TMP/status"
E2E_FAILED=0

e2e_tmux() { tmux -L "$E2E_SOCKET" -f "$E2E_TMP/tmux.conf" "$@"; }

# Ends the current session's tmux server and waits (up to 10 s) until the programs of its pane
# have gone: a program leaving on the hang-up still saves and holds its catalog's lock for a
# moment, and the next session in the same catalog must not meet it.
E2E_PANE_SID=""
e2e_kill_server() {
    tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1 || true
    [ -n "$E2E_PANE_SID" ] || return 0
    local i
    for ((i = 0; i < 100; i++)); do
        [ -z "$(ps -o pid= -s "$E2E_PANE_SID" 2>/dev/null)" ] && break
        sleep 0.1
    done
    E2E_PANE_SID=""
}

e2e_cleanup() {
    local i
    for ((i = 0; i <= E2E_SESSIONS; i++)); do
        tmux -L "$E2E_SOCKET_BASE-$i" kill-server >/dev/null 2>&1 || true
    done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# Quotes each argument for sh -c.
e2e_quote() {
    local out="" a
    for a in "$@"; do out+="'${a//\'/\'\\\'\'}' "; done
    printf '%s' "$out"
}

e2e_start() {
    local size=80x25 term=tmux-256color dir="$E2E_TMP" envs=()
    while [ $# -gt 0 ]; do
        case "$1" in
            -s) size=$2; shift 2 ;;
            -t) term=$2; shift 2 ;;
            -d) dir=$2; shift 2 ;;
            -e) envs+=("$2"); shift 2 ;;
            --) shift; break ;;
            *) break ;;
        esac
    done
    local cols=${size%x*} rows=${size#*x}
    e2e_kill_server
    E2E_SESSIONS=$((E2E_SESSIONS + 1))
    E2E_SOCKET="$E2E_SOCKET_BASE-$E2E_SESSIONS"
    # A status file of its own too, so that a late write from an earlier session cannot count.
    E2E_STATUS_FILE="$E2E_TMP/status.$E2E_SESSIONS"
    # No status line: the pane gets the whole window. The pane stays after the command ended so
    # that its last screen can still be read.
    cat >"$E2E_TMP/tmux.conf" <<EOF
set -g status off
set -g remain-on-exit on
set -g default-terminal "$term"
set -g escape-time 10
EOF
    rm -f "$E2E_STATUS_FILE"
    local cmd
    cmd="cd $(e2e_quote "$dir") && env TERM=$(e2e_quote "$term") $(e2e_quote "${envs[@]}") $(e2e_quote "$@"); echo \$? > $(e2e_quote "$E2E_STATUS_FILE")"
    e2e_tmux new-session -d -s main -x "$cols" -y "$rows" "sh -c $(e2e_quote "$cmd")"
    # The pane's shell leads a session of its own; its programs are that session's processes.
    E2E_PANE_SID=$(e2e_tmux display -p -t main '#{pane_pid}' 2>/dev/null)
}

# Named keys as tmux knows them (Escape, Enter, F1, NPage, C-NPage, M-x, Up, BTab, ...).
e2e_keys() { e2e_tmux send-keys -t "$E2E_TARGET" "$@"; }
# Literal text, typed character by character.
e2e_type() { e2e_tmux send-keys -t "$E2E_TARGET" -l -- "$1"; }
# Raw bytes given as hex pairs ("1b 5b 35 3b 35 7e"), as a terminal would send them: all in one
# write, since an ESC arriving alone (late on a loaded machine) is a key of its own.
e2e_bytes() { e2e_tmux send-keys -t "$E2E_TARGET" -H "$@"; }

e2e_capture() { e2e_tmux capture-pane -p -t "$E2E_TARGET"; }
e2e_capture_colour() { e2e_tmux capture-pane -p -e -t "$E2E_TARGET"; }
# The pane with its scroll-back (what a program printed after leaving full-screen mode can have
# scrolled out of sight once the pane is dead).
e2e_capture_all() { e2e_tmux capture-pane -p -S - -t "$E2E_TARGET"; }

# Runs a command every 50 ms until it succeeds; fails once the timeout (seconds, stretched by
# E2E_TIMEOUT_SCALE) has passed. The command runs once more at the deadline.
e2e_eventually() {
    local timeout=$1 deadline
    shift
    deadline=$(($(date +%s%N) / 1000000 + ${timeout%.*} * E2E_TIMEOUT_SCALE * 1000 + 1000))
    while (($(date +%s%N) / 1000000 < deadline)); do
        "$@" && return 0
        sleep 0.05
    done
    "$@"
}

# True when the pane (with its scroll-back for e2e_shows_all) shows text, a fixed string.
e2e_shows() { e2e_capture | grep -qF -- "$1"; }
e2e_shows_all() { e2e_capture_all | grep -qF -- "$1"; }
e2e_shows_not() { ! e2e_shows "$1"; }

# Waits until the pane shows text (a fixed string); timeout in seconds (default 10).
e2e_wait_for() {
    e2e_eventually "${2:-10}" e2e_shows "$1" && return 0
    echo "--- timed out waiting for: $1" >&2
    e2e_capture >&2
    return 1
}

# As e2e_wait_for, with the scroll-back included.
e2e_wait_for_all() {
    e2e_eventually "${2:-10}" e2e_shows_all "$1" && return 0
    echo "--- timed out waiting for: $1" >&2
    e2e_capture >&2
    return 1
}

# Waits until the pane (with colours) looks the same in two captures 200 ms apart, so that a
# screen still being drawn is not taken for the finished one.
e2e_pane_still() {
    local before
    before=$(e2e_capture_colour)
    sleep 0.2
    [ "$(e2e_capture_colour)" = "$before" ]
}
e2e_wait_still() {
    e2e_eventually "${1:-10}" e2e_pane_still && return 0
    echo "--- the pane kept changing" >&2
    return 1
}

# Waits until the pane no longer shows text.
e2e_wait_gone() {
    e2e_eventually "${2:-10}" e2e_shows_not "$1" && return 0
    echo "--- still showing: $1" >&2
    return 1
}

# Waits until the command ended and prints its exit status; fails on time-out.
e2e_wait_exit() {
    if e2e_eventually "${1:-10}" test -s "$E2E_STATUS_FILE"; then
        cat "$E2E_STATUS_FILE"
        return 0
    fi
    echo "--- command did not end" >&2
    return 1
}

# As e2e_wait_exit without printing: true once the command has ended.
e2e_exited() { e2e_wait_exit "$@" >/dev/null; }

# Ends the session (and its tmux server) so that the next e2e_start begins afresh.
e2e_cleanup_session() {
    e2e_kill_server
    rm -f "$E2E_STATUS_FILE"
}

# Fresh copy of $SAMPLE_DIR in the scratch directory, with the built programs named linked into
# it (so that the copy is their program directory); prints its path.
e2e_sample_copy() {
    local dest p
    dest=$(mktemp -d "$E2E_TMP/sample.XXXXXX")
    cp -r "${SAMPLE_DIR:?SAMPLE_DIR not set}/." "$dest/"
    for p in "$@"; do ln -s "$BIN_DIR/$p" "$dest/$p"; done
    printf '%s\n' "$dest"
}

# Records a failed check and goes on; e2e_pass ends the script with the overall result.
e2e_check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok   $what"
    else
        echo "FAIL $what"
        E2E_FAILED=1
    fi
}
e2e_fail() {
    echo "FAIL $*" >&2
    exit 1
}
e2e_pass() {
    [ "$E2E_FAILED" = 0 ] || exit 1
    echo "all checks passed"
    exit 0
}
