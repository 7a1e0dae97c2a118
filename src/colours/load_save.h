// Loading a program's colour block into the editor and saving it back into the program's file:
// the two actions of the file menu. The target is typed without ".EXE", which is appended.
#pragma once

#include <string>

namespace colours {

// The warning box "<<< A C H T U N G >>>" with one line of text; waits for Escape. Width 0 fits
// the box to the text.
void WarningBox(const std::string& text, int width = 0);

// Removes every trailing "\", ".", "*", "?" and blank.
std::string CleanEntry(const std::string& entry);

// Asks for the target in the 66-column input line; false after Escape. On success
// Ed().Target holds the cleaned entry.
bool AskTarget();

// Searches the block in Ed().Target + ".EXE" and reads it into ColourBlock (load) or writes
// ColourBlock over it (save). A missing file or a file without the block shows the warning box
// and changes nothing. True when the block was loaded or saved.
bool LoadTarget();
bool SaveTarget();

// The file menu's choices: AskTarget, then LoadTarget or SaveTarget.
bool LoadBlock();
bool SaveBlock();

}  // namespace colours
