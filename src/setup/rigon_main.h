// The set-up editor's own main code, entered from the frame's start-up: the settings start-up
// with its printed lines, then the unattended conversion or the editor.
#pragma once

#include <string>

namespace setup {

void RigonMain();
// Clears the screen in white on black and prints the editor's title line on row 1.
void TitleScreen();
// KATALOG is to start when the program ends: the settings' save at the end runs it.
void StartCatalogAtEnd();
// The external editor (general setting 1) on RIGON.INI through LeaveProgram; afterwards the
// title screen and LOAD, TEST and SAVE of RIGON.INI again, without a new backup.
void EditMenuFile();
// Opens the configured editor on a CP437 text file (RIGON.INI, RIGON.ASP, help and description
// files); under a UTF-8 locale the editor gets a UTF-8 copy that is converted back afterwards.
void EditWithHostEditor(const std::string& dos_path);
// The second half of EditMenuFile: title screen, LOAD, TEST, SAVE with their printed lines.
void ReloadMenuFile();

}  // namespace setup
