// The key wait of every screen: keyboard and mouse polled together, the right button turned
// into Escape, and the two global quit keys Alt-X and Ctrl-Break. /X and /B count only as
// switches of their own, so the loader's /BIN leaves Ctrl-Break working.
#include "frame/keys.h"

#include <vector>

#include "frame/leave.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "screenkit/kit.h"

namespace frame {

namespace {

// The allowed keys as single keys: CHR$(0) and the byte after it form one extended key, so a
// typed ";" is not taken for F1 (CHR$(0) + ";").
bool Allowed(const std::string& allowed, const std::string& key) {
    for (std::size_t i = 0; i < allowed.size();) {
        std::size_t len = allowed[i] == '\0' && i + 1 < allowed.size() ? 2 : 1;
        if (allowed.compare(i, len, key) == 0) return true;
        i += len;
    }
    return false;
}

}  // namespace

void QuitOnKey(const std::string& pressed) {
    if (pressed == key::kAltX && !HasWholeSwitch("/X")) EndProgram();
    if (pressed != key::kCtrlBreak) return;
    // /B keeps the user's Ctrl-Break from quitting; an input that has ended must still leave.
    if (!HasWholeSwitch("/B") || kit::InputEnded() != kit::InputEnd::kGoesOn) EndProgram();
}

void WaitForKey(const std::string& allowed) {
    auto& f = F();
    f.LastKey.clear();
    while (f.LastKey.empty()) {
        if (kit::MouseRightPressed()) {
            kit::Sleep(200);
            kit::KeyPush(key::kEsc);
        }
        f.LastKey = kit::ReadKey(250);
        if (f.LastKey.empty()) continue;
        QuitOnKey(f.LastKey);
        if (!allowed.empty() && !Allowed(allowed, f.LastKey)) {
            kit::Bell();
            f.LastKey.clear();
        }
    }
    kit::MouseHide();
    f.LastKeyUpper = cp437::Upper(f.LastKey);
    f.LastKeyCode = static_cast<unsigned char>(f.LastKey.back());
    if (f.LastKey.front() == '\0') f.LastKeyCode += 1000;
}

}  // namespace frame
