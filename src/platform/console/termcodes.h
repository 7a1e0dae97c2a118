// What a terminal sends and what it is sent, as pure functions over strings: decoding of key
// names and input bytes into DOS keys and mouse clicks, and the SGR codes of an attribute.
// The terminal and plain backends use them; tests feed them byte strings without a terminal.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/console.h"

namespace console::termcodes {

// A key that ncurses reported by code, given by its keyname(): "KEY_F(1)", "KEY_NPAGE",
// "KEY_BTAB", or an extended capability such as "kNXT5" (Ctrl-PgDn). "" when it means no key.
std::string FromKeyName(std::string_view name);

struct DecodeOptions {
    bool alt_prefix = true;  // ESC + letter is Alt-letter (terminal), else Esc then the letter
    bool complete = true;    // no more bytes follow: an unfinished sequence is a lone Esc
};

// Decodes the first key or mouse report in UTF-8 input bytes. Returns the bytes used, or 0 when
// the bytes begin an unfinished escape sequence or UTF-8 character and more may follow (only
// when !complete).
// ev.kind is kKey (DOS form in ev.key), kMouse, or kNone for input that means nothing here.
// Understood: xterm CSI and SS3 keys with modifier parameters (ESC [ 5 ; 5 ~ is Ctrl-PgUp),
// ESC + letter as Alt, mouse reports in SGR (ESC [ < b ; x ; y M) and X10 (ESC [ M b x y)
// coding, Ctrl-C as Ctrl-Break, DEL and BS as Backspace, LF as Return, UTF-8 characters as
// their CP437 byte (a byte that is no UTF-8 is taken as CP437 as it is).
std::size_t Decode(std::string_view bytes, Event& ev, DecodeOptions opt = {});

// Takes the first key or click off the front of pending, dropping input that means nothing.
// When pending begins an unfinished sequence, more() is asked to append what follows (true when
// it did); without more the bytes are decoded as they stand. False once pending is used up
// without an event.
bool TakeEvent(std::string& pending, Event& ev, DecodeOptions opt, const std::function<bool()>& more);

// The SGR sequence ("\x1b[0;97;44m") that shows a DOS attribute: 16 foreground and 16
// background colours (DOS colour numbers swap the red and blue bits against ANSI's; colours
// 8-15 use the bright codes 90-97 and 100-107), or on a monochrome display normal, bright,
// reverse and underline as a monochrome adapter shows them.
std::string Sgr(int attr, bool mono);

// The SGR sequence that changes the terminal from attribute `from` (set by Sgr or SgrChange; -1
// when not known) to `to`: in colour only the colour that changes ("\x1b[45m", "" for none),
// as SGR leaves the other one as it is; on a monochrome display the whole Sgr(to).
std::string SgrChange(int from, int to, bool mono);

// On a monochrome display attribute 0 (black on black) hides its character.
bool MonoHidden(int attr);

// The UTF-8 glyph of a CP437 byte (code 0 shows as a blank).
const std::string& Glyph(unsigned char ch);

// A row of cells as one line for a terminal: the glyphs with the SGR codes of their attributes
// (as Sgr), then a reset, so that what follows has the terminal's own colours. Trailing blanks
// on black (monochrome: neither reverse nor underlined) are left out; a row of only those
// gives "".
std::string SgrLine(const std::vector<screen::Cell>& cells, bool mono);

// The same row as plain UTF-8 text without trailing blanks.
std::string PlainLine(std::span<const screen::Cell> cells);

}  // namespace console::termcodes
