// The bytes that bring a terminal from the screen it shows to the next one: only the cells
// that changed, rows that moved by a few lines as the terminal's own line deletion and
// insertion (terminfo dl1, il1), blanks to the end of a row erased (EL, where erasing keeps
// the colour), and, where the terminal has them, the short forms: cursor moves from where the
// cursor is, colours by what changes, a run of one character repeated (REP). Pure functions
// over strings, so that tests count the bytes without a terminal.
#pragma once

#include <string>

#include "platform/screen/screen.h"

namespace console::screenbytes {

// What the terminal offers beyond cursor placement and SGR (from terminfo).
struct Caps {
    std::string delete_line, insert_line;  // dl1 and il1; "" when the terminal has none
    bool erase_in_colour = false;          // bce: erasing fills with the current background
    // ECMA-48 short forms (terminfo cup, cr, cub1, cub, cud, cuf, cuu in their ECMA-48 forms,
    // and xenl: the cursor stays on its row after the row's last column is written): CUP with
    // default parameters, CR, BS, relative moves, SGR of the changed colours alone; with bce the
    // rows that line insertion brings in are blanks of the colours then set.
    bool short_forms = false;
    bool newline = false;  // LF moves one row down and keeps the column (cud1; no ONLCR)
    bool repeat = false;   // REP repeats the character before it (terminfo rep)
};

// Where the terminal's cursor stands; 0 where that is not known.
struct Cursor {
    int row = 0, col = 0;
};

// ECMA-48 cursor position (CUP), rows and columns from 1.
std::string MoveTo(int row, int col);

// The fewest bytes that take the cursor from `at` to row, col; at is set there.
std::string MoveCursor(Cursor& at, int row, int col, const Caps& caps);

// Appends to out what turns the terminal's rows 1..next.rows from `shown` into `next`, and
// makes shown equal next. all: the terminal's cells are not known (each cell is written).
// attr: the attribute whose SGR the terminal uses now (-1: not known), kept up to date; at:
// the cursor, likewise (the first form starts from a cursor not known).
void Update(const screen::Screen& next, screen::Screen& shown, bool all, const Caps& caps, bool mono,
            int& attr, std::string& out);
void Update(const screen::Screen& next, screen::Screen& shown, bool all, const Caps& caps, bool mono,
            int& attr, Cursor& at, std::string& out);

}  // namespace console::screenbytes
