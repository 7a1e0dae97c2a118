// Leaving: the exit screen, a DOS shell or another program, and the program's end.
#pragma once

#include <string>

namespace frame {

// command "^" = the exit screen; mode 0 child process and return, 1 replace the program,
// 2 only the screen.
void LeaveProgram(int ask_parameters, const std::string& command, int mode);
// Every quit path: the exit screen, the .END file (at most 15 lines), the end (ProgramExit 0).
[[noreturn]] void EndProgram();

}  // namespace frame
