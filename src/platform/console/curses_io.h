// The few ncursesw calls of the terminal backend, behind plain functions: ncurses' own names
// (its struct screen among them) stay out of the code that knows the cell screen.
#pragma once

#include <string>

namespace console::curses_io {

// Sets the terminal up: raw keys (Ctrl-C is a key), no echo, terminfo key names, 25 ms escape
// delay, mouse reports left as bytes. An interrupt or quit signal from outside first writes
// `restore` (the bytes that undo what the caller sent: mouse reporting), leaves full-screen mode
// and sets the terminal's modes back. False when the terminal cannot be used.
bool Open(const char* restore);
bool HasColour();  // terminfo has at least 8 colours
// A string capability of the terminal without parameters ("dl1"), "" when it has none; and a
// flag capability ("bce").
std::string Capability(const char* name);
bool Flag(const char* name);
// The terminal's output mode sends LF as it is (no ONLCR or ONLRET): it keeps the column.
bool NewlineKeepsColumn();
int Lines();
int Cols();

struct Input {
    enum Kind { kNone, kChar, kKey, kResize, kGone } kind = kNone;  // kGone: the terminal closed
    char32_t ch = 0;   // kChar: the character typed
    std::string name;  // kKey: keyname() of the key code ("KEY_F(1)", "kNXT5")
};
// Next input within timeout_ms (< 0: waits). A resize is reported after ncurses blanked the
// screen, so the caller redraws everything.
Input Read(int timeout_ms);
void Unread(const Input& in);  // the next Read returns it (one only)

void Suspend();  // back to the shell's terminal mode
void Resume();   // into full-screen mode again (the screen is cleared)
void Close();

}  // namespace console::curses_io
