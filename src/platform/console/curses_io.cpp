// The ncursesw calls of the terminal backend: terminal modes, key reading with terminfo's key
// names, resize handling and the hand-over of the terminal to child processes.
#include "platform/console/curses_io.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/console/signals.h"

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace console::curses_io {

namespace {
SCREEN* g_screen = nullptr;
std::optional<Input> g_unread;

// An interrupt or quit from outside gives the terminal back first: the bytes that end mouse
// reporting and full-screen mode, and the modes the terminal had at the start (ncurses restores
// the modes for some signals, but knows nothing of the mouse reporting).
void GiveBackOnInterrupts(const char* restore, const struct termios* start_modes) {
    std::string bytes;
    const char* end_full_screen = tigetstr(const_cast<char*>("rmcup"));
    for (const char* part : {restore, end_full_screen})
        if (part && part != reinterpret_cast<const char*>(-1)) bytes += part;
    console::GiveBackOnInterrupt(bytes, start_modes);
}

// True when the terminal has gone (closed window, hang-up): poll reports the end, read gives
// nothing, again and again.
bool TerminalGone() {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}
}  // namespace

bool Open(const char* restore) {
    struct termios start_modes;
    const bool have_modes = ::tcgetattr(STDIN_FILENO, &start_modes) == 0;
    g_screen = newterm(nullptr, stdout, stdin);
    if (!g_screen) return false;
    set_term(g_screen);
    raw();  // Ctrl-C arrives as a key (Ctrl-Break), not as a signal
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    keyok(KEY_MOUSE, FALSE);  // mouse reports are decoded from their bytes
    set_escdelay(25);         // a lone Escape answers at once
    curs_set(0);
    wrefresh(stdscr);  // enters full-screen mode and clears the screen
    std::fflush(stdout);
    GiveBackOnInterrupts(restore, have_modes ? &start_modes : nullptr);
    return true;
}

bool HasColour() {
    return has_colors() && tigetnum(const_cast<char*>("colors")) >= 8;
}
std::string Capability(const char* name) {
    const char* value = tigetstr(const_cast<char*>(name));
    return value && value != reinterpret_cast<char*>(-1) ? value : "";
}
bool Flag(const char* name) {
    return tigetflag(const_cast<char*>(name)) > 0;
}
bool NewlineKeepsColumn() {
    struct termios modes;
    if (::tcgetattr(STDOUT_FILENO, &modes) != 0) return false;
    return (modes.c_oflag & OPOST) == 0 || (modes.c_oflag & (ONLCR | ONLRET)) == 0;
}
int Lines() {
    return LINES;
}
int Cols() {
    return COLS;
}

Input Read(int timeout_ms) {
    if (g_unread) {
        Input in = *g_unread;
        g_unread.reset();
        return in;
    }
    Input in;
    wtimeout(stdscr, timeout_ms);
    wint_t ch = 0;
    int rc = wget_wch(stdscr, &ch);
    if (rc == ERR) {
        if (TerminalGone()) in.kind = Input::kGone;
        return in;
    }
    if (rc != KEY_CODE_YES) {
        in.kind = Input::kChar;
        in.ch = static_cast<char32_t>(ch);
        return in;
    }
    if (ch == KEY_RESIZE) {
        // ncurses has resized stdscr; let it blank the screen now, so that a later key read
        // does not wipe what the caller's full redraw puts there.
        werase(stdscr);
        wrefresh(stdscr);
        std::fflush(stdout);
        in.kind = Input::kResize;
        return in;
    }
    const char* name = keyname(static_cast<int>(ch));
    in.kind = Input::kKey;
    in.name = name ? name : "";
    return in;
}

void Unread(const Input& in) {
    g_unread = in;
}

// ncurses writes through stdio; what it wrote must be out before the caller writes directly.
void Suspend() {
    endwin();
    std::fflush(stdout);
}
void Resume() {
    wrefresh(stdscr);
    std::fflush(stdout);
}

void Close() {
    if (!g_screen) return;
    console::StopGivingBack();
    endwin();
    std::fflush(stdout);
    delscreen(g_screen);
    g_screen = nullptr;
}

}  // namespace console::curses_io
