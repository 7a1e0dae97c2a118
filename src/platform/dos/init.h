// Start-up of the DOS layer: the program directory and the drives, printers and devices that
// DEVICES.INI names.
#pragma once

namespace dos {

// Called once from main with argv[0]: the program directory is the directory of the program
// file as invoked (searched on PATH when it has no slash), symbolic links not resolved.
// Reads DEVICES.INI in that directory.
void Init(const char* argv0);
void Reset();  // forget drive mappings, current drive, fault injection (tests)

}  // namespace dos
