#!/usr/bin/env bash
# The quit keys in every kind of place of tintorax that waits for a key (the menu bar, the Laden
# and Speichern inputs, the pickers and the FARBE input), as a table of screens against keys
# (quit_keys_steps.sh): Alt-X and Ctrl-C end the program, and with /X or /B the key they turn off
# does nothing there.
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quit_keys_steps.sh"
export LC_ALL=C.UTF-8

# program | first screen shows | way | screen
quit_keys_table "
tintorax|H A N D B U C H|to_tintorax_bar|menu bar
tintorax|H A N D B U C H|to_tintorax_load|Laden input
tintorax|H A N D B U C H|to_tintorax_save|Speichern input
tintorax|H A N D B U C H|to_tintorax_style|frame-style picker
tintorax|H A N D B U C H|to_tintorax_colours|colour picker
tintorax|H A N D B U C H|to_tintorax_farbe|FARBE input
"

e2e_pass
