// A shell script on the host that starts a program with its start options: the host's side of
// the batch file that an installed DOS program gets in its drive's root directory.
#pragma once

#include <string>

namespace dos {

// "#!/bin/sh", then exec of the host file of program_dos_path with each word of options (blanks
// separate them) and the script's own arguments; every word single-quoted for a POSIX shell,
// so that no character of a path or an option is read by the shell.
std::string LauncherScript(const std::string& program_dos_path, const std::string& options);
// Writes that script to script_dos_path and makes it executable (CHMOD 755). False, after the
// error went to the sink, when the script could not be written.
bool WriteLauncher(const std::string& script_dos_path, const std::string& program_dos_path,
                   const std::string& options);

}  // namespace dos
