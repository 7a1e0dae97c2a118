// Copying the program disk to a target directory, with a batch file (and a shell script for
// the host) in the target drive's root directory that starts the copied program.
#pragma once

#include <string>

namespace colours {

// Asks for the target and copies; nothing happens after Escape, an empty entry or a target
// with characters that a DOS path does not hold. A step that fails ends the install with a
// warning that names its file and the error.
void InstallCopy();

// Whether a target path holds only a drive, "\", "." and the characters of names that stand
// unquoted in a command line (formats::kUnquotedName: ASCII letters, digits, "_", "-").
bool IsPlainPath(const std::string& path);

}  // namespace colours
