// DOS paths ("C:\HOME\V\CAT\RIGON.DAT") and the host paths they stand for.
#pragma once

#include <string>

namespace dos {

std::string ProgramDir();  // "C:\HOME\V\CAT\" (with final backslash)

// DOS path -> host path. Components are looked up case-insensitively; a component that does
// not exist keeps the spelling of the DOS path (so a created file gets the name as the program
// spells it). Relative DOS paths are relative to the current drive and directory.
// Returns "" and reports (71 unmapped drive, 76 missing directory) on failure when report.
std::string HostPath(const std::string& dos_path, bool report = true);
std::string DosPathFromHost(const std::string& host_path);  // silent

}  // namespace dos
