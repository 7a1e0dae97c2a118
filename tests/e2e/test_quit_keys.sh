#!/usr/bin/env bash
# The quit keys in every kind of place of rigon and tallimax that waits for a key (menus, help,
# input masks, the reader and the boxes and input lines over it), as a table of screens against
# keys (quit_keys_steps.sh): Alt-X and Ctrl-C end through the exit screen, and with /X or /B the
# key they turn off does nothing there.
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quit_keys_steps.sh"
export LC_ALL=C.UTF-8

# program | first screen shows | way | screen
quit_keys_table "
rigon|Feierabend|to_rigon_menu|main menu
rigon|Feierabend|to_rigon_help|help box
rigon|Feierabend|to_rigon_mask|input mask
rigon|Feierabend|to_rigon_reader|reader
rigon|Feierabend|to_rigon_search|search-word box over the reader
rigon|Feierabend|to_rigon_print|print question over the reader
tallimax|FEIERABEND|to_tallimax_menu|main menu
tallimax|FEIERABEND|to_tallimax_reader|reader
"

e2e_pass
