// Start and end of the kit, the adapter queries and the row switch.
#include <chrono>
#include <thread>

#include "platform/console/console.h"
#include "platform/console/signals.h"
#include "platform/dos/screen_output.h"
#include "platform/kit_state.h"
#include "platform/screen/screen.h"
#include "screenkit/kit.h"

namespace kit {

void KitInit() {
    auto& st = State();
    if (!console::Current()) {
        // Before the terminal is set up (ncurses puts handlers of its own in place) and after.
        console::CatchQuitSignals();
        auto c = console::MakeTerminal();
        if (!c) c = console::MakePlain();
        console::Install(std::move(c));
        console::CatchQuitSignals();
    }
    console::Console* c = console::Current();
    st.terminal_rows = c->TerminalRows();
    st.mono = !c->HasColour();
    // The rows the BIOS would report: 50 on a VGA-tall terminal, 43 on an EGA-tall one.
    screen::Current().rows = IsVGA() ? 50 : (IsEGA() ? 43 : 25);
    st.initialised = true;
    dos::SetScreenOutput(&PrintCommandOutput);
    Cls(7);
}

void WindowStackInit() {
    MouseFieldSetCount(0);
}

namespace {
console::Rows g_after_exit;
}

void KitAfterExit(int rows) {
    const screen::Screen& s = screen::Current();
    g_after_exit.clear();
    for (int r = 1; r <= rows && r <= s.rows; ++r) {
        auto first = s.cells.begin() + (r - 1) * screen::kCols;
        g_after_exit.emplace_back(first, first + screen::kCols);
    }
}

void KitShutdown() {
    if (console::Console* c = console::Current()) {
        c->Show(screen::Current());
        c->Shutdown(g_after_exit);
    }
    g_after_exit.clear();
}

int GetScreenRows() {
    return screen::Current().rows;
}
int GetVideoMode() {
    return State().mono ? 7 : 3;
}
bool IsMono() {
    return State().mono;
}
bool IsCGA() {
    return State().terminal_rows < 43;
}
bool IsEGA() {
    return State().terminal_rows >= 43;
}
bool IsVGA() {
    return State().terminal_rows >= 50;
}

void SetScreenLines(int lines) {
    int rows = 25;
    if (lines > 25) rows = IsVGA() && lines >= 50 ? 50 : (IsEGA() ? 43 : 25);
    auto& s = screen::Current();
    if (rows == s.rows) return;
    s.rows = rows;
    Cls(7);
}

void Bell() {
    if (console::Console* c = console::Current()) c->Bell();
}

void Sleep(int milliseconds) {
    Refresh();
    if (dynamic_cast<console::Headless*>(console::Current())) return;  // tests never wait
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void Refresh() {
    if (console::Console* c = console::Current()) c->Show(screen::Current());
}

}  // namespace kit
