// Terminal backend: ncursesw sets the terminal up (raw keys, key names from terminfo, resize)
// and reads the keys; the cells are drawn with our own cursor-positioning and SGR codes, so
// that the 16 colours with bright backgrounds show even where terminfo advertises only 8
// (TERM=screen under tmux), and only cells that changed since the last show are sent.
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/console/console.h"
#include "platform/console/curses_io.h"
#include "platform/console/screen_bytes.h"
#include "platform/console/termcodes.h"
#include "platform/cp437.h"

namespace console {

namespace {

// xterm mouse reporting: 1000 clicks, 1002 button-event tracking, 1006 SGR coordinates.
constexpr const char* kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
// What leaving full-screen drawing sends: mouse reporting off, plain colours, cursor shown.
constexpr const char* kGiveBack = "\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[0m\x1b[?25h";

using screenbytes::MoveTo;

class Terminal : public Console {
  public:
    explicit Terminal(bool colour) : colour_(colour), caps_(TerminalCaps()) {}

    int TerminalRows() const override { return curses_io::Lines() < 25 ? 25 : curses_io::Lines(); }
    bool HasColour() const override { return colour_; }

    void Show(const screen::Screen& s) override {
        if (closed_ || suspended_ || gone_) return;
        too_small_ = TooSmall(s.rows);
        if (too_small_) {
            ShowTooSmall(s.rows);
            return;
        }
        std::string out;
        bool all = false;
        if (!valid_ || shown_.rows != s.rows) {
            // Where erasing fills with the current background (terminfo bce), the cleared
            // screen is blanks of attribute 7, which need not be sent again.
            shown_ = screen::Screen{};
            shown_.rows = s.rows;
            attr_ = -1;
            at_ = {};
            if (caps_.erase_in_colour) {
                attr_ = 7;
                out += termcodes::Sgr(attr_, !colour_) + "\x1b[2J";
            } else {
                out += "\x1b[0m\x1b[2J";
                all = true;
            }
        }
        screenbytes::Update(s, shown_, all, caps_, !colour_, attr_, at_, out);
        valid_ = true;
        bool cursor_moved = s.cursor_row != cursor_row_ || s.cursor_col != cursor_col_;
        if (s.cursor_visible && (!out.empty() || cursor_moved || !cursor_on_)) {
            out += screenbytes::MoveCursor(at_, s.cursor_row, s.cursor_col, caps_);
            if (!cursor_on_) out += "\x1b[?25h";
        } else if (!s.cursor_visible && cursor_on_) {
            out += "\x1b[?25l";
        }
        cursor_on_ = s.cursor_visible;
        cursor_row_ = s.cursor_row;
        cursor_col_ = s.cursor_col;
        if (!out.empty()) WriteOut(out);
    }

    Event Next(int timeout_ms) override {
        if (closed_) return Event{Event::kEnd};
        if (gone_) return Event{Event::kGone};
        Event ev;
        for (;;) {
            // An unfinished escape sequence takes what follows at once, or ends as it stands.
            if (termcodes::TakeEvent(pending_, ev, {true, false}, [this] { return ReadMore(20); })) {
                // Behind the "window too small" notice nothing can be seen: keys and clicks
                // would act blind.
                if (too_small_ && (ev.kind == Event::kKey || ev.kind == Event::kMouse)) return Event{};
                return ev;
            }
            curses_io::Input in = curses_io::Read(timeout_ms);
            switch (in.kind) {
                case curses_io::Input::kNone:
                    return Event{};
                case curses_io::Input::kGone:
                    gone_ = true;
                    return Event{Event::kGone};
                case curses_io::Input::kResize:
                    valid_ = false;
                    return Event{Event::kResize};
                case curses_io::Input::kKey: {
                    std::string key = termcodes::FromKeyName(in.name);
                    if (!key.empty() && too_small_) return Event{};
                    if (!key.empty()) return Event{Event::kKey, key};
                    break;
                }
                case curses_io::Input::kChar:
                    cp437::AppendUtf8(pending_, static_cast<char32_t>(in.ch));
                    if (in.ch == 0x1B) ReadMore(0);
                    break;
            }
        }
    }

    void Bell() override { WriteOut("\a"); }

    void Suspend() override {
        if (closed_ || suspended_) return;
        suspended_ = true;
        WriteOut(kGiveBack);
        curses_io::Suspend();
    }

    void Resume() override {
        if (closed_ || !suspended_) return;
        suspended_ = false;
        curses_io::Resume();
        WriteOut(kMouseOn);
        valid_ = false;
        Show(screen::Current());
    }

