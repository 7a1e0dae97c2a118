// Reading and writing the set-up editor's three files in ProgramDir: RIGON.DAT (settings),
// RIGON.INI (heading menus, backed up as RIGON.OLD) and RIGON.ASP (screen texts). Failures go
// through the DOS services to the frame's error trap; nothing is saved from drive A: or B:.
#pragma once

#include <string>

namespace setup {

void LoadSetupData();
// Writes RIGON.DAT (whole file replaced only when complete); then runs KATALOG once when
// StartCatalog is set. The leave hook of the program.
void SaveSetupData();
void LoadMenuFile();
// RIGON.OLD from the bytes the last LoadMenuFile read; nothing when it read none.
void BackupMenuFile();
void TestMenuFile();
void SaveMenuFile();
void LoadScreenTexts();

// The TEST step on one heading-menu entry line (normalised in place); returns the menu item it contributes
// (item key + trimmed text + "|") and sets file_reference.
std::string TestMenuLine(std::string& line, std::string& file_reference);

// ProgramDir + name.
std::string SetupPath(const std::string& name);

// File contents, split out for tests and for the fuzzing of the readers.
std::string SetupDataText();                      // RIGON.DAT as SaveSetupData writes it
void ParseScreenTexts(const std::string& bytes);  // RIGON.ASP content into the sections

}  // namespace setup
