# Steps in the colour editor shared by the end-to-end scripts (sourced after lib.sh).

# Waits for the notice of a load or save to come and go and for the pull-down that reopens.
tintorax_after_action() {
    e2e_wait_gone "Menüattribute..." 20 && e2e_wait_for "$1" 10
}

# Starts tintorax in DIR (its first start shows the manual), closes the manual and the
# information menu, and loads the block of the rigon beside it.
tintorax_start_and_load_rigon() {
    e2e_start -d "$1" -- ./tintorax
    e2e_wait_for "H A N D B U C H" 10 || return 1
    e2e_keys Escape
    e2e_wait_for "Bestellschein" || return 1
    e2e_keys Escape
    e2e_wait_gone "Bestellschein" || return 1
    e2e_keys d l
    e2e_wait_for "BITTE EINGEBEN" || return 1
    e2e_keys End
    e2e_type "RIGON"
    e2e_keys Enter
    tintorax_after_action "Speichern: Menüattribute" || return 1
    e2e_keys Escape
    e2e_wait_gone "Speichern: Menüattribute" || return 1
}

# Sets level 1's frame colour to the typed decimal value and goes back to the bar.
tintorax_set_level1_frame() {
    e2e_keys f 1 f
    e2e_wait_for "(RETURN=Eingabe)" || return 1
    e2e_keys Enter
    e2e_wait_for "FARBE" || return 1
    e2e_type "$1"
    e2e_keys Enter
    e2e_wait_for "Monochrom-Attribute" || return 1
    e2e_keys Escape
    e2e_wait_gone "Monochrom-Attribute" || return 1
}

# Sets the shadow side by its digit (the item reads label) and closes the shadow pull-down.
tintorax_set_shadow() {
    e2e_keys s s
    e2e_wait_for "$2" || return 1
    e2e_keys "$1"
    e2e_wait_gone "$2" || return 1
    e2e_wait_for "Schattenseite" || return 1
    e2e_keys Escape
    e2e_wait_gone "Schattenseite"
}

# Saves from the bar into the program the input line offers (the last one loaded or saved).
tintorax_save_offered() {
    e2e_keys d s
    e2e_wait_for "RIGON  " || return 1
    e2e_keys Enter
    tintorax_after_action "Speichern: Menüattribute"
}

# Closes the file pull-down and leaves the editor, which must end with status 0.
tintorax_quit() {
    e2e_keys Escape
    e2e_wait_gone "Speichern: Menüattribute" || return 1
    e2e_keys e
    [ "$(e2e_wait_exit 10)" = 0 ]
}
