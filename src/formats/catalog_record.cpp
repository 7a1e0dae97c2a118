// The record coding of the catalog files, one line at a time.
#include "formats/catalog_record.h"

#include <cstddef>
#include <utility>

namespace formats {

namespace {

// Cleaned text has no byte below 32, so a count of 3 to 31 marks itself as a count: 5 blanks
// become 05 20. From 32 on a count would look like text and needs the 02 in front: 40 blanks
// become 02 28 20.
void AppendRun(std::string& out, char c, int n) {
    if (n <= 2) {
        out.append(static_cast<std::size_t>(n), c);
    } else if (n <= 31) {
        out += static_cast<char>(n);
        out += c;
    } else {
        out += '\x02';
        out += static_cast<char>(n);
        out += c;
    }
}

}  // namespace

std::string CleanLine(const std::string& raw) {
    std::string out;
    out.reserve(raw.size());
    std::size_t i = 0;
    // Only tabs at the start count; the second loop goes on from the same i. Two tabs, "A", a tab
    // and "B" give 16 blanks and "AB".
    for (; i < raw.size() && raw[i] == '\t'; ++i) out.append(8, ' ');
    for (; i < raw.size(); ++i) {
        auto b = static_cast<unsigned char>(raw[i]);
        // Bytes below 32 would read as counts in UnpackLine, and 255 as a record end.
        if (b >= 32 && b != 255) out += raw[i];
    }
    return out;
}

void PackLine(std::string& line) {
    std::string out;
    out.reserve(line.size());
    std::size_t p = 0;
    while (p < line.size()) {
        std::size_t q = p + 1;
        while (q < line.size() && line[q] == line[p]) ++q;
        std::size_t n = q - p;
        while (n > 0) {
            // A run of 300 is split into 254 and 46, both coded with 02; one of 256 leaves 2
            // bytes, which stay plain.
            int unit = n > detail::kMaxRun ? detail::kMaxRun : static_cast<int>(n);
            AppendRun(out, line[p], unit);
            n -= static_cast<std::size_t>(unit);
        }
        p = q;
    }
    line = std::move(out);
}

std::string UnpackLine(const std::string& record) {
    std::string out;
    std::size_t i = 0;
    while (i < record.size()) {
        auto b = static_cast<unsigned char>(record[i]);
        if (b == 2) {
            if (i + 2 >= record.size()) break;
            // Without the unsigned cast a count above 127 could turn negative and then into a huge
            // length.
            out.append(static_cast<unsigned char>(record[i + 1]), record[i + 2]);
            i += 3;
        } else if (b >= 3 && b <= 31) {
            if (i + 1 >= record.size()) break;
            out.append(b, record[i + 1]);
            i += 2;
        } else {
            // Bytes 0 and 1 are taken as plain text too.
            out += record[i];
            ++i;
        }
    }
    return out;
}

std::string CatalogSubstitution(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = static_cast<char>(detail::kSubstitution[static_cast<unsigned char>(c)]);
    return out;
}

std::vector<std::string> CatalogLines(const std::string& file_bytes, bool scrambled) {
    // Undone before expanding, because counts of 32 and more were substituted along with the text.
    // Record ends map to themselves.
    const std::string bytes = scrambled ? CatalogSubstitution(file_bytes) : file_bytes;
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A closing record end adds no empty line, but two in a row do; an empty file gives no lines.
    while (start < bytes.size()) {
        std::size_t end = bytes.find(kRecordEnd, start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(UnpackLine(bytes.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

std::string CatalogBytes(const std::vector<std::string>& coded_lines, bool scrambled) {
    std::string bytes;
    for (const std::string& line : coded_lines) {
        // Takes lines already through PackLine; a raw line holding 255 would split into two
        // records.
        bytes += scrambled ? CatalogSubstitution(line) : line;
        bytes += kRecordEnd;
    }
    return bytes;
}

}  // namespace formats
