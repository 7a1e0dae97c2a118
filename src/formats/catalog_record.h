// Record coding of the catalog files: the cleaning of a description line, its run-length coding
// (PackLine / UnpackLine) and the fixed byte substitution of scrambled catalog and hand-over
// files. Pure functions on CP437 byte strings; each record of a catalog file ends with byte 255.
// The substitution table is part of the file format.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace formats {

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

// The bytes of a catalog file: each coded line, through the substitution when scrambled, then
// the record end.
std::string CatalogBytes(const std::vector<std::string>& coded_lines, bool scrambled);

namespace detail {

// An involution of 32..254 (39 is its one fixed point); 0..31 and 255 map to themselves.
// clang-format off
inline constexpr std::array<std::uint8_t, 256> kSubstitution = {
      0,   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,
     16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,
    154, 180, 169, 232, 172,  83, 102,  39,  60,  93, 231, 127, 114, 113, 254, 218,
    145, 161,  98, 189,  57, 148,  92, 100,  88,  52,  95, 175,  40,  91,  66,  73,
    136, 212,  62, 130, 167,  72, 126, 168,  69,  63, 184, 247,  82, 253, 138, 111,
    203, 227,  76,  37, 106, 118,  94, 137,  56, 211, 239,  61,  54,  41,  86,  58,
    151, 209,  50, 252,  55, 163,  38, 176, 122, 162,  84, 186, 215, 146, 206,  79,
    207,  45,  44, 150, 142, 170,  85, 132, 183, 200, 104, 245, 173, 233,  70,  43,
    166, 208,  67, 216, 119, 201, 198, 139,  64,  87,  78, 135, 177, 234, 116, 213,
    158,  48, 109, 188,  53, 242, 115,  96, 221, 224,  32, 205, 228, 192, 144, 194,
    235,  49, 105, 101, 244, 204, 128,  68,  71,  34, 117, 230,  36, 124, 237,  59,
    103, 140, 229, 240,  33, 222, 248, 120,  74, 220, 107, 226, 147,  51, 210, 243,
    157, 249, 159, 196, 195, 202, 134, 241, 121, 133, 197,  80, 165, 155, 110, 112,
    129,  97, 190,  89,  65, 143, 251, 108, 131, 236,  47, 223, 185, 152, 181, 219,
    153, 238, 187,  81, 156, 178, 171,  42,  35, 125, 141, 160, 217, 174, 225,  90,
    179, 199, 149, 191, 164, 123, 250,  75, 182, 193, 246, 214,  99,  77,  46, 255,
};
// clang-format on

inline constexpr int kMaxRun = 254;  // a count of 255 would read as a record end

}  // namespace detail

}  // namespace formats
