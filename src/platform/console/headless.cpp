// The headless console: keys and clicks scripted by tests, the screen kept for reading back.
#include "platform/console/console.h"
#include "platform/kit_state.h"

namespace console {

namespace {
// Keeps the one installed console and plays scripted input back for tests. Keys, Key and Click
// append events to one queue, and Next takes them from the front in the same order without
// waiting.
std::unique_ptr<Console> g_console;
}

Console* Current() {
    return g_console.get();
}
void Install(std::unique_ptr<Console> c) {
    g_console = std::move(c);
}
void Uninstall() {
    g_console.reset();
}

Event Headless::Next(int) {
    if (queue_.empty()) return Event{Event::kEnd};
    Event e = queue_.front();
    queue_.pop_front();
    return e;
}

void Headless::Keys(const std::string& keys) {
    for (char ch : keys) queue_.push_back(Event{Event::kKey, std::string(1, ch)});
}

void Headless::Key(const std::string& dos_key) {
    queue_.push_back(Event{Event::kKey, dos_key});
}

void Headless::Click(int row, int col, int button) {
    Event e{Event::kMouse};
    e.row = row;
    e.col = col;
    e.button = button;
    queue_.push_back(e);
}

std::vector<std::string> Headless::after_exit() const {
    std::vector<std::string> lines;
    for (const auto& row : after_exit_) {
        std::string text;
        for (const screen::Cell& cell : row) text += static_cast<char>(cell.ch == 0 ? ' ' : cell.ch);
        // For an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole text
        // goes; "AB" with two blanks after it is cut from index 2.
        text.erase(text.find_last_not_of(' ') + 1);
        lines.push_back(text);
    }
    return lines;
}

Headless& InstallHeadless(int rows, bool colour) {
    auto h = std::make_unique<Headless>(rows, colour);
    // Taken before the move, which leaves h empty; it stays valid until another Install or
    // Uninstall destroys this console.
    Headless& ref = *h;
    Install(std::move(h));
    screen::Reset(25);
    kit::ResetState();
    return ref;
}

}  // namespace console
