// Run-length coding, cleaning and substitution of catalog records.
#include "formats/catalog_record.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

// Takes numbers so that count bytes, zeros and bytes above 127 can be written next to letters; a
// zero does not end the string.
std::string B(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

// PackLine codes its argument in place, so the line is taken by value and the caller's text stays
// as it was.
std::string Packed(std::string line) {
    formats::PackLine(line);
    return line;
}

struct PackCase {
    const char* what;
    std::string line;
    std::string coded;
};

// Runs of one or two stay as they are, 3 to 31 become count and byte, and 32 to 254 become 2,
// count and byte. Longer runs are split at 254 and the rest is coded afresh: 257 stars give 2,
// 254, '*' and then 3, '*'.
TEST(PackLine, CodesRunsByLength) {
    const PackCase cases[] = {
        {"five A", "AAAAA", B({5, 'A'})},
        {"two A", "AA", "AA"},
        {"one A", "A", "A"},
        {"forty =", std::string(40, '='), B({2, 40, '='})},
        {"sixteen blanks and x", std::string(16, ' ') + "x", B({16, ' ', 'x'})},
        {"empty", "", ""},
        {"three", "xxx", B({3, 'x'})},
        {"31", std::string(31, '-'), B({31, '-'})},
        {"32", std::string(32, '-'), B({2, 32, '-'})},
        {"254", std::string(254, '*'), B({2, 254, '*'})},
        {"255 splits", std::string(255, '*'), B({2, 254, '*', '*'})},
        {"256 splits", std::string(256, '*'), B({2, 254, '*', '*', '*'})},
        {"257 splits", std::string(257, '*'), B({2, 254, '*', 3, '*'})},
        {"508 splits", std::string(508, '*'), B({2, 254, '*', 2, 254, '*'})},
        {"mixed", "abbcccd", B({'a', 'b', 'b', 3, 'c', 'd'})},
        {"high bytes", std::string(4, '\xfe') + "\x81", B({4, 254, 0x81})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Packed(c.line), c.coded) << c.what;
        EXPECT_EQ(formats::UnpackLine(c.coded), c.line) << c.what;
    }
}

TEST(PackLine, NeverWritesRecordEnd) {
    // 255 ends a record, so it may not appear as a count either. The longest run, 1100, takes four
    // full units of 254 and one of 84.
    for (int n = 1; n <= 1100; ++n) {
        std::string coded = Packed(std::string(static_cast<std::size_t>(n), 'Q'));
        EXPECT_EQ(coded.find('\xff'), std::string::npos) << n;
        EXPECT_EQ(formats::UnpackLine(coded), std::string(static_cast<std::size_t>(n), 'Q')) << n;
    }
}

// A unit cut off by the end of the record adds nothing. A long run with count 0 still uses up its
// three bytes, so 2, 0, 'a', 'b' leaves only "b".
TEST(UnpackLine, ReadsUnitsAndSurvivesCutRecords) {
    struct Case {
        std::string record;
        std::string text;
    } cases[] = {
        {B({2, 40, '='}), std::string(40, '=')},
        {B({'a', 5, 'b', 'c'}), "abbbbbc"},
        {B({0, 1}), B({0, 1})},  // not produced by PackLine; read literally
        {B({'x', 2}), "x"},      // cut long run
        {B({'x', 2, 9}), "x"},   // cut long run
        {B({'x', 7}), "x"},      // cut short run
        {B({2, 0, 'a', 'b'}), "b"},
    };
    for (const auto& c : cases) EXPECT_EQ(formats::UnpackLine(c.record), c.text);
}

// Each leading tab becomes eight blanks. Bytes below 32 and 255 are dropped, which leaves those
// values free for run counts and the record end.
TEST(CleanLine, ExpandsLeadingTabsAndDropsControls) {
    struct Case {
        std::string raw;
        std::string clean;
    } cases[] = {
        {"\t\tx", std::string(16, ' ') + "x"},
        {"a\tb", "ab"},
        {" \tb", " b"},  // a tab after a blank is not leading
        {"", ""},
        {B({'a', 0, 31, 32, 255, 254, 13}), B({'a', 32, 254})},
    };
    for (const auto& c : cases) EXPECT_EQ(formats::CleanLine(c.raw), c.clean);
    std::string coded = formats::CleanLine("\t\tx");
    formats::PackLine(coded);
    EXPECT_EQ(coded, B({16, ' ', 'x'}));
}

TEST(CatalogSubstitution, IsAnInvolutionOf32To254) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::string mapped = formats::CatalogSubstitution(all);
    std::set<int> images;
    for (int b = 0; b < 256; ++b) {
        int m = static_cast<unsigned char>(mapped[static_cast<std::size_t>(b)]);
        // Counts below 32 and the record end map to themselves; only 32 to 254 are exchanged.
        if (b < 32 || b == 255) {
            EXPECT_EQ(m, b);
        } else {
            EXPECT_GE(m, 32);
            EXPECT_LE(m, 254);
            images.insert(m);
        }
    }
    // 223 different images for the 223 values from 32 to 254 show that no two share one, so the
    // same call also decodes.
    EXPECT_EQ(images.size(), 223u);
    EXPECT_EQ(formats::CatalogSubstitution(mapped), all);
    // The table is part of the file format: pin a few images.
    EXPECT_EQ(formats::CatalogSubstitution("A a 0"), B({212, 154, 209, 154, 145}));
}

