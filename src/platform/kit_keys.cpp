// Keyboard buffer and mouse state of the kit, fed from the console's events.
#include <signal.h>

#include <algorithm>
#include <chrono>

#include "platform/console/console.h"
#include "platform/console/signals.h"
#include "platform/kit_state.h"
#include "platform/screen/screen.h"
#include "screenkit/kit.h"

namespace kit {

namespace {
KitState g_state;

// The key of an (ASCII, scan) pair: the character when there is one, else the extended key.
std::string TwoByte(int ascii, int scan) {
    if (ascii != 0) return std::string(1, static_cast<char>(ascii));
    return key::Ext(scan);
}

// Index (0-based) of the first registered mouse field from which clicks count; MouseFieldPoll
// narrows it for one poll.
std::size_t g_field_first = 0;

// Takes one event; true when it was a mouse press that the caller should look at.
bool Handle(const console::Event& e) {
    auto& st = g_state;
    switch (e.kind) {
        case console::Event::kKey:
            // A console that got keys again (a test queueing more) has not ended after all.
            if (st.input_end == InputEnd::kEndOfInput) st.input_end = InputEnd::kGoesOn;
            st.keys.push_back(e.key);
            break;
        case console::Event::kEnd:
            if (st.input_end == InputEnd::kGoesOn) st.input_end = InputEnd::kEndOfInput;
            st.keys.push_back(key::kCtrlBreak);  // end of input acts as Ctrl-Break
            break;
        case console::Event::kGone:
            if (st.input_end == InputEnd::kGoesOn || st.input_end == InputEnd::kEndOfInput)
                st.input_end = InputEnd::kHangUp;
            st.keys.push_back(key::kCtrlBreak);
            break;
        case console::Event::kMouse: {
            // The right button is Escape wherever it is pressed; the range confines the rest.
            if (e.button != 2 && (e.row < st.range_top || e.row > st.range_bottom || e.col < st.range_left ||
                                  e.col > st.range_right))
                return false;
            st.mouse_row = e.row;
            st.mouse_col = e.col;
            if (e.button == 2) {
                st.right_pressed = true;
                return true;
            } else if (e.button == 1) {
                st.left_pressed = true;
                bool hit = false;
                for (const auto& f : st.form_fields)
                    if (e.row >= f.top && e.row <= f.bottom && e.col >= f.left && e.col <= f.right)
                        hit = true;
                if (hit) {  // a click into the form being edited
                    ++st.clicks;
                    st.click_row = e.row;
                    st.click_col = e.col;
                    return true;
                }
                // Fields registered last belong to the box on top, which covers the older ones.
                for (std::size_t i = st.fields.size(); i > g_field_first && !hit; --i) {
                    const auto& f = st.fields[i - 1];
                    if (e.row >= f.top && e.row <= f.bottom && e.col >= f.left && e.col <= f.right) {
                        st.keys.push_back(TwoByte(f.ascii, f.scan));
                        hit = true;
                    }
                }
                if (!hit) {
                    ++st.clicks;
                    st.click_row = e.row;
                    st.click_col = e.col;
                }
                return true;
            } else if (e.button == 4) {
                st.keys.push_back(key::kUp);  // wheel up as Up
            } else if (e.button == 5) {
                st.keys.push_back(key::kDown);  // wheel down as Down
            }
            break;
        }
        case console::Event::kResize:
            if (console::Console* c = console::Current()) st.terminal_rows = c->TerminalRows();
            break;
        case console::Event::kNone:
            break;
    }
    return false;
}

// After a hang-up or a request to terminate no more keys are read: each read gets Ctrl-Break.
// A signal drops the keys not yet read; those that came before the terminal went are still
// read. True when input has ended so.
bool EndedForGood() {
    auto& st = g_state;
    const InputEnd before = st.input_end;
    const InputEnd now = InputEnded();
    if (now != InputEnd::kHangUp && now != InputEnd::kTerminate) return false;
    if (before != now && console::QuitSignal() != 0) st.keys.clear();
    if (st.keys.empty()) st.keys.push_back(key::kCtrlBreak);
    return true;
}
}  // namespace

InputEnd InputEnded() {
    auto& st = g_state;
    if (st.input_end != InputEnd::kHangUp && st.input_end != InputEnd::kTerminate) {
        const int sig = console::QuitSignal();
        if (sig != 0) st.input_end = sig == SIGTERM ? InputEnd::kTerminate : InputEnd::kHangUp;
    }
    return st.input_end;
}

KitState& State() {
    return g_state;
}
void ResetState() {
    g_state = KitState{};
    g_field_first = 0;
}

void Pump(int timeout_ms) {
    console::Console* c = console::Current();
    if (!c) return;
    Refresh();
    if (EndedForGood()) return;
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms);
    for (;;) {
        int left = -1;
        if (timeout_ms >= 0) {
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            left = ms > 0 ? static_cast<int>(ms) : 0;
        }
        console::Event e = c->Next(left);
        if (EndedForGood()) break;
        if (e.kind == console::Event::kNone) {
            if (timeout_ms >= 0 && Clock::now() >= deadline) break;
            continue;
        }
        bool pressed = Handle(e);
        if (e.kind == console::Event::kResize) Refresh();
        if (pressed) break;
        if (!g_state.keys.empty()) break;
        if (timeout_ms == 0) break;
    }
}

