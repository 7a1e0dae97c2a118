// The process's one cell screen and the read-back helpers tests use.
#include "platform/screen/screen.h"

namespace screen {

namespace {
Screen g_screen;
}

Screen& Current() {
    return g_screen;
}

void Reset(int rows) {
    g_screen = Screen{};
    g_screen.rows = rows;
}

std::string RowText(int row) {
    std::string out;
    if (row < 1 || row > g_screen.rows) return out;
    for (int c = 1; c <= kCols; ++c) out += static_cast<char>(g_screen.At(row, c).ch);
    return out;
}

int AttrAt(int row, int col) {
    return g_screen.Inside(row, col) ? g_screen.At(row, col).attr : -1;
}

}  // namespace screen
