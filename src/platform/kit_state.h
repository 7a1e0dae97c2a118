// Process-wide state of the kit (key buffer, mouse, adapter), in one struct that tests reset.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "screenkit/kit.h"

namespace kit {

struct MouseField {
    int top, left, bottom, right;
    int ascii, scan;
};

struct KitState {
    std::deque<std::string> keys;  // keyboard buffer, DOS form
    int last_key = 0;              // GetLastKey
    std::string exit_keys;         // FieldInputExitKeys, two bytes each
    bool mono = false;
    int terminal_rows = 25;
    bool left_pressed = false;
    bool right_pressed = false;
    int mouse_row = 0, mouse_col = 0;
    int range_top = 1, range_left = 1, range_bottom = 50, range_right = 80;
    int clicks = 0;  // left clicks that hit no mouse field, counted for FieldInput
    int click_row = 0, click_col = 0;
    std::vector<MouseField> fields;
    bool initialised = false;
    InputEnd input_end = InputEnd::kGoesOn;
    // The fields of the form being edited: a click on one is the form's, whatever zone of the
    // screen under the form lies there.
    std::vector<MouseField> form_fields;
    // SetQuitKeyTest: which of Alt-X and Ctrl-Break end a field input.
    bool (*quit_key_live)(const std::string&) = nullptr;
};

KitState& State();
void ResetState();

// Takes console events until a key is in the buffer, a mouse button was pressed or the time is
// up (timeout_ms < 0: no limit). Mouse clicks update the mouse state; a left click on a
// registered field queues that field's key.
void Pump(int timeout_ms);

// The DOS commands' output that is not redirected, printed at the cursor as Print and PrintLine
// do (CR LF or LF ends a line); false while the kit is not running. KitInit hands it to the DOS
// layer.
bool PrintCommandOutput(const std::string& output);

}  // namespace kit
