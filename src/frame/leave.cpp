// Leaving the program for good or for a while: the exit screen, a DOS shell or another
// program as a child process, the replacement of the program, and the program's end with its
// optional .END file.
#include "frame/leave.h"

#include "frame/boxes.h"
#include "frame/errors.h"
#include "frame/keys.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/errors.h"
#include "platform/dos/process.h"
#include "platform/dos/text_reader.h"
#include "screenkit/kit.h"

namespace frame {

namespace {

constexpr int kEndLines = 15;  // lines of the .END file shown at most

// One half bar: a blank, then the text padded or cut to 40 columns.
std::string LeftHalf(const std::string& text) {
    std::string half = " " + text;
    half.resize(40, ' ');
    return half;
}

void DrawLeaveBars(const std::string& message) {
    std::string right(40, ' ');
    kit::PrintAt(1, 1, LeftHalf(F().IdentText) + right, ColourFor(0x70, 0x70));
    kit::PrintAt(2, 1, LeftHalf(message) + right, ColourFor(0x80, 0x70));
}

// Runs a child (mode 0) or replaces the program (mode 1) with the terminal handed over. A
// failure is returned, to be reported once the screen is back.
int RunOutside(const std::string& command_line, int mode) {
    const TrapScope trap;
    kit::SuspendForChild();
    if (mode == 1)
        dos::ExecProgram(command_line);
    else
        dos::RunChild(command_line);
    kit::ResumeAfterChild();
    return trap.Caught();
}

// The exit status: a failure first, else what ended the input.
int EndStatus() {
    if (F().ExitStatus != 0) return F().ExitStatus;
    switch (kit::InputEnded()) {
        case kit::InputEnd::kHangUp:
            return kExitHangUp;
        case kit::InputEnd::kTerminate:
            return kExitTerminated;
        default:
            return kExitDone;
    }
}

// Shows the failure of a command that ran outside; a program that could not be started is
// named, as the command processor would name it.
void ReportOutside(int error, const std::string& command_line) {
    if (error == 0) return;
    if (error == dos::DosError::FileNotFound) {  // the program of the command is not there
        const std::string word = TrimBoth(command_line).substr(0, TrimBoth(command_line).find(' '));
        F().ErrorText = Text("BEFEHL ODER DATEINAME NICHT GEFUNDEN: ", "BAD COMMAND OR FILE NAME: ") + word;
    }
    RaiseError(error);
}

// Rows written so far: those above the cursor, and the cursor's row once it holds text.
int RowsAboveCursor() {
    return kit::CursorCol() > 1 ? kit::CursorRow() : kit::CursorRow() - 1;
}

}  // namespace

void LeaveProgram(int ask_parameters, const std::string& command, int mode) {
    auto& f = F();
    if (f.LeaveHook) f.LeaveHook();

    std::string parameters;
    f.ParameterEscape = false;
    if (ask_parameters == 1) {
        Boxes().BoxTitle = Chr(31) + "PARAMETER/COMMANDO";
        f.ParameterEscape = !InputLine(0, 0, std::string(40, 'l'), parameters);
        parameters = " " + parameters;
    }

    std::string saved = kit::ScreenSave(1, 1, 50, 80);
    kit::Cls(7);
    kit::SetScreenLines(f.StartRows);

    std::string message = "Ein anderes Programm wird gestartet..."_cp;
    if (command.empty()) message = "Zurück zum Programm mit <<EXIT>>"_cp;
    if (command == "^") message = "<<< A U F   W I E D E R S E H E N >>>"_cp;
    DrawLeaveBars(message);
    f.TextColour = 7;
    kit::Locate(4, 1);

    if (mode == 2) return;
    const std::string command_line = TrimRight(command + parameters);
    int error = RunOutside(command_line, mode);
    kit::SetScreenLines(f.ScreenRows);
    kit::ScreenRestore(1, 1, saved);
    kit::MouseRange(f.Current.top, f.Current.left, f.Current.top + f.Current.height - 1,
                    f.Current.left + f.Current.width - 1);
    f.CurrentDir = kit::GetCurrentDrive() + kit::GetCurrentDir();
    ReportOutside(error, command_line);
}

void RunChildProgram(const std::string& command_line) {
    ReportOutside(RunOutside(command_line, 0), command_line);
}

void EndProgram() {
    auto& f = F();
    // A quit key pressed inside the leave hook must not start the leaving a second time.
    if (f.Ending) throw ProgramExit{EndStatus()};
    f.Ending = true;

    if (f.program == Program::kTintorax) {
        // The colour editor has no exit screen: it gives back the rows it found and ends.
        if (f.LeaveHook) f.LeaveHook();
        kit::SetScreenLines(f.StartRows);
        kit::Cls(7);
        kit::KitAfterExit(0);
        throw ProgramExit{EndStatus()};
    }

    LeaveProgram(0, "^", 2);
    ArmTrap();
    dos::TextReader end_file;
    const std::string end_name = f.ProgramName + ".END";
    if (dos::OpenText(f.ProgramDir + end_name, end_file) && !TrapCaught()) {
        std::string line;
        for (int shown = 0; shown < kEndLines && !end_file.Eof(); ++shown) {
            if (!dos::ReadLine(end_file, line)) break;
            kit::PrintLine(line, 7);
        }
    } else if (f.ErrorTrap == dos::kNotAFile) {
        kit::PrintLine(end_name + " " + NotAFileText(), 7);
    }
    f.ErrorTrap = 0;
    kit::KitAfterExit(RowsAboveCursor());
    throw ProgramExit{EndStatus()};
}

}  // namespace frame
