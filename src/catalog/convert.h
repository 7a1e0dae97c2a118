// The description conversion: every description file TXT\name.TXT that matches a mask becomes
// the catalog file KAT\name.KAT, listed in RIGON.DIR and compared in RIGON.TAB, with a work box
// on the screen. Runs from the set-up editor's menu or unattended from the command line.
#pragma once

#include <string>
#include <vector>

namespace catalog {

// One listed description file. Paths are relative to the program directory.
struct ConversionEntry {
    std::string SourcePath;  // "TXT\DISK0001.TXT"
    std::string TargetPath;  // "KAT\DISK0001.KAT"
    std::string Records;     // records written, as decimal text; "" when not converted
};

// State of the latest run (the table grows with the listing; it has no fixed limit).
struct ConversionState {
    int ConversionMode = 1;  // 1 only files with the archive attribute alone set, 2 every file
    std::string ConversionMask = "*";
    std::vector<ConversionEntry> ConversionTable;
};

ConversionState& Conversion();
void ResetConversion();

// The conversion run with its work box; returns after RETURN with the box closed. mode 1 or 2,
// mask a name pattern ("*", "DISK*"; anything else is refused on screen), scramble_flag the
// general setting 29 as a number.
void ConvertDescriptions(int mode, const std::string& mask, int scramble_flag);

// The file argument of the command line: the part of frame::F().CommandLine before its first
// "/" ("" when the program was started without a file name).
std::string FileArgument();
// The unattended run: converts the description files matching file_argument (cut at its first
// ".") with the archive test, then ends the program through frame::EndProgram.
[[noreturn]] void UnattendedConversion(const std::string& file_argument, int scramble_flag);

}  // namespace catalog
