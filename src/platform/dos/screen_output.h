// Where the output of an in-process command goes when it is not redirected: onto the program's
// screen while the kit runs it, as the DOS commands wrote into the text screen. The kit installs
// its printing here when it starts; without it (or while the kit is not running) the output
// goes to standard output.
#pragma once

#include <string>

namespace dos {

// Prints the command's output (CR LF or LF ends a line) on the screen; false when the kit is
// not running, and then nothing was printed.
using ScreenOutput = bool (*)(const std::string& output);
void SetScreenOutput(ScreenOutput output);

}  // namespace dos
