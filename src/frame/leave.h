// Leaving: the exit screen, a DOS shell or another program, and the program's end.
#pragma once

#include <string>

namespace frame {

// command "^" = the exit screen; mode 0 child process and return, 1 replace the program,
// 2 only the screen.
void LeaveProgram(int ask_parameters, const std::string& command, int mode);
// Runs a command as a child process with the terminal handed over and taken back, without the
// leave screen; a failure (a program that is not there among them) shows its error box after.
void RunChildProgram(const std::string& command_line);
// Every quit path: the exit screen, the .END file (at most 15 lines), the end (ProgramExit 0).
[[noreturn]] void EndProgram();

}  // namespace frame
