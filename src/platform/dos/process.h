// Child processes that take over the terminal: a program or shell, the program that replaces
// this one, the user's editor.
#pragma once

#include <string>

namespace dos {

// Child process with the terminal handed over (the caller suspends the console); an empty
// command starts an interactive shell ($SHELL, else /bin/sh).
int RunChild(const std::string& command_line);
// Replaces the process by the command; returns only when that failed (error reported).
void ExecProgram(const std::string& command_line);
// Opens the user's editor for "EDIT": EDIT on the PATH, else $VISUAL, $EDITOR, editor, vi.
std::string EditorCommand(const std::string& configured);

}  // namespace dos