    void Shutdown(const Rows& after_rows) override {
        if (closed_) return;
        closed_ = true;
        WriteOut(kGiveBack);
        curses_io::Close();
        std::string out;
        for (const auto& row : after_rows) out += termcodes::SgrLine(row, !colour_) + "\n";
        WriteOut(out);
    }

    void Start() {
        WriteOut(kMouseOn);
        valid_ = false;
    }

  private:
    static screenbytes::Caps TerminalCaps() {
        using curses_io::Capability;
        screenbytes::Caps caps{Capability("dl1"), Capability("il1"), curses_io::Flag("bce")};
        caps.short_forms = Capability("cup") == "\x1b[%i%p1%d;%p2%dH" && Capability("cr") == "\r" &&
                           Capability("cub1") == "\b" && Capability("cub") == "\x1b[%p1%dD" &&
                           Capability("cud") == "\x1b[%p1%dB" && Capability("cuf") == "\x1b[%p1%dC" &&
                           Capability("cuu") == "\x1b[%p1%dA" && curses_io::Flag("xenl");
        caps.newline = Capability("cud1") == "\n" && curses_io::NewlineKeepsColumn();
        caps.repeat = Capability("rep") == "%p1%c\x1b[%p2%{1}%-%db";
        return caps;
    }

    bool TooSmall(int rows) const { return curses_io::Cols() < screen::kCols || curses_io::Lines() < rows; }

    void ShowTooSmall(int rows) {
        std::string msg1 = "Fenster zu klein: bitte vergrößern.";
        std::string msg2 = "Window too small: please enlarge it.";
        std::string msg3 = "min. 80 x " + std::to_string(rows) + ", now " +
                           std::to_string(curses_io::Cols()) + " x " + std::to_string(curses_io::Lines());
        std::string out = "\x1b[0m\x1b[2J\x1b[?25l";
        int row = 1;
        for (const std::string& m : {msg1, msg2, msg3}) {
            // Cut to the width in characters (the texts' only non-ASCII letter is two bytes).
            std::string line;
            int chars = 0;
            for (std::size_t i = 0; i < m.size() && chars < curses_io::Cols(); ++i) {
                line += m[i];
                if ((static_cast<unsigned char>(m[i]) & 0xC0) != 0x80) ++chars;
            }
            while (line.size() > 0 && (static_cast<unsigned char>(line.back()) & 0xC0) == 0xC0)
                line.pop_back();
            if (row <= curses_io::Lines()) out += MoveTo(row++, 1) + line;
        }
        WriteOut(out);
        valid_ = false;
    }

    // Appends the characters that arrive within wait_ms (0: those already there); a key code
    // is left for the next read.
    bool ReadMore(int wait_ms) {
        bool got = false;
        for (;;) {
            curses_io::Input in = curses_io::Read(got ? 0 : wait_ms);
            if (in.kind == curses_io::Input::kNone) break;
            if (in.kind != curses_io::Input::kChar) {
                curses_io::Unread(in);
                break;
            }
            cp437::AppendUtf8(pending_, static_cast<char32_t>(in.ch));
            got = true;
        }
        return got;
    }

    bool colour_;
    screenbytes::Caps caps_;
    screen::Screen shown_;
    int attr_ = -1;           // the attribute whose SGR the terminal uses now (-1: not known)
    screenbytes::Cursor at_;  // where the terminal's cursor stands
    bool valid_ = false;
    bool too_small_ = false;  // the last Show drew the notice instead of the screen
    bool closed_ = false;
    bool suspended_ = false;
    bool gone_ = false;  // nothing can be read or shown any more
    bool cursor_on_ = true;
    int cursor_row_ = 0, cursor_col_ = 0;
    std::string pending_;  // input bytes not yet decoded
};

// The locale's character type must be UTF-8 for ncursesw; only LC_CTYPE is touched, so number
// formatting stays as the C library's default.
void UseUtf8Ctype() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C.utf8");
}

}  // namespace

std::unique_ptr<Console> MakeTerminal() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return nullptr;
    const char* term = std::getenv("TERM");
    if (!term || !*term || std::strcmp(term, "dumb") == 0) return nullptr;
    UseUtf8Ctype();
    if (!curses_io::Open(kGiveBack)) return nullptr;
    const char* no_colour = std::getenv("NO_COLOR");
    bool colour = curses_io::HasColour() && !(no_colour && *no_colour);
    auto t = std::make_unique<Terminal>(colour);
    t->Start();
    return t;
}

}  // namespace console
