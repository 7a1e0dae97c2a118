// The command processor: command lines the programs run.
#pragma once

#include <string>

namespace dos {

// Runs a command line through the command processor: DIR, COPY, XCOPY, LABEL, DEL, REN, TYPE,
// CD, MD are done in-process (with "> file", ">> file" and ">NUL"); anything else runs as a
// child process with DOS path arguments translated to host paths. The exit status is not
// checked by the programs; it is returned for tests. An in-process command whose "> file"
// cannot be written reports that error and returns -1.
int RunCommand(const std::string& command_line);
// The DOS error number an in-process command last met (XCOPY: the one it stopped on), 0 when
// none; tells why a command whose status was not 0 failed.
int LastCommandError();
// A path as one word of a command line, in double quotes: a program directory on the host may
// hold blanks, quotes, ">", "<", "|", "&" or ";". A quote in the path is doubled, which the
// command line reads back as one, so no character of the path can end the quoting.
std::string Quoted(const std::string& dos_path);

}  // namespace dos
