# The table of quit keys against screens, shared by test_quit_keys.sh (rigon and tallimax)
# and test_quit_keys_colours.sh (tintorax), sourced after lib.sh.
# quit_keys_table SCREENS runs every screen of SCREENS ("program|first screen shows|way|name"
# lines) against every row of the key table: Alt-X (ESC x) and Ctrl-C end the program through
# its normal leaving (rigon and tallimax with the exit screen, tintorax without one); with /X,
# Alt-X, and with /B, Ctrl-C do nothing at all: the screen stays as it was, the program runs on
# and no file changes.

# Ways to each screen, from the program's first screen; each prints nothing and fails when a
# step does not show what it should.
to_rigon_menu() { :; }
to_rigon_help() { e2e_keys F1 && e2e_wait_for "POPUP-MENÜS"; }
to_rigon_mask() { e2e_type "P" && e2e_wait_for "Allgemeine Angaben" && e2e_type "A" && e2e_wait_for "ALLGEMEINE ANGABEN"; }
to_rigon_reader() { e2e_type "b" && e2e_wait_for "RIGON.TXT" && e2e_type "a" && e2e_wait_for "Satz: 0001"; }
to_rigon_search() { to_rigon_reader && e2e_keys F5 && e2e_wait_for "SUCHWORTE EINGEBEN"; }
to_rigon_print() { to_rigon_reader && e2e_keys F4 && e2e_wait_for "ZEILEN AUSGEBEN ?"; }
to_tallimax_menu() { :; }
to_tallimax_reader() { e2e_type "A" && e2e_wait_for "WAS IST EINE BESTELLZEILE"; }
# tintorax shows its manual at the first start; the information menu opens after it.
to_tintorax_bar() {
    e2e_keys Escape && e2e_wait_for "Bestellschein" && e2e_keys Escape && e2e_wait_gone "Bestellschein"
}
to_tintorax_load() { to_tintorax_bar && e2e_keys d l && e2e_wait_for "BITTE EINGEBEN"; }
# A name typed into Speichern: were Ctrl-C taken for Enter, RIGON would be patched.
to_tintorax_save() { to_tintorax_bar && e2e_keys d s && e2e_wait_for "BITTE EINGEBEN" && e2e_type "RIGON"; }
to_tintorax_style() { to_tintorax_bar && e2e_keys f 1 r && e2e_wait_for "RAHMENART 0-9 / ESC"; }
to_tintorax_colours() { to_tintorax_bar && e2e_keys f 1 f && e2e_wait_for "(RETURN=Eingabe)"; }
to_tintorax_farbe() { to_tintorax_colours && e2e_keys Enter && e2e_wait_for "FARBE"; }

# key | switch | ends
quit_keys_rows="
M-x||yes
C-c||yes
M-x|/X|no
C-c|/B|no
"

quit_keys_files_sum() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 md5sum); }

quit_keys_table() {
    local program first way screen key switch ends what dir before sums
    while IFS='|' read -r program first way screen; do
        [ -n "$program" ] || continue
        while IFS='|' read -r key switch ends; do
            [ -n "$key" ] || continue
            what="$program $screen: $key${switch:+ with $switch}"
            dir=$(e2e_sample_copy "$program")
            # A copy, not a link, of the program tintorax could patch: a change shows in the sums.
            [ "$program" = tintorax ] && cp "$BIN_DIR/rigon" "$dir/rigon"
            e2e_start -d "$dir" -- ./"$program" /SG $switch
            if ! { e2e_wait_for "$first" 10 && $way && e2e_wait_still; }; then
                e2e_check "$what: reached the screen" false
                e2e_cleanup_session
                continue
            fi
            before=$(e2e_capture)
            sums=$(quit_keys_files_sum "$dir")
            e2e_keys "$key"
            if [ "$ends" = yes ]; then
                if [ "$program" = tintorax ]; then
                    e2e_check "$what: ends" e2e_exited 5
                else
                    e2e_check "$what: exit screen" e2e_wait_for "A U F   W I E D E R S E H E N" 5
                fi
                e2e_check "$what: status 0" test "$(e2e_wait_exit 5)" = 0
            else
                sleep 0.5
                e2e_wait_still
                e2e_check "$what: does nothing" test "$(e2e_capture)" = "$before"
                e2e_check "$what: still running" test ! -s "$E2E_STATUS_FILE"
                e2e_check "$what: no file changed" test "$(quit_keys_files_sum "$dir")" = "$sums"
            fi
            e2e_cleanup_session
        done <<<"$quit_keys_rows"
    done <<<"$1"
}
