#!/usr/bin/env bash
# What stays in the terminal after tallimax ended: the two bars of the exit screen in their
# colours over all 80 columns (reverse video with NO_COLOR), the .END lines in the colours they
# had, and then the terminal's own colours again for what the shell writes next.
set -u
source "$(dirname "$0")/lib.sh"

ATTRS="$BIN_DIR/pane_attrs"
EXIT_TEXT="<<< A U F   W I E D E R S E H E N >>>"
dir=$(e2e_sample_copy tallimax)

# Runs tallimax to its end by Alt-X, then a command of the shell that writes AFTER-END; keeps
# the dead pane's rows (80 cells each, history included) as text and as attributes.
run_to_end() {
    e2e_cleanup_session
    e2e_start -d "$dir" "$@" -- sh -c './tallimax /SG; echo AFTER-END'
    e2e_wait_for "ANLEITUNG LESEN" 10 || return 1
    e2e_keys M-x
    e2e_exited 10 || return 1
    e2e_wait_for_all "AFTER-END" 5 || return 1
    e2e_tmux capture-pane -p -N -S - -t "$E2E_TARGET" >"$E2E_TMP/text"
    e2e_tmux capture-pane -p -e -N -S - -t "$E2E_TARGET" >"$E2E_TMP/colour"
    "$ATTRS" <"$E2E_TMP/colour" >"$E2E_TMP/attrs"
}

# Line number of the first row showing a fixed text.
row_of() { grep -nF -- "$1" "$E2E_TMP/text" | head -1 | cut -d: -f1; }

# True when every one of the 80 cells of row n has attribute a (two hex digits).
row_all() {
    local n=$1 a=$2 got
    [ -n "$n" ] || return 1
    got=$(sed -n "${n}p" "$E2E_TMP/attrs" | tr ' ' '\n' | sort -u | tr '\n' ' ')
    [ "$got" = "$a " ] || { echo "row $n: $got (wanted $a)" >&2; return 1; }
}

# Attribute of cell c of row n.
cell() { sed -n "${1}p" "$E2E_TMP/attrs" | cut -d' ' -f"$2"; }

# The background right before AFTER-END is the terminal's own again, not the last kept colour:
# follows the background through the SGR codes written before it.
reset_before_shell() {
    local before sgr params p bg=default
    before=$(tr '\n' ' ' <"$E2E_TMP/colour")
    before=${before%%AFTER-END*}
    while read -r sgr; do
        params=${sgr#$'\e['}
        params=${params%m}
        [ -n "$params" ] || params=0
        IFS=';' read -ra p <<<"$params"
        for ((i = 0; i < ${#p[@]}; i++)); do
            case "${p[i]}" in
                0 | 49) bg=default ;;
                4[0-7] | 10[0-7]) bg=${p[i]} ;;
                38 | 48)  # 38;5;n or 38;2;r;g;b
                    [ "${p[i]}" = 48 ] && bg=48
                    if [ "${p[i + 1]:-}" = 5 ]; then i=$((i + 2)); else i=$((i + 4)); fi ;;
            esac
        done
    done < <(printf '%s' "$before" | grep -oE $'\e\\[[0-9;]*m')
    [ "$bg" = default ] || { echo "background before the shell's text: $bg" >&2; return 1; }
}

colours_after_end() {
    run_to_end || return 1
    local bar end
    bar=$(row_of "$EXIT_TEXT")
    end=$(row_of "Thank you for working with the catalog system.")
    [ -n "$bar" ] && [ -n "$end" ] || { cat "$E2E_TMP/text" >&2; return 1; }
    row_all $((bar - 1)) 70 && row_all "$bar" 80 || return 1
    # The identification text is on the first bar.
    sed -n "$((bar - 1))p" "$E2E_TMP/text" | grep -q "VLX" || return 1
    [ "$(cell "$end" 1)" = 07 ] || return 1
    reset_before_shell
}

mono_after_end() {
    run_to_end -e NO_COLOR=1 || return 1
    local bar
    bar=$(row_of "$EXIT_TEXT")
    row_all $((bar - 1)) 70 && row_all "$bar" 70 || return 1
    # No colour codes at all on a monochrome terminal.
    ! grep -qE $'\e\\[[0-9;]*(3[0-7]|4[0-7]|9[0-7]|10[0-7])(;|m)' "$E2E_TMP/colour"
}

e2e_check "the bars keep their colours after the end, then the colours are reset" colours_after_end
e2e_check "with NO_COLOR the bars stay in reverse video" mono_after_end
e2e_pass
