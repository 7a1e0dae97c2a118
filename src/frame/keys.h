// Key waiting with the two global quit keys, and the one exit path of the programs.
#pragma once

#include <string>
#include <vector>

namespace frame {

// Waits for one key (any key when allowed is empty; else the key must occur in allowed, two-
// byte keys included), sets LastKey, LastKeyUpper, LastKeyCode. Alt-X and Ctrl-Break jump to
// EndProgram unless /X or /B was given; a quit key turned off does nothing unless allowed names
// it; a refused key rings the bell; the right button, wherever it is pressed, is Esc.
void WaitForKey(const std::string& allowed);
// The two global quit keys: Alt-X and Ctrl-Break jump to EndProgram unless /X or /B was given;
// any other key does nothing. Once the input has ended (end of input, the terminal gone, a
// hang-up or terminate signal) Ctrl-Break jumps to EndProgram whatever the switches say.
void QuitOnKey(const std::string& pressed);
// True for Alt-X without /X and for Ctrl-Break without /B.
bool QuitKeyLive(const std::string& pressed);
// The kit's FieldInput with the quit keys of WaitForKey: a live one ends the program, one that
// /X or /B turned off does nothing in the fields. Every form and input line edits through here.
void InputFields(int count, int& current, const std::vector<int>& rows, const std::vector<int>& cols,
                 const std::vector<std::string>& pictures, std::vector<std::string>& texts,
                 std::string& keycode, int attr, int current_attr);

// Thrown by EndProgram (and the data-file probe) and caught in RunProgram only: unwinds so
// that the terminal is restored, then the process ends with status.
struct ProgramExit {
    int status;
};

// Exit statuses of the programs.
constexpr int kExitDone = 0;
constexpr int kExitNoDataFile = 1;    // the program's data file is missing
constexpr int kExitFailed = 2;        // a file could not be converted or saved, or a name refused
constexpr int kExitOutOfMemory = 3;   // ended for want of memory, after the terminal was restored
constexpr int kExitHangUp = 129;      // 128 + SIGHUP: the terminal went or hung up
constexpr int kExitTerminated = 143;  // 128 + SIGTERM

}  // namespace frame
