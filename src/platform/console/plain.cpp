// Plain backend, for runs without a terminal (standard input or output redirected): each time
// the screen is shown, the rows whose text changed since the last show are written to standard
// output as UTF-8 lines (trailing blanks removed, rows that became blank left out); keys are read
// as bytes from standard input (UTF-8 or CP437 characters, ESC [ sequences for the cursor keys),
// and the end of input acts as Ctrl-Break.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/console/console.h"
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
    void Suspend() override {}
    void Resume() override {}

    // The kept rows are rows of the screen, and the last Show (the kit shows the screen before
    // it shuts down) has written every one of them already.
    void Shutdown(const Rows&) override {}

  private:
    // After the end of input every key read is Ctrl-Break. A program that keeps reading keys
    // long after that can never end by itself (it ignores Ctrl-Break): end the process rather
    // than spin for ever in a script.
    Event End() {
        if (++ends_ > 100000) {
            WriteOut("end of input: no more keys\n");
            std::exit(1);
        }
        return Event{Event::kEnd};
    }

    // Reads what standard input has within timeout_ms (< 0: waits); false when nothing came.
    bool Fill(int timeout_ms) {
        if (eof_) return false;
        pollfd p{STDIN_FILENO, POLLIN, 0};
        int rc = ::poll(&p, 1, timeout_ms);
        if (rc < 0 && errno == EINTR) return false;
        if (rc <= 0) {
            if (rc < 0) eof_ = true;
            return false;
        }
        char buf[256];
        ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n < 0 && errno == EINTR) return false;
        if (n <= 0) {
            eof_ = true;
            return false;
        }
        pending_.append(buf, static_cast<std::size_t>(n));
        return true;
    }

    std::vector<std::string> shown_;
    std::uint64_t shown_generation_ = ~std::uint64_t{0};
    std::string pending_;
    bool eof_ = false;
    long ends_ = 0;
};
}  // namespace

std::unique_ptr<Console> MakePlain() {
    return std::make_unique<Plain>();
}

}  // namespace console
