// The cell screen: 80 columns by up to 50 rows, each cell a CP437 byte and an attribute.
// Everything the kit draws lands here; a console backend shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace screen {

inline constexpr int kCols = 80;
inline constexpr int kMaxRows = 50;

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 7;
    bool operator==(const Cell&) const = default;
};

struct Screen {
    int rows = 25;
    std::vector<Cell> cells = std::vector<Cell>(kCols * kMaxRows);
    int cursor_row = 1;
    int cursor_col = 1;
    bool cursor_visible = false;
    std::uint64_t generation = 0;  // grows with every change; lets backends skip idle shows

    Cell& At(int row, int col) { return cells[(row - 1) * kCols + (col - 1)]; }
    const Cell& At(int row, int col) const { return cells[(row - 1) * kCols + (col - 1)]; }
    bool Inside(int row, int col) const { return row >= 1 && row <= rows && col >= 1 && col <= kCols; }
};

// The one screen of the process.
Screen& Current();
void Reset(int rows = 25);

// Test helpers: the text of a row (80 characters, CP437) and the attribute of a cell.
std::string RowText(int row);
int AttrAt(int row, int col);

}  // namespace screen
