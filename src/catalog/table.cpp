// Writing the lines of the comparison table RIGON.TAB through its numeric template.
#include "catalog/table.h"

#include <cstdio>

#include "platform/cp437.h"

namespace catalog {

namespace {

const char kLineTemplate[] = " (\\      \\ ######) = (\\      \\ ######) :  #####  :         ###### = ###.##";

std::string NumberField(double value, int width, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string text = buf;
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);  // no "-0.00"
    if (static_cast<int>(text.size()) > width) return "%" + text;
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

}  // namespace

std::string PrintUsing(const std::string& templ, const std::vector<UsingValue>& values) {
    std::string out;
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < templ.size()) {
        char c = templ[i];
        if (c == '\\') {
            std::size_t close = templ.find('\\', i + 1);
            if (close == std::string::npos) {
                out += templ.substr(i);
                break;
            }
            std::size_t width = close - i + 1;
            std::string text = next < values.size() ? values[next++].text : "";
            text.resize(width, ' ');
            out += text;
            i = close + 1;
        } else if (c == '#') {
            int digits = 0, decimals = 0;
            while (i < templ.size() && templ[i] == '#') ++digits, ++i;
            if (i + 1 < templ.size() && templ[i] == '.' && templ[i + 1] == '#') {
                ++i;
                while (i < templ.size() && templ[i] == '#') ++decimals, ++i;
            }
            int width = digits + (decimals > 0 ? decimals + 1 : 0);
            double value = next < values.size() ? values[next++].number : 0;
            out += NumberField(value, width, decimals);
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::string ComparisonLine(const TableRow& row) {
    long long saved = row.source_length - row.target_length;
    double percent = row.source_length == 0 ? 0.0 : static_cast<double>(saved) * 100.0 / row.source_length;
    auto text = [](const std::string& s) { return UsingValue{true, s, 0}; };
    auto number = [](double v) { return UsingValue{false, "", v}; };
    return PrintUsing(kLineTemplate, {text(row.source_name), number(static_cast<double>(row.source_length)),
                                      text(row.target_name), number(static_cast<double>(row.target_length)),
                                      number(static_cast<double>(row.records)),
                                      number(static_cast<double>(saved)), number(percent)});
}

std::string ComparisonTable(const std::vector<TableRow>& rows) {
    std::string out = " (··[.TXT]··Länge) = (··[.KAT]··Länge) :  Sätze  : gekürzte Bytes = Prozent"_cp;
    out += "\r\n";
    out += std::string(79, '\xcd') + "\r\n";
    for (const TableRow& row : rows) out += ComparisonLine(row) + "\r\n";
    return out;
}

}  // namespace catalog
