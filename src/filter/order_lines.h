// The order-line rule of the filter: which lines of a description file are order lines, which
// of them each filter kind keeps, and the layout of the result file.
#pragma once

#include <string>
#include <string_view>

namespace filter {

// A line whose first character is a digit or a capital A to Z (an umlaut or a small letter
// starts no order line).
inline bool IsOrderLine(std::string_view line) {
    if (line.empty()) return false;
    const unsigned char c = static_cast<unsigned char>(line[0]);
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

// kind '1' all order lines, '2' disk lines (no "|DM"), '3' article lines ("|DM"), '4' DD disks
// (neither "|DM" nor "|HD"), '5' HD disks ("|HD"). The marks are case-sensitive.
bool KeepLine(std::string_view line, char kind);
// KeepLine for a line known to be an order line: kind '1' needs no search.
bool KeepOrderLine(std::string_view line, char kind);

// The result file's head line of a description file: its name, then CHR$(240) up to 80.
std::string HeadLine(const std::string& file_name);
// The count that completes a progress line: "##### Zeilen".
std::string CountText(long count);

}  // namespace filter
