// The one error handler of the programs. DOS services hand their failures here; an armed trap
// keeps the number for the caller, otherwise the red run-time error box explains it and the
// program goes on with its next statement.
#include "frame/errors.h"

#include <algorithm>

#include "frame/boxes.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "screenkit/kit.h"

namespace frame {

namespace {

constexpr char kMarker = '\x9f';  // "ƒ": the entry holds an explanation of its own

void ShowErrorBox(int error_number) {
    auto& f = F();
    std::string text = f.ErrorText.empty() ? ErrorExplanation(error_number) : f.ErrorText;
    kit::Bell();
    // A caller may have prepared its own next box; the error box must not take that over.
    auto& b = Boxes();
    std::string text_before = b.BoxText, title_before = b.BoxTitle, buttons_before = b.BoxButtons;
    int colour_before = f.TextColour;
    b.BoxText = Msg(0) + Str(error_number) + "|0|0" + text + "|0|";
    b.BoxTitle.clear();
    b.BoxButtons = "1";
    OpenBox(0, 0, 7, std::max(40, static_cast<int>(text.size()) + 4), 0x4E, 6);
    b.BoxText = text_before;
    b.BoxTitle = title_before;
    b.BoxButtons = buttons_before;
    f.TextColour = colour_before;
    f.ErrorText.clear();
}

}  // namespace

std::string ErrorExplanation(int error_number) {
    if (Msg(0).empty()) FillMessages();  // an error before start-up filled the tables
    std::string entry = error_number >= 0 && error_number < 140 ? Msg(error_number) : std::string();
    if (entry.empty() || entry[0] != kMarker) entry = Msg(1);
    return entry.empty() ? entry : entry.substr(1);
}

void RaiseError(int error_number) {
    auto& f = F();
    bool armed = f.ErrorTrap == -1;
    f.ErrorTrap = error_number;
    // The colour editor never shows the box: its callers read the number from the trap.
    if (armed || f.program == Program::kTintorax) return;
    ShowErrorBox(error_number);
}

void ArmTrap() {
    F().ErrorTrap = -1;
}

bool TrapCaught() {
    return F().ErrorTrap > 0;
}

void InstallErrorTrap() {
    dos::SetErrorSink(&RaiseError);
}

}  // namespace frame
