// Start-up of the three programs: the fixed steps from the first statement to the program's
// own main code.
#pragma once

#include <string>

#include "frame/state.h"

namespace frame {

// colour_block: the program's own 53-byte block (read from its data in the executable).
// Throws ProgramExit(1) after "FILE IS MISSUNG / DATEI NICHT VORHANDEN".
void StartUp(Program program, int argc, char** argv, const unsigned char* colour_block);

// The data file of F().program: probes and reads ProgramDir + ProgramName + ".VLX"
// into the field reader and takes what the program takes from it (the filter its
// identification text). Throws ProgramExit(1) when the probe fails.
void ReadDataFile();

// Runs main_code inside the frame: catches ProgramExit, shuts the kit down, returns the status.
// A main code that returns ends the program as the quit keys do.
int RunProgram(Program program, int argc, char** argv, const volatile unsigned char* colour_block,
               void (*main_code)());

// The command tail as switches are searched in: upper-cased, without blanks, commas and
// semicolons, with one "/" appended.
std::string CommandLineFrom(const std::string& tail);
// 0 German, 1 English, from the DOS country code and the switches /SG and /SE in command_line
// (/SE wins when both are given).
int LanguageFor(int country_code, const std::string& command_line);

}  // namespace frame
