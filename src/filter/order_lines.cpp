// Order-line tests and result-file layout, kept free of files and screen so that the rule can
// be checked and measured on its own.
#include "filter/order_lines.h"

namespace filter {

bool KeepLine(std::string_view line, char kind) {
    return IsOrderLine(line) && KeepOrderLine(line, kind);
}

bool KeepOrderLine(std::string_view line, char kind) {
    // Each kind looks only for the marks it needs.
    const auto has = [line](const char* mark) { return line.find(mark) != std::string_view::npos; };
    switch (kind) {
        case '1':
            return true;
        case '2':
            return !has("|DM");
        case '3':
            return has("|DM");
        case '4':
            return !has("|DM") && !has("|HD");
        case '5':
            return has("|HD");
        default:
            return false;
    }
}

std::string HeadLine(const std::string& file_name) {
    std::string line = file_name;
    if (line.size() < 80) line.append(80 - line.size(), static_cast<char>(240));
    return line;
}

std::string CountText(long count) {
    std::string digits = std::to_string(count);
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), ' ');
    return digits + " Zeilen";
}

}  // namespace filter
