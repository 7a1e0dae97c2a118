// Micro-benchmarks of showing a full 80x50 page: the terminal backend writing to a
// pseudo-terminal (a thread drains the other side, as a terminal emulator would) and the plain
// backend writing to /dev/null. Two pages that differ in every cell alternate, so each show
// sends all 4000 cells; a second case changes one row only.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/console/console.h"
#include "platform/screen/screen.h"

namespace {

screen::Screen Page(int variant) {
    screen::Screen s;
    s.rows = screen::kMaxRows;
    for (int r = 1; r <= s.rows; ++r)
        for (int c = 1; c <= screen::kCols; ++c) {
            screen::Cell& cell = s.At(r, c);
            // Text with frame and block characters, colours changing along the row.
            cell.ch = static_cast<std::uint8_t>(variant ? 0xB0 + (r + c) % 40 : 'A' + (r * 7 + c) % 26);
            cell.attr = static_cast<std::uint8_t>(variant ? 0x1F : 0x70 + (c / 10) % 8);
        }
    return s;
}

// Points standard input and output at fd for the lifetime of the object.
class Redirect {
  public:
    explicit Redirect(int fd) {
        std::fflush(stdout);
        in_ = ::dup(STDIN_FILENO);
        out_ = ::dup(STDOUT_FILENO);
        ::dup2(fd, STDIN_FILENO);
        ::dup2(fd, STDOUT_FILENO);
    }
    ~Redirect() {
        std::fflush(stdout);
        ::dup2(in_, STDIN_FILENO);
        ::dup2(out_, STDOUT_FILENO);
        ::close(in_);
        ::close(out_);
    }

  private:
    int in_, out_;
};

// A pseudo-terminal of 80x50 whose output is read and thrown away, and the terminal backend
// opened on it (once per process: the curses screen stays open until the end).
struct PtyTerminal {
    int master = -1, slave = -1;
    std::unique_ptr<console::Console> console;

    PtyTerminal() {
        winsize ws{};
        ws.ws_row = screen::kMaxRows;
        ws.ws_col = screen::kCols;
        if (::openpty(&master, &slave, nullptr, nullptr, &ws) != 0) return;
        std::thread([fd = master] {
            char buf[65536];
            while (::read(fd, buf, sizeof buf) > 0) {
            }
        }).detach();
        ::setenv("TERM", "xterm-256color", 1);
        Redirect r(slave);
        console = console::MakeTerminal();
    }
};

PtyTerminal& Pty() {
    static PtyTerminal* pty = new PtyTerminal;  // never closed: the process ends with it
    return *pty;
}

void ShowLoop(benchmark::State& state, console::Console& con, bool one_row) {
    screen::Screen pages[2] = {Page(0), Page(1)};
    int n = 0;
    for (auto _ : state) {
        ++n;
        if (one_row) {
            // Row 25 of page 0 takes the row of page 0 or page 1 in turn.
            screen::Screen& s = pages[0];
            for (int c = 1; c <= screen::kCols; ++c) s.At(25, c) = pages[n % 2].At(24, c);
            s.generation = static_cast<std::uint64_t>(n);
            con.Show(s);
        } else {
            screen::Screen& p = pages[n % 2];
            p.generation = static_cast<std::uint64_t>(n);
            con.Show(p);
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ShowTerminalPty(benchmark::State& state) {
    PtyTerminal& pty = Pty();
    if (!pty.console) {
        state.SkipWithError("no pseudo-terminal or terminal backend");
        return;
    }
    Redirect r(pty.slave);
    ShowLoop(state, *pty.console, state.range(0) != 0);
}
BENCHMARK(BM_ShowTerminalPty)->ArgName("one_row")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ShowPlainDevNull(benchmark::State& state) {
    int null_fd = ::open("/dev/null", O_RDWR);
    auto plain = console::MakePlain();
    {
        Redirect r(null_fd);
        ShowLoop(state, *plain, state.range(0) != 0);
    }
    ::close(null_fd);
}
BENCHMARK(BM_ShowPlainDevNull)->ArgName("one_row")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
