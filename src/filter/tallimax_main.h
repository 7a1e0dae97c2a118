// The filter program's own main code, entered from the frame's start-up: its main screen and
// menu, looping until the user leaves.
#pragma once

#include <string>

namespace filter {

void TallimaxMain();

// The main menu's item list, each item followed by "|".
const std::string& MainMenuItems();
// Draws the main screen (heading, identification line) under the menu.
void DrawMainScreen();
// Carries out one menu result (a key code of MainMenuItems); false for leaving.
bool MenuAction(int result);

}  // namespace filter
