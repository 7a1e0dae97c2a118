// The one error handler of the programs. DOS services hand their failures here; an armed trap
// keeps the number for the caller, otherwise the red run-time error box explains it and the
// program goes on with its next statement.
#include "frame/errors.h"

#include <algorithm>

#include "frame/boxes.h"
#include "frame/keys.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/errors.h"
#include "screenkit/kit.h"

namespace frame {

namespace {

constexpr char kMarker = '\x9f';  // "ƒ": the entry holds an explanation of its own

void ShowErrorBox(int error_number) {
    auto& f = F();
    std::string text = f.ErrorText.empty() ? ErrorExplanation(error_number) : f.ErrorText;
    // A caller may name the file the failure is about: one more line under the explanation.
    // A file refused because it is no regular file is named by the DOS layer, with the reason.
    std::string named;
    int width = static_cast<int>(text.size());
    const bool own = !f.ErrorFile.empty();
    if (const std::string file = (own ? f.ErrorFile : dos::ErrorFile()).substr(0, 74); !file.empty()) {
        named = "|0" + file;
        width = std::max(width, static_cast<int>(file.size()));
        if (!own && error_number == dos::Number(dos::DosError::BadFileMode)) {
            named = "|0" + named + "|0" + NotAFileText();
            width = std::max(width, static_cast<int>(NotAFileText().size()));
        }
    }
    kit::Bell();
    // A caller may have prepared its own next box; the error box must not take that over.
    auto& b = Boxes();
    std::string text_before = b.BoxText, title_before = b.BoxTitle, buttons_before = b.BoxButtons;
    int colour_before = f.TextColour;
    b.BoxText = Msg(0) + Str(error_number) + "|0|0" + text + named + "|0|";
    b.BoxTitle.clear();
    b.BoxButtons = "1";
    OpenBox(0, 0, 7, std::min(80, std::max(40, width + 4)), 0x4E, 6);
    b.BoxText = text_before;
    b.BoxTitle = title_before;
    b.BoxButtons = buttons_before;
    f.TextColour = colour_before;
    f.ErrorText.clear();
    f.ErrorFile.clear();
}

}  // namespace

const std::string& NotAFileText() {
    static std::string text;
    text = Text("IST KEINE GEWÖHNLICHE DATEI (FIFO/GERÄT): NICHT GELESEN"_cp,
                "IS NO REGULAR FILE (FIFO/DEVICE): NOT READ");
    return text;
}

void RaiseError(int error_number) {
    auto& f = F();
    bool armed = f.ErrorTrap == -1;
    f.ErrorTrap = error_number;
    // The colour editor never shows the box: its callers read the number from the trap.
    if (armed) return;
    ++f.ErrorsShown;
    // What failed while leaving (the settings could not be saved) is not left unsaid by the
    // exit status either.
    if (f.Ending) f.ExitStatus = kExitFailed;
    if (f.program == Program::kTintorax) return;
    ShowErrorBox(error_number);
}

std::string ErrorExplanation(int error_number) {
    if (Msg(0).empty()) FillMessages();  // an error before start-up filled the tables
    std::string entry = error_number >= 0 && error_number < 140 ? Msg(error_number) : std::string();
    if (entry.empty() || entry[0] != kMarker) entry = Msg(1);
    return entry.empty() ? entry : entry.substr(1);
}

void ArmTrap() {
    F().ErrorTrap = -1;
}

bool TrapCaught() {
    return F().ErrorTrap > 0;
}

TrapScope::TrapScope(Mode mode) : saved_(F().ErrorTrap) {
    F().ErrorTrap = mode == kArmed ? -1 : 0;
}

TrapScope::~TrapScope() {
    F().ErrorTrap = saved_;
}

int TrapScope::Caught() const {
    return std::max(F().ErrorTrap, 0);
}

void InstallErrorTrap() {
    dos::SetErrorSink(&RaiseError);
}

}  // namespace frame
