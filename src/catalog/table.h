// The comparison table RIGON.TAB: one line per listed description file with its length, the
// length of its catalog file, the records written in this run and the bytes saved.
#pragma once

#include <string>
#include <vector>

namespace catalog {

struct TableRow {
    std::string source_name;  // base name of the description file
    long long source_length = 0;
    std::string target_name;      // base name of the catalog file
    long long target_length = 0;  // 0 when the catalog file is missing
    long records = 0;             // 0 when not converted in this run
};

// One value of a numeric template: a text for a "\  \" field, a number for a "#" field.
struct UsingValue {
    bool is_text = false;
    std::string text;
    double number = 0;
};

// Formats values through a template as BASIC's PRINT USING does for the fields it uses: "\..\"
// is a text field as wide as the two backslashes and the blanks between them (left-aligned,
// cut), a run of "#" with an optional "." a right-aligned number with that many decimals (a
// number too wide is printed in full after a "%"); other characters are copied.
std::string PrintUsing(const std::string& templ, const std::vector<UsingValue>& values);

// The whole file: heading, a line of 79 "═", one line per row; every line ends with CR LF.
std::string ComparisonTable(const std::vector<TableRow>& rows);
std::string ComparisonLine(const TableRow& row);

}  // namespace catalog
