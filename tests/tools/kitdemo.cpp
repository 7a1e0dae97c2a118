// Driver of the screen kit for end-to-end tests: draws frames of every style, arrow glyphs and
// colours, then shows every key it reads in DOS form as hex bytes and every click with its
// cell, until Escape or Ctrl-Break. Row 25 holds a mouse button "[ESC]" that also ends it; F2
// hands the terminal to a child shell command and takes it back; F3 edits a two-field form.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/cp437.h"
#include "screenkit/kit.h"

namespace {

std::string Hex(const std::string& key) {
    std::string out;
    char buf[4];
    for (unsigned char c : key) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    return out;
}

void Draw() {
    kit::Cls(0x07);
    kit::PrintAt(1, 1, "KITDEMO ► ◄ ↕ ☺ ♥ ⌂ ░▒▓ äöüß"_cp, 0x1F);
    for (int style = 1; style <= 9; ++style) kit::DrawBox(3, 2 + (style - 1) * 8, 4, 7, 0x1E, style, 0, 1);
    kit::PrintAt(8, 2, " BRIGHT BG "_cp, 0xE4);  // red on bright yellow
    kit::PrintAt(8, 14, " BLUE "_cp, 0x1F);      // bright white on blue
    kit::PrintAt(8, 21, " RED "_cp, 0x40);       // black on red
    kit::DrawBox(10, 2, 5, 30, 0x70, 2, 2, 1);
    kit::PrintAt(11, 4, kit::IsMono() ? "MONO"_cp : "COLOUR"_cp, 0x70);
    kit::PrintAt(12, 4, "ROWS " + std::to_string(kit::GetScreenRows()), 0x70);
    kit::PrintAt(25, 1, "[ESC]"_cp, 0x70);
    kit::MouseFieldSetCount(0);
    kit::MouseFieldAdd(25, 2, 25, 4, 27, 0);
}

}  // namespace

int main() {
    kit::KitInit();
    kit::WindowStackInit();
    Draw();
    int count = 0;
    for (;;) {
        std::string k = kit::ReadKey(-1);
        if (k.empty()) {
            if (kit::MouseRightPressed()) kit::PrintAt(19, 2, "RIGHT CLICK    "_cp, 0x07);
            if (kit::MouseLeftPressed()) {
                int r = 0, c = 0;
                kit::MouseTextPos(r, c);
                std::string text = "CLICK " + std::to_string(r) + " " + std::to_string(c) + "      ";
                kit::PrintAt(19, 2, text, 0x07);
            }
            continue;
        }
        ++count;
        std::string line = "KEY " + Hex(k) + "LAST " + std::to_string(kit::GetLastKey()) + " #" +
                           std::to_string(count) + "            ";
        kit::PrintAt(18, 2, line, 0x07);
        if (k == kit::key::kEsc || k == kit::key::kCtrlBreak) break;
        if (k == kit::key::kF3) {
            int current = 1;
            std::vector<std::string> texts = {"", "abc", "12.50"};
            std::string keycode;
            kit::FieldInput(2, current, {0, 22, 23}, {0, 2, 2}, {"", "LLLLLLLLLL", "##.@@"}, texts, keycode,
                            0x1F, 0x70);
            kit::PrintAt(24, 2,
                         "FORM [" + texts[1] + "] [" + texts[2] + "] " + std::to_string(kit::GetLastKey()),
                         0x07);
        }
        if (k == kit::key::kF2) {
            kit::SuspendForChild();
            int rc = std::system("printf 'CHILD SHELL\\n'; read answer; echo \"$answer\" > /dev/null");
            kit::ResumeAfterChild();
            kit::PrintAt(20, 2, "CHILD ENDED " + std::to_string(rc), 0x07);
        }
    }
    kit::Refresh();  // the last key's line is shown before the screen ends
    kit::Cls(7);
    kit::PrintAt(1, 1, "KITDEMO ENDED ►"_cp, 0x1E);
    kit::KitAfterExit(1);
    kit::KitShutdown();
    return 0;
}
