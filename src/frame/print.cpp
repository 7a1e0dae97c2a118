// Printing a line list: the question, the please-wait box, 80-column lines with form feeds for
// single sheets and at the end, the hand-fed sheet box, and a retry of the rest of the line after
// the printer ran out of paper. Other printer errors end the printing through the error box;
// Esc while the printer is busy asks whether to stop.
#include "frame/print.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "frame/boxes.h"
#include "frame/errors.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "frame/textfile.h"
#include "platform/cp437.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/printer.h"
#include "screenkit/kit.h"

namespace frame {

namespace {
PrinterSettings g_printer;

constexpr int kPollMs = 100;  // how long a busy printer is waited for between looks at the keys

// Row for a question about the printing: two rows below the printing box.
int BelowBox() {
    return F().Windows[Boxes().BoxLevel].top + 2;
}

// Esc while the printer is busy asks whether to stop; true when the answer is yes.
bool StopAsked() {
    if (!kit::KeyTake(kit::key::kEsc)) return false;
    QuestionBox(BelowBox(), 0, "4", Text("AUSGABE ABBRECHEN ?"_cp, "STOP PRINTING ?"_cp));
    return F().LastKeyUpper == "J";
}

// Repeats a step of the printer port while the port is busy: kDone, kFailed (the error in the
// trap), or kBusy when the user chose to stop.
dos::PortState Await(const std::function<dos::PortState()>& step) {
    for (;;) {
        const dos::PortState state = step();
        if (state != dos::PortState::kBusy) return state;
        if (StopAsked()) return dos::PortState::kBusy;
    }
}

// Message 113; the filter leaves the catalog's entries of the table empty, so the text is also
// held here.
std::string NewSheetText() {
    if (!Msg(113).empty()) return Msg(113);
    return Text("0|0|0WENN NEUES BLATT BEREIT, BITTE MIT (ESC) BESTÄTIGEN|0|0|"_cp,
                "0|0|0WHEN NEW PAPER IS READY PLEASE CONFIRM WITH (ESC)|0|0|");
}

}  // namespace

PrinterSettings& Printer() {
    return g_printer;
}
void ResetPrinter() {
    g_printer = PrinterSettings{};
}

int PrinterPort() {
    // The port digit is the larger (as text) of "1" and the setting, so that "" gives LPT1:.
    const std::string digit = std::max<std::string>("1", g_printer.Interface);
    return std::atoi(digit.c_str());
}

int PageLength() {
    return g_printer.PaperFeed > "1" ? 65 : 72;
}

std::string PrintText(const std::string& line, int mode) {
    // The marks are blanked on every printed line, a text file's as a record's.
    std::string text = BlankMarks(ExpandedText(line, mode)).substr(0, kPrintWidth);
    text.resize(kPrintWidth, ' ');
    return text;
}

void PrintLines(const std::vector<std::string>& lines, int first, int last, bool final_form_feed, int mode) {
    auto& st = F();
    if (HasWholeSwitch("/D")) {
        InfoBox(0, 0, 40,
                Text("0|0DIE AUSGABE IST AUSGESCHALTET|0|"_cp, "0|0PRINTING IS SWITCHED OFF|0|"_cp));
        return;
    }
    first = std::max(first, 1);
    last = std::min(last, static_cast<int>(lines.size()));
    if (last < first) return;
    const std::string count = Str(last - first + 1);
    QuestionBox(0, 0, "4",
                Text("WIRKLICH" + count + " ZEILEN AUSGEBEN ?", "REALLY PRINT" + count + " LINES ?"));
    if (st.LastKeyUpper != "J") return;

    if (!dos::PrinterOpen(PrinterPort())) return;
    // A quit key in one of the questions below ends the program from inside them: the port and
    // its command must not outlive that.
    struct CancelOnLeaving {
        ~CancelOnLeaving() { dos::PrinterCancel(); }
    } cancel_on_leaving;
    WaitBox(0, 0, Text("« DIE AUSGABE LÄUFT »"_cp, "« PRINTING IN PROGRESS »"_cp));

    const int page_length = PageLength();
    const bool by_hand = g_printer.PaperFeed == "3";
    int on_page = 0;
    bool ended = false;  // stopped by the user or by an error
    for (int i = first; i <= last && !ended; ++i) {
        bool sheet_done = ++on_page == page_length;
        if (sheet_done) on_page = 0;
        // One form feed ends a sheet, even when the last line ends it too.
        bool form_feed = (sheet_done && page_length < 72) || (i == last && final_form_feed);
        const std::string out = PrintText(lines[i - 1], mode) + "\r\n" + (form_feed ? "\f" : "");

        std::size_t sent = 0;  // what the printer took of out: after new paper only the rest goes
        for (;;) {
            ArmTrap();
            if (Await([&] { return dos::PrinterSend(out, sent, kPollMs); }) == dos::PortState::kBusy) {
                ended = true;  // stopped
                break;
            }
            if (st.ErrorTrap != dos::DosError::OutOfPaper) break;
            QuestionBox(BelowBox(), 0, "3",
                        Text("BITTE NEUES PAPIER EINLEGEN !!!|0|0RETURN=OK / ESC=ABBRUCH"_cp,
                             "PLEASE INSERT NEW PAPER !!!|0|0RETURN=OK / ESC=CANCEL"_cp));
            if (st.LastKeyUpper != kit::key::kReturn) {
                ended = true;
                break;
            }
        }
        if (ended) {
            st.ErrorTrap = 0;
            break;
        }
        if (st.ErrorTrap > 0) {
            const int error = st.ErrorTrap;
            st.ErrorTrap = 0;
            RaiseError(error);
            ended = true;
            break;
        }
        st.ErrorTrap = 0;
        if (sheet_done && by_hand && i < last) InfoBox(0, 0, 60, NewSheetText());
    }

    // The printer command may still be at work on what it took; it is waited for as it is fed.
    if (!ended) {
        ArmTrap();
        const dos::PortState finished = Await([] { return dos::PrinterFinish(kPollMs); });
        const int error = st.ErrorTrap;
        st.ErrorTrap = 0;
        if (finished == dos::PortState::kFailed && error > 0) RaiseError(error);
    }
    CloseBox();
    // On leaving, the port is closed at once when printing ended early (else it is closed).
}

}  // namespace frame