int GetLastKey() {
    return g_state.last_key;
}

std::vector<std::string> KeysOfPairs(std::string_view pairs) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        keys.push_back(
            TwoByte(static_cast<unsigned char>(pairs[i]), static_cast<unsigned char>(pairs[i + 1])));
    return keys;
}

void KeyStuff(std::string_view keys) {
    const std::vector<std::string> stuffed = KeysOfPairs(keys.substr(0, 2 * 15));
    g_state.keys.assign(stuffed.begin(), stuffed.end());
}

void KeyPush(std::string_view key) {
    g_state.keys.emplace_back(key);
}

std::string ReadKey(int timeout_ms) {
    if (!EndedForGood() && g_state.keys.empty()) Pump(timeout_ms);
    if (g_state.keys.empty()) return "";
    std::string k = g_state.keys.front();
    g_state.keys.pop_front();
    g_state.last_key =
        k.size() >= 2 && k[0] == '\0' ? static_cast<unsigned char>(k[1]) : static_cast<unsigned char>(k[0]);
    return k;
}

void KeyFlush() {
    g_state.keys.clear();
}

bool KeyTake(std::string_view key) {
    auto& keys = g_state.keys;
    // Each look takes one more arrived key; a bound, as a console at its end delivers for ever.
    for (int look = 0; look < 16; ++look) {
        const std::size_t before = keys.size();
        Pump(0);
        if (keys.size() == before) break;
    }
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) return false;
    keys.erase(it);
    return true;
}

void SetQuitKeyTest(bool (*live)(const std::string& key)) {
    g_state.quit_key_live = live;
}

void FieldInputExitKeys(std::string_view keys) {
    g_state.exit_keys = std::string(keys.substr(0, 50));
}

// The terminal draws the mouse pointer itself; the program has none to hide.
void MouseHide() {}

void MouseRange(int top, int left, int bottom, int right) {
    g_state.range_top = top;
    g_state.range_left = left;
    g_state.range_bottom = bottom;
    g_state.range_right = right;
}

bool MouseLeftPressed() {
    if (g_state.keys.empty()) Pump(0);
    bool p = g_state.left_pressed;
    g_state.left_pressed = false;
    return p;
}

bool MouseRightPressed() {
    if (g_state.keys.empty()) Pump(0);
    bool p = g_state.right_pressed;
    g_state.right_pressed = false;
    return p;
}

void MouseTextPos(int& row, int& col) {
    row = g_state.mouse_row;
    col = g_state.mouse_col;
}

void MouseFieldSetCount(int n) {
    if (n <= 0)
        g_state.fields.clear();
    else if (static_cast<std::size_t>(n) < g_state.fields.size())
        g_state.fields.resize(n);
}

int MouseFieldCount() {
    return static_cast<int>(g_state.fields.size());
}

void MouseFieldAdd(int top, int left, int bottom, int right, int ascii, int scan) {
    if (g_state.fields.size() >= 50) return;
    g_state.fields.push_back({top, left, bottom, right, ascii, scan});
}

bool MouseFieldPoll(int first) {
    if (!g_state.keys.empty()) return true;
    g_field_first = first > 1 ? static_cast<std::size_t>(first - 1) : 0;
    Pump(0);
    g_field_first = 0;
    return !g_state.keys.empty();
}

}  // namespace kit
