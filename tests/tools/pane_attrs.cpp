// Reads a terminal pane as `tmux capture-pane -p -e` prints it and writes, for each row, the
// DOS attribute (background * 16 + foreground, two hex digits) of each of its 80 cells, so
// end-to-end tests can check colours. Terminal colours map back to the PC's 16 colours: the
// ANSI order (red 1, blue 4) is the PC order with bits 0 and 2 swapped; 256-colour indexes
// below 16 and RGB values of the VGA palette are mapped the same way.
#include <array>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Bits 1 and 3 stay, bits 0 and 2 change places: 1 (red) becomes 4, 3 becomes 6, and bright 12
// becomes 8 + 1 = 9. The same swap also leads back.
int FromAnsi(int n) {
    return (n & 8) | ((n & 1) << 2) | (n & 2) | ((n & 4) >> 2);
}

// Picks the palette entry with the smallest squared distance, so a colour that is slightly off
// still maps. The table is in PC order already, so its index needs no FromAnsi.
int FromRgb(int r, int g, int b) {
    static const std::array<std::array<int, 3>, 16> kVga = {{{0, 0, 0},
                                                             {0, 0, 170},
                                                             {0, 170, 0},
                                                             {0, 170, 170},
                                                             {170, 0, 0},
                                                             {170, 0, 170},
                                                             {170, 85, 0},
                                                             {170, 170, 170},
                                                             {85, 85, 85},
                                                             {85, 85, 255},
                                                             {85, 255, 85},
                                                             {85, 255, 255},
                                                             {255, 85, 85},
                                                             {255, 85, 255},
                                                             {255, 255, 85},
                                                             {255, 255, 255}}};
    // The start value lies above any real distance, which is at most 3 * 255 * 255 = 195075 for
    // components from 0 to 255.
    int best = 0, dist = 1 << 30;
    for (int i = 0; i < 16; ++i) {
        int d = (kVga[i][0] - r) * (kVga[i][0] - r) + (kVga[i][1] - g) * (kVga[i][1] - g) +
                (kVga[i][2] - b) * (kVga[i][2] - b);
        // The strict comparison keeps the lower index when two entries are equally near.
        if (d < dist) dist = d, best = i;
    }
    return best;
}

// The drawing state between sequences, starting as light grey on black (07). Bold and reverse are
// kept apart from the colours and only worked in by Attr, so codes 22 and 27 can take them back
// without losing a colour.
struct Pen {
    int fg = 7, bg = 0;
    bool bold = false, reverse = false;
};

// Works through the codes of one sequence from left to right, so a later code overrides an earlier
// one; unknown codes are passed over. For example 1;33;44 sets bold, foreground 6 and background
// 1, which Attr turns into 1E.
void Apply(Pen& p, const std::vector<int>& a) {
    // A sequence without any codes is a full reset, the same as code 0.
    if (a.empty()) {
        p = Pen{};
        return;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        int v = a[i];
        if (v == 0)
            p = Pen{};
        else if (v == 1)
            p.bold = true;
        else if (v == 22)
            p.bold = false;
        else if (v == 7)
            p.reverse = true;
        else if (v == 27)
            p.reverse = false;
        else if (v >= 30 && v <= 37)
            p.fg = FromAnsi(v - 30);
        else if (v >= 90 && v <= 97)
            p.fg = FromAnsi(v - 90 + 8);
        else if (v >= 40 && v <= 47)
            p.bg = FromAnsi(v - 40);
        else if (v >= 100 && v <= 107)
            p.bg = FromAnsi(v - 100 + 8);
        else if (v == 39)
            p.fg = 7;
        else if (v == 49)
            p.bg = 0;
        else if ((v == 38 || v == 48) && i + 2 < a.size() && a[i + 1] == 5) {
            int n = a[i + 2];
            // Indexes from 16 up have no place in the 16 colours and count as light grey, for the
            // background too.
            int c = n < 16 ? FromAnsi(n) : 7;
            (v == 38 ? p.fg : p.bg) = c;
            // Steps over the operands, which would otherwise be read as codes of their own: the
            // last 1 in 38;5;1 would switch on bold.
            i += 2;
        } else if ((v == 38 || v == 48) && i + 4 < a.size() && a[i + 1] == 2) {
            (v == 38 ? p.fg : p.bg) = FromRgb(a[i + 2], a[i + 3], a[i + 4]);
            i += 4;
        }
    }
}

// Bold brightens the foreground before reverse swaps the two, so the brightness moves along with
// its colour: bold and reversed light grey on black gives F0.
int Attr(const Pen& p) {
    int fg = p.fg, bg = p.bg;
    if (p.bold && fg < 8) fg += 8;
    if (p.reverse) std::swap(fg, bg);
    return bg * 16 + fg;
}

}  // namespace

int main() {
    // Declared outside the loop because colours carry over from one row to the next until a
    // sequence changes them.
    Pen pen;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::vector<int> attrs;
        for (std::size_t i = 0; i < line.size();) {
            unsigned char ch = static_cast<unsigned char>(line[i]);
            if (ch == 0x1b && i + 1 < line.size() && line[i + 1] == '[') {
                // Digits and semicolons are not in the list, so the search runs over the
                // parameters to the letter that ends the sequence. Without such a letter the rest
                // of the row is dropped and its cells are filled below.
                std::size_t end = line.find_first_of("ABCDEFGHJKSTfhlmnsu", i + 2);
                if (end == std::string::npos) break;
                if (line[end] == 'm') {
                    std::vector<int> args;
                    std::stringstream ss(line.substr(i + 2, end - i - 2));
                    std::string part;
                    while (std::getline(ss, part, ';')) args.push_back(part.empty() ? 0 : std::stoi(part));
                    if (line.substr(i + 2, end - i - 2).empty()) args.clear();
                    Apply(pen, args);
                }
                // Sequences ending in another letter than m are skipped as well, without a cell or
                // a change of pen.
                i = end + 1;
                continue;
            }
            if (ch == 0x1b) {  // other escape sequences (OSC, charset) carry no cell
                i += 2;
                continue;
            }
            // One cell per UTF-8 character.
            std::size_t len = ch < 0x80 ? 1 : ch < 0xE0 ? 2 : ch < 0xF0 ? 3 : 4;
            // The first byte tells the length: "►" is E2 96 BA in UTF-8, so three bytes are passed
            // but one attribute is stored.
            attrs.push_back(Attr(pen));
            i += len;
        }
        while (attrs.size() < 80) attrs.push_back(Attr(pen));
        // Short rows have been filled with the current pen and cells beyond 80 are left out, so
        // each output line has exactly 80 values and a column can be found by its position.
        for (std::size_t c = 0; c < 80; ++c) std::printf(c ? " %02X" : "%02X", attrs[c]);
        std::printf("\n");
    }
    return 0;
}