TEST(Coding, RandomLinesRoundTrip) {
    // The fixed seed gives the same lines on every run, so a failure can be repeated.
    std::mt19937 rng(20240517);
    for (int i = 0; i < 2000; ++i) {
        std::string raw;
        int len = static_cast<int>(rng() % 700);
        while (static_cast<int>(raw.size()) < len) {
            char c = static_cast<char>(rng() % 256);
            // About a quarter of the draws are runs of 0 to 299 bytes. A run of 0 adds nothing,
            // and the last one may carry the line past len.
            int run = (rng() % 4 == 0) ? static_cast<int>(rng() % 300) : 1;
            raw.append(static_cast<std::size_t>(run), c);
        }
        std::string clean = formats::CleanLine(raw);
        std::string coded = clean;
        formats::PackLine(coded);
        ASSERT_EQ(coded.find('\xff'), std::string::npos);
        // A run is coded only where that saves bytes: three equal bytes take two, and 32 take
        // three.
        ASSERT_LE(coded.size(), clean.size());
        ASSERT_EQ(formats::UnpackLine(coded), clean);
        std::string scrambled = formats::CatalogSubstitution(coded);
        ASSERT_EQ(scrambled.find('\xff'), std::string::npos);
        // Decoding goes backwards: the substitution is undone first, then the runs are unpacked.
        ASSERT_EQ(formats::UnpackLine(formats::CatalogSubstitution(scrambled)), clean);
    }
}

TEST(CatalogLines, SplitsRecordsPlainAndScrambled) {
    std::vector<std::string> lines = {"Disk 1", "", std::string(40, '='), "AAAAA"};
    for (bool scrambled : {false, true}) {
        std::string file;
        // The copy is needed because PackLine changes it, while lines stays as the expected
        // result.
        for (std::string l : lines) {
            formats::PackLine(l);
            file += scrambled ? formats::CatalogSubstitution(l) : l;
            file += '\xff';
        }
        EXPECT_EQ(formats::CatalogLines(file, scrambled), lines);
    }
    EXPECT_TRUE(formats::CatalogLines("", false).empty());
    // The mark closes a record rather than separating two, so a lone one gives one empty line and
    // an empty file gives none.
    EXPECT_EQ(formats::CatalogLines("\xff", false), std::vector<std::string>{""});
}

}  // namespace
