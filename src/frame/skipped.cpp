// The skipped-files note: one heading, then the names filled into lines.
#include "frame/skipped.h"

#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/directory.h"

namespace frame {

namespace {

// Builds the note on skipped files as ready lines of text. SkippedNote first fills the names into
// rows, measuring each row with Joined, and only then turns rows into lines, because a cut at
// max_lines must be able to take names back out of the last row.
std::string Joined(const std::vector<std::string>& items) {
    std::string line;
    for (const std::string& item : items) line += (line.empty() ? "" : ", ") + item;
    return line;
}

}  // namespace

std::vector<std::string> SkippedNote(const std::vector<dos::UnlistedFile>& files, std::size_t width,
                                     std::size_t max_lines) {
    std::vector<std::string> lines;
    if (files.empty() || max_lines == 0) return lines;
    lines.push_back(Text("Übersprungen, kein DOS-Name (8.3) oder nur in Groß/klein anders:"_cp,
                         "Skipped, no DOS name (8.3) or differing only in case:"_cp));
    // The names filled into rows, each row at most width characters with its ", " separators.
    std::vector<std::vector<std::string>> rows;
    for (const dos::UnlistedFile& f : files) {
        std::string item = f.listed_as.empty() ? f.name : f.name + " (= " + f.listed_as + ")";
        // One character stays free for the comma that ends a row when another follows.
        item = item.substr(0, width > 1 ? width - 1 : width);
        // Counts the ", " before the item and a closing comma: at width 20 a row of 8 takes an
        // item of 9 (8 + 2 + 9 + 1 = 20), while one of 10 opens a new row.
        if (rows.empty() || Joined(rows.back()).size() + 2 + item.size() + 1 > width) rows.emplace_back();
        rows.back().push_back(item);
    }
    if (rows.size() > max_lines) {
        // The last row shown ends with the number of names not shown.
        rows.resize(max_lines);
        std::size_t shown = 0;
        for (const auto& row : rows) shown += row.size();
        auto& last = rows.back();
        // Reads shown by reference, so each name dropped below raises the number: 10 files with 6
        // shown give 4 more, then 5.
        const auto more = [&] {
            return Text(" ... und ", " ... and ") + std::to_string(files.size() - shown) +
                   Text(" weitere", " more");
        };
        while (last.size() > 1 && Joined(last).size() + 1 + more().size() > width) {
            last.pop_back();
            --shown;
        }
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) lines.push_back(Joined(rows[i]) + ",");
        lines.push_back(Joined(last) + "," + more());
        return lines;
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        lines.push_back(Joined(rows[i]) + (i + 1 < rows.size() ? "," : ""));
    return lines;
}

}  // namespace frame
