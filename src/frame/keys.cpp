// The key wait of every screen: keyboard and mouse polled together, the right button turned
// into Escape, and the two global quit keys Alt-X and Ctrl-Break, which hold in the field inputs
// of forms and input lines too. /X and /B count only as switches of their own, so the loader's
// /BIN leaves Ctrl-Break working.
#include "frame/keys.h"

#include "formats/capitals.h"
#include "frame/leave.h"
#include "frame/state.h"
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

bool QuitKeyLive(const std::string& pressed) {
    if (pressed == kit::key::kAltX) return !HasWholeSwitch("/X");
    // /B keeps the user's Ctrl-Break from quitting; an input that has ended must still leave.
    if (pressed == kit::key::kCtrlBreak)
        return !HasWholeSwitch("/B") || kit::InputEnded() != kit::InputEnd::kGoesOn;
    return false;
}

void QuitOnKey(const std::string& pressed) {
    if (QuitKeyLive(pressed)) EndProgram();
}

void InputFields(int count, int& current, const std::vector<int>& rows, const std::vector<int>& cols,
                 const std::vector<std::string>& pictures, std::vector<std::string>& texts,
                 std::string& keycode, int attr, int current_attr) {
    kit::SetQuitKeyTest(&QuitKeyLive);
    kit::FieldInput(count, current, rows, cols, pictures, texts, keycode, attr, current_attr);
    QuitOnKey(keycode);
}

void WaitForKey(const std::string& allowed) {
    auto& f = F();
    f.LastKey.clear();
    while (f.LastKey.empty()) {
        if (kit::MouseRightPressed()) {
            kit::Sleep(200);
            kit::KeyPush(kit::key::kEsc);
        }
        f.LastKey = kit::ReadKey(250);
        if (f.LastKey.empty()) continue;
        QuitOnKey(f.LastKey);
        const bool quit_key = f.LastKey == kit::key::kAltX || f.LastKey == kit::key::kCtrlBreak;
        if (quit_key && !Allowed(allowed, f.LastKey)) {  // turned off: does nothing
            f.LastKey.clear();
            continue;
        }
        if (!allowed.empty() && !Allowed(allowed, f.LastKey)) {
            kit::Bell();
            f.LastKey.clear();
        }
    }
    kit::MouseHide();
    f.LastKeyUpper = formats::Upper(f.LastKey);
    f.LastKeyCode = static_cast<unsigned char>(f.LastKey.back());
    if (f.LastKey.front() == '\0') f.LastKeyCode += 1000;
}

}  // namespace frame
