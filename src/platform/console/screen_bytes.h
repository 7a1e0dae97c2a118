// The bytes that bring a terminal from the screen it shows to the next one: only the cells
// that changed, rows that moved by a few lines as the terminal's own line deletion and
// insertion (terminfo dl1, il1), blanks to the end of a row erased (EL, where erasing keeps
// the colour), and a short gap of unchanged cells written again or skipped
// forward, whichever takes fewer bytes than placing the cursor anew. Pure functions over
// strings, so that tests count the bytes without a terminal.
#pragma once

#include <string>

#include "platform/screen/screen.h"

namespace console::screenbytes {

// What the terminal offers beyond cursor placement and SGR (from terminfo).
struct Caps {
    std::string delete_line, insert_line;  // dl1 and il1; "" when the terminal has none
    bool erase_in_colour = false;          // bce: erasing fills with the current background
};

// ECMA-48 cursor position (CUP), rows and columns from 1.
std::string MoveTo(int row, int col);

// Appends to out what turns the terminal's rows 1..next.rows from `shown` into `next`, and
// makes shown equal next. all: the terminal's cells are not known (each cell is written).
// attr: the attribute whose SGR the terminal uses now (-1: not known), kept up to date.
void Update(const screen::Screen& next, screen::Screen& shown, bool all, const Caps& caps, bool mono,
            int& attr, std::string& out);

}  // namespace console::screenbytes
