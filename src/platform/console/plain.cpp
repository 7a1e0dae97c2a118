// Plain backend, for runs without a terminal (standard input or output redirected): each time
// the screen is shown, the rows whose text changed since the last show are written to standard
// output as UTF-8 lines (trailing blanks removed, rows that became blank left out); keys are read
// as bytes from standard input (UTF-8 or CP437 characters, ESC [ sequences for the cursor keys),
// and the end of input acts as Ctrl-Break. When standard input is a terminal (standard output
// redirected, or TERM dumb or unset), its keys are read raw and unechoed as the terminal
// backend reads them, so that Ctrl-C is Ctrl-Break and not an interrupt.
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/console/console.h"
#include "platform/console/signals.h"
#include "platform/console/termcodes.h"

namespace console {

void WriteOut(const std::string& s) {
    std::size_t done = 0;
    while (done < s.size()) {
        ssize_t n = ::write(STDOUT_FILENO, s.data() + done, s.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

namespace {

class Plain : public Console {
  public:
    Plain() {
        keyboard_ = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &start_modes_) == 0;
        if (!keyboard_) return;
        GiveBackOnInterrupt("", &start_modes_);
        RawKeys();
    }
    ~Plain() override { GiveBack(); }

    int TerminalRows() const override { return 25; }
    bool HasColour() const override { return true; }

    void Show(const screen::Screen& s) override {
        if (s.generation == shown_generation_ && shown_.size() == static_cast<std::size_t>(s.rows)) return;
        shown_generation_ = s.generation;
        shown_.resize(s.rows);
        std::string out;
        for (int r = 1; r <= s.rows; ++r) {
            std::string text = termcodes::PlainLine({&s.At(r, 1), screen::kCols});
            if (text == shown_[r - 1]) continue;
            shown_[r - 1] = text;
            if (!text.empty()) out += text + "\n";
        }
        WriteOut(out);
    }

    Event Next(int timeout_ms) override {
        Event ev;
        for (;;) {
            if (termcodes::TakeEvent(pending_, ev, {false, eof_}, [this] { return Fill(20); })) return ev;
            if (!eof_ && !Fill(timeout_ms) && !eof_) return Event{};
            if (eof_ && pending_.empty()) return End();
        }
    }

    void Bell() override {}
    // A child gets the terminal in the modes it had at the start.
    void Suspend() override {
        if (keyboard_) ::tcsetattr(STDIN_FILENO, TCSANOW, &start_modes_);
    }
    void Resume() override {
        if (keyboard_) RawKeys();
    }

    // The kept rows are rows of the screen, and the last Show (the kit shows the screen before
    // it shuts down) has written every one of them already.
    void Shutdown(const Rows&) override { GiveBack(); }

  private:
    // After the end of input every key read is Ctrl-Break. A program that keeps reading keys
    // long after that can never end by itself (it ignores Ctrl-Break): end the process rather
    // than spin for ever in a script.
    Event End() {
        if (++ends_ > 100000) {
            GiveBack();
            WriteOut("end of input: no more keys\n");
            std::exit(1);
        }
        return Event{gone_ ? Event::kGone : Event::kEnd};
    }

    // Keys one by one as typed, without echo; Ctrl-C, Ctrl-S and Ctrl-Z are keys, Return is CR.
    void RawKeys() {
        termios raw = start_modes_;
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
        raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | BRKINT | ISTRIP);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }

    void GiveBack() {
        if (!keyboard_) return;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &start_modes_);
        StopGivingBack();
        keyboard_ = false;
    }

    // Reads what standard input has within timeout_ms (< 0: waits); false when nothing came.
    bool Fill(int timeout_ms) {
        if (eof_) return false;
        pollfd p{STDIN_FILENO, POLLIN, 0};
        int rc = ::poll(&p, 1, timeout_ms);
        if (rc < 0 && errno == EINTR) return false;
        if (rc <= 0) {
            if (rc < 0) {
                eof_ = true;
                gone_ = keyboard_;
            }
            return false;
        }
        char buf[256];
        ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n < 0 && errno == EINTR) return false;
        if (n <= 0) {
            eof_ = true;
            gone_ = keyboard_;  // a raw keyboard never ends: its terminal has gone
            return false;
        }
        pending_.append(buf, static_cast<std::size_t>(n));
        return true;
    }

    std::vector<std::string> shown_;
    std::uint64_t shown_generation_ = ~std::uint64_t{0};
    std::string pending_;
    bool eof_ = false;
    bool gone_ = false;
    long ends_ = 0;
    bool keyboard_ = false;  // standard input is a terminal, set to raw keys
    termios start_modes_{};
};
}  // namespace

std::unique_ptr<Console> MakePlain() {
    return std::make_unique<Plain>();
}

}  // namespace console
