// Start-up of the three programs: the fixed steps from the first statement to the program's
// own main code.
#pragma once

#include "frame/state.h"

namespace frame {

// colour_block: the program's own 53-byte block (read from its data in the executable).
// Throws ProgramExit(1) after "FILE IS MISSUNG / DATEI NICHT VORHANDEN".
void StartUp(Program program, int argc, char** argv, const unsigned char* colour_block);

// Runs main_code inside the frame: catches ProgramExit, shuts the kit down, returns the status.
int RunProgram(Program program, int argc, char** argv, const volatile unsigned char* colour_block,
               void (*main_code)());

}  // namespace frame
