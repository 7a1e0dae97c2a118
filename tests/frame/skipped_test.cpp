// The note on skipped description files: every name is shown, or counted when the lines run out.
#include "frame/skipped.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/state.h"
#include "platform/dos/directory.h"

namespace {

TEST(SkippedNote, NamesFillTheLinesAndTheRestIsCounted) {
    frame::ResetFrame();
    std::vector<dos::UnlistedFile> files;
    for (int i = 0; i < 40; ++i) files.push_back({"LONGNAME" + std::to_string(10 + i) + ".TXT", ""});
    files.push_back({"disk0001.txt", "DISK0001.TXT"});
    // The first element of the note is a heading, hence the minus one. A limit of 100 lines leaves
    // room for all 41 names, so this is the number of lines they need.
    const std::size_t all_lines = frame::SkippedNote(files, 74, 100).size() - 1;
    ASSERT_GT(all_lines, 3u);
    struct Case {
        std::size_t max_lines;
        // Exactly all_lines still holds every name; one line fewer forces the count of the rest.
        bool counted;
    } cases[] = {{100, false}, {all_lines, false}, {all_lines - 1, true}, {3, true}, {1, true}};
    for (const Case& c : cases) {
        const std::vector<std::string> note = frame::SkippedNote(files, 74, c.max_lines);
        ASSERT_EQ(note.size(), std::min(c.max_lines, all_lines) + 1) << c.max_lines;
        std::size_t named = 0;
        for (std::size_t i = 1; i < note.size(); ++i) {
            EXPECT_LE(note[i].size(), 74u) << note[i];
            // Each file shows upper-case ".TXT" once, so the hits in the lines below the heading
            // are the files named.
            for (std::size_t at = note[i].find(".TXT"); at != std::string::npos;
                 at = note[i].find(".TXT", at + 1))
                ++named;
        }
        const std::string& last = note.back();
        const std::size_t cut = last.find(" ... und ");
        EXPECT_EQ(cut != std::string::npos, c.counted) << last;
        // " ... und " is 9 characters long, so the number starts at cut + 9.
        const std::size_t counted = c.counted ? std::stoul(last.substr(cut + 9)) : 0;
        EXPECT_EQ(named + counted, files.size()) << last;  // the lower-case name shows as "(= DISK0001.TXT)"
    }
    // With no files even the heading is left out.
    EXPECT_TRUE(frame::SkippedNote({}, 74, 3).empty());
}

}  // namespace
