// The set-up editor's own main code, entered from the frame's start-up: the settings start-up
// with its printed lines, then the unattended conversion or the editor.
#pragma once

#include <string>

namespace setup {

void RigonMain();
// Clears the screen in white on black and prints the editor's title line on row 1.
void TitleScreen();
// The word before the first "/" of CommandLine, cut at its first "."; empty when there is none.
std::string BatchName();

}  // namespace setup
