// Splitting a command line into words and redirections, as the command processor does: blanks
// separate words, double quotes group them (a doubled quote inside them is one quote), "> file",
// ">> file" and "< file" redirect (also written without blanks, ">NUL").
#pragma once

#include <string>
#include <vector>

namespace dos {

struct CommandLine {
    std::vector<std::string> words;
    std::string out;      // redirection target of standard output ("" = none)
    bool append = false;  // ">>"
    std::string in;       // "< file"
};

CommandLine ParseCommandLine(const std::string& line);
// True for NUL, NUL:, \DEV\NUL in any case.
bool IsNulDevice(const std::string& name);

// Runs a command line: in-process commands or a child process. interactive: the terminal is
// handed over (RunChild), so an empty line starts the shell and unredirected output goes to
// standard output. Used by RunCommand, RunChild and batch files.
int Execute(const std::string& line, bool interactive);

// Child processes (process.cpp).
int RunExternal(const CommandLine& cl, bool replace);
// Host file of a command word (current DOS directory, then PATH; DOS names with .EXE/.COM
// answer to host programs without extension); "" when there is none.
std::string FindProgram(const std::string& word);
std::string ShellPath();

}  // namespace dos
