// Drawing operations of the kit on the cell screen: text, fills, frames, save and restore.
#include <algorithm>
#include <cstring>

#include "platform/kit_state.h"
#include "platform/screen/screen.h"
#include "screenkit/kit.h"

namespace kit {

namespace {

screen::Screen& S() {
    return screen::Current();
}

// Drawing outside the grid is clipped here, so callers may pass boxes and text that run off an
// edge. A negative attr leaves the cell's colours as they are. The generation counter goes up only
// when a cell was really written.
void Put(int row, int col, unsigned char ch, int attr) {
    auto& s = S();
    if (!s.Inside(row, col)) return;
    auto& c = s.At(row, col);
    c.ch = ch;
    if (attr >= 0) c.attr = static_cast<std::uint8_t>(attr);
    ++s.generation;
}

// Frame characters per style: top-left, top, top-right, left, right, bottom-left, bottom,
// bottom-right (CP437 codes).
struct FrameChars {
    // The rows of kFrames are filled by position, so this field order and the order of each row
    // must change together.
    unsigned char tl, t, tr, l, r, bl, b, br;
};
constexpr FrameChars kFrames[10] = {
    {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '},          // 0 blank
    {0xDA, 0xC4, 0xBF, 0xB3, 0xB3, 0xC0, 0xC4, 0xD9},  // 1 single ┌─┐│└┘
    {0xC9, 0xCD, 0xBB, 0xBA, 0xBA, 0xC8, 0xCD, 0xBC},  // 2 double ╔═╗║╚╝
    {0xD6, 0xC4, 0xB7, 0xBA, 0xBA, 0xD3, 0xC4, 0xBD},  // 3 double upright ╓─╖║╙╜
    {0xD5, 0xCD, 0xB8, 0xB3, 0xB3, 0xD4, 0xCD, 0xBE},  // 4 double across ╒═╕│╘╛
    {0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB},  // 5 solid █
    {0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1},  // 6 shaded ▒
    {' ', ' ', ' ', ' ', ' ', 0x5F, 0x5F, 0x5F},       // 7 underline: only the bottom edge
    {0xB0, 0xB0, 0xB0, 0xB0, 0xB0, 0xB0, 0xB0, 0xB0},  // 8 light shade ░
    {0xB2, 0xB2, 0xB2, 0xB2, 0xB2, 0xB2, 0xB2, 0xB2},  // 9 dark shade ▓
};

}  // namespace

// The mask turns any attr into 0 to 255, so -1 becomes 255 here and doesn't mean "keep";
// PrintAtKeepAttr is the way to leave the colours alone.
void PrintAt(int row, int col, std::string_view text, int attr) {
    for (std::size_t i = 0; i < text.size(); ++i)
        Put(row, col + static_cast<int>(i), static_cast<unsigned char>(text[i]), attr & 0xFF);
}

void PrintAtKeepAttr(int row, int col, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        Put(row, col + static_cast<int>(i), static_cast<unsigned char>(text[i]), -1);
}

void FillBox(int row, int col, int height, int width, unsigned char ch, int attr) {
    for (int r = row; r < row + height; ++r)
        for (int c = col; c < col + width; ++c) Put(r, c, ch, attr & 0xFF);
}

void SetAttrBox(int row, int col, int height, int width, int attr) {
    auto& s = S();
    for (int r = row; r < row + height; ++r)
        for (int c = col; c < col + width; ++c)
            if (s.Inside(r, c)) s.At(r, c).attr = static_cast<std::uint8_t>(attr);
    ++s.generation;
}

// Edges are drawn before corners, so the corners win where they meet. With height 1 the top and
// bottom rows coincide and the bottom characters, written last, remain. A style outside 0 to 9 is
// clamped to the nearest end.
void DrawBox(int row, int col, int height, int width, int attr, int style, int shadow, int clear) {
    if (height < 1 || width < 1) return;
    const FrameChars& f = kFrames[std::clamp(style, 0, 9)];
    // Attribute 0 means "keep the colours already there", so a black-on-black box can't be asked
    // for.
    int a = attr == 0 ? -1 : (attr & 0xFF);
    int bottom = row + height - 1, right = col + width - 1;
    if (clear)
        for (int r = row + 1; r < bottom; ++r)
            for (int c = col + 1; c < right; ++c) Put(r, c, ' ', a);
    for (int c = col + 1; c < right; ++c) {
        Put(row, c, f.t, a);
        Put(bottom, c, f.b, a);
    }
    for (int r = row + 1; r < bottom; ++r) {
        Put(r, col, f.l, a);
        Put(r, right, f.r, a);
    }
    Put(row, col, f.tl, a);
    Put(row, right, f.tr, a);
    Put(bottom, col, f.bl, a);
    Put(bottom, right, f.br, a);
    // The shadow recolours cells and leaves their characters readable. For row 5, col 10, height
    // 3, width 20, shadow 2 darkens column 30 in rows 6 to 8 and row 8 in columns 11 to 30; shadow
    // 1 darkens column 9 and row 8 from column 9 to 28.
    if (shadow == 1 || shadow == 2) {
        int sc = shadow == 1 ? col - 1 : right + 1;
        SetAttrBox(row + 1, sc, height, 1, 8);
        SetAttrBox(bottom + 1, shadow == 1 ? col - 1 : col + 1, 1, width, 8);
    }
}

// Saved form: height, width, then (char, attr) per cell, row by row.
std::string ScreenSave(int row, int col, int height, int width) {
    auto& s = S();
    std::string out;
    height = std::max(0, height);
    width = std::max(0, width);
    // Each size takes one byte, so height and width must not exceed 255 if ScreenRestore is to
    // read them back.
    out += static_cast<char>(height);
    out += static_cast<char>(width);
    for (int r = row; r < row + height; ++r)
        for (int c = col; c < col + width; ++c) {
            // Cells off the screen are saved as default cells, which keeps every cell at its fixed
            // place in the string.
            screen::Cell cell = s.Inside(r, c) ? s.At(r, c) : screen::Cell{};
            out += static_cast<char>(cell.ch);
            out += static_cast<char>(cell.attr);
        }
    return out;
}

void ScreenRestore(int row, int col, const std::string& saved) {
    if (saved.size() < 2) return;
    int height = static_cast<unsigned char>(saved[0]);
    int width = static_cast<unsigned char>(saved[1]);
    // A string too short for its sizes is refused before any cell changes: 2 rows of 3 columns
    // need 2 + 12 = 14 bytes.
    if (saved.size() < 2 + static_cast<std::size_t>(height * width * 2)) return;
    auto& s = S();
    std::size_t i = 2;
    // The index advances for clipped cells too, so the rest stay aligned when the box is restored
    // partly off the screen.
    for (int r = row; r < row + height; ++r)
        for (int c = col; c < col + width; ++c, i += 2)
            if (s.Inside(r, c)) {
                s.At(r, c).ch = static_cast<std::uint8_t>(saved[i]);
                s.At(r, c).attr = static_cast<std::uint8_t>(saved[i + 1]);
            }
    ++s.generation;
}

std::string ScreenReadText(int row, int col, int count) {
    auto& s = S();
    std::string out;
    for (int c = col; c < col + count; ++c)
        out += s.Inside(row, c) ? static_cast<char>(s.At(row, c).ch) : ' ';
    return out;
}

// Off the screen the result is 0, the same as for a real cell with attribute 0.
int ScreenReadAttr(int row, int col) {
    return S().Inside(row, col) ? S().At(row, col).attr : 0;
}

// Background goes in the high four bits, foreground in the low: fore 7, back 1 gives 0x17.
int ColorAttr(int fore, int back) {
    return ((back & 0x0F) << 4) | (fore & 0x0F);
}

std::string CenterText(std::string_view text) {
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return std::string(text.size(), ' ');
    std::size_t e = text.find_last_not_of(' ');
    std::string_view t = text.substr(b, e - b + 1);
    // An odd spare blank goes to the right: "abc" in a field of 6 gets 1 blank before it and 2
    // after.
    std::size_t left = (text.size() - t.size()) / 2;
    std::string out(left, ' ');
    out += t;
    out.resize(text.size(), ' ');
    return out;
}

void Cls(int attr) {
    auto& s = S();
    FillBox(1, 1, s.rows, screen::kCols, ' ', attr);
    s.cursor_row = 1;
    s.cursor_col = 1;
}

void Locate(int row, int col) {
    auto& s = S();
    s.cursor_row = std::clamp(row, 1, s.rows);
    s.cursor_col = std::clamp(col, 1, screen::kCols);
    ++s.generation;
}

namespace {
void ScrollUp() {
    auto& s = S();
    // Source and target overlap, hence memmove. Rows 2 to the last move up one.
    std::memmove(&s.cells[0], &s.cells[screen::kCols], sizeof(screen::Cell) * screen::kCols * (s.rows - 1));
    for (int c = 1; c <= screen::kCols; ++c) s.At(s.rows, c) = screen::Cell{' ', 7};
    ++s.generation;
}
void NewLine() {
    auto& s = S();
    s.cursor_col = 1;
    if (s.cursor_row >= s.rows)
        ScrollUp();
    else
        ++s.cursor_row;
}
}  // namespace

void Print(std::string_view text, int attr) {
    auto& s = S();
    for (unsigned char ch : text) {
        // The wrap waits for the next character, so after a full row the cursor stands one column
        // past the edge. PrintLine of exactly one row's width therefore moves down one line, not
        // two.
        if (s.cursor_col > screen::kCols) NewLine();
        Put(s.cursor_row, s.cursor_col, ch, attr & 0xFF);
        ++s.cursor_col;
    }
}

void PrintLine(std::string_view text, int attr) {
    Print(text, attr);
    NewLine();
}

int CursorRow() {
    return S().cursor_row;
}
int CursorCol() {
    return S().cursor_col;
}

void ShowCursor(bool visible) {
    S().cursor_visible = visible;
    ++S().generation;
}

// Returns false without drawing when the kit isn't initialised. Print would draw line ends as
// characters, so they are split off here.
bool PrintCommandOutput(const std::string& output) {
    if (!State().initialised) return false;
    std::size_t pos = 0;
    while (pos < output.size()) {
        const std::size_t e = output.find('\n', pos);
        std::string line = output.substr(pos, e == std::string::npos ? std::string::npos : e - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A last piece without a line end leaves the cursor behind it, so later output continues
        // on that row.
        if (e == std::string::npos)
            Print(line, 7);
        else
            PrintLine(line, 7);
        pos = e == std::string::npos ? output.size() : e + 1;
    }
    return true;
}

}  // namespace kit
