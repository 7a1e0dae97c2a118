// Record coding of the catalog files: the cleaning of a description line, its run-length coding
// (PackLine / UnpackLine) and the fixed byte substitution of scrambled catalog and hand-over
// files. Pure functions on CP437 byte strings; each record of a catalog file ends with byte 255.
#pragma once

#include <string>
#include <vector>

namespace catbuild {

inline constexpr char kRecordEnd = '\xff';

// A description line as the catalog stores it: leading tabs become 8 blanks each, then every
// remaining byte 0..31 or 255 is dropped (so a tab inside the line disappears).
std::string CleanLine(const std::string& raw);

// Replaces a cleaned line (bytes 32..254 only) by its run-length coding: a run of 1 or 2 equal
// bytes stays as it is, 3..31 becomes count + byte, 32 and more becomes 2 + count + byte. Runs
// longer than 254 are written as several units, so no count byte is ever 255.
void PackLine(std::string& line);

// Expands one coded record (without its record end). Byte 2 takes count and byte from the next
// two bytes, bytes 3..31 take the byte after them, any other byte stands for itself. A unit cut
// off by the end of the record is dropped.
std::string UnpackLine(const std::string& record);

// Maps every byte 32..254 through a fixed table that is its own inverse; 0..31 and 255 stay.
std::string CatalogSubstitution(const std::string& text);

// The lines of a whole catalog file: undoes the substitution when scrambled, splits at the
// record ends and expands each record. Bytes after the last record end form a last line.
std::vector<std::string> CatalogLines(const std::string& file_bytes, bool scrambled);

}  // namespace catbuild
