// The two informational arguments every program answers before its full-screen start:
// --help prints a short usage, --version the version; both end the process with status 0.
#pragma once

#include <string>

#include "frame/state.h"

namespace frame {

extern const char kVersion[];  // "1.0.0"

// The program's command name in lower case ("rigon"); the colour editor's comes from the first
// 8 bytes of its colour block.
std::string CommandName(Program program, const volatile unsigned char* colour_block);

// The usage text of a program; name is its command name in lower case.
std::string UsageText(Program program, const std::string& name);

// When the only argument is --help or --version, prints the answer to standard output and
// returns true (the caller returns 0 from main). colour_block: the program's own block, whose
// first 8 bytes name the colour editor.
bool HandleInfoArguments(Program program, int argc, char** argv, const volatile unsigned char* colour_block);

}  // namespace frame
