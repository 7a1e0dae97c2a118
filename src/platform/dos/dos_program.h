// DOS programs (MZ executables) started by the programs, such as the customer's catalog
// program: Linux cannot run them, so they run in DOSBox when it is installed, with the
// program's directory mounted as drive C: and DOS path arguments translated to that drive.
#pragma once

#include <string>
#include <vector>

namespace dos {

// The file starts with the "MZ" signature of a DOS executable.
bool IsMzFile(const std::string& host_path);

// Argument vector that runs the DOS program host_program with the command words (as typed,
// words[0] being the program) in DOSBox: dosbox -c "MOUNT C ." -c C: -c "PROG.EXE args"
// -c EXIT, to be started in run_dir, the program's directory. DOSBox's own command line
// cannot quote a quote, so the directory is mounted as the working directory, not by its name.
// False when no dosbox is on the PATH.
bool DosboxArguments(const std::string& host_program, const std::vector<std::string>& words,
                     std::vector<std::string>& argv, std::string& run_dir);

// The message shown when a DOS program cannot run because DOSBox is missing (CR LF ended).
std::string DosboxMissingText(const std::string& host_program);

}  // namespace dos
