// Run-length coding, cleaning and substitution of catalog records.
#include "catalog/coding.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "catalog/convert.h"
#include "catalog/description_text.h"
#include "support/catalog_reference.h"

namespace {

std::string B(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

std::string Packed(std::string line) {
    catalog::PackLine(line);
    return line;
}

struct PackCase {
    const char* what;
    std::string line;
    std::string coded;
};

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
        EXPECT_EQ(catalog::UnpackLine(c.coded), c.line) << c.what;
    }
}

TEST(PackLine, NeverWritesRecordEnd) {
    for (int n = 1; n <= 1100; ++n) {
        std::string coded = Packed(std::string(static_cast<std::size_t>(n), 'Q'));
        EXPECT_EQ(coded.find('\xff'), std::string::npos) << n;
        EXPECT_EQ(catalog::UnpackLine(coded), std::string(static_cast<std::size_t>(n), 'Q')) << n;
    }
}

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
    for (const auto& c : cases) EXPECT_EQ(catalog::UnpackLine(c.record), c.text);
}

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
    for (const auto& c : cases) EXPECT_EQ(catalog::CleanLine(c.raw), c.clean);
    std::string coded = catalog::CleanLine("\t\tx");
    catalog::PackLine(coded);
    EXPECT_EQ(coded, B({16, ' ', 'x'}));
}

TEST(CatalogSubstitution, IsAnInvolutionOf32To254) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::string mapped = catalog::CatalogSubstitution(all);
    std::set<int> images;
    for (int b = 0; b < 256; ++b) {
        int m = static_cast<unsigned char>(mapped[static_cast<std::size_t>(b)]);
        if (b < 32 || b == 255) {
            EXPECT_EQ(m, b);
        } else {
            EXPECT_GE(m, 32);
            EXPECT_LE(m, 254);
            images.insert(m);
        }
    }
    EXPECT_EQ(images.size(), 223u);
    EXPECT_EQ(catalog::CatalogSubstitution(mapped), all);
    // The table is part of the file format: pin a few images.
    EXPECT_EQ(catalog::CatalogSubstitution("A a 0"), B({212, 154, 209, 154, 145}));
}

TEST(Coding, RandomLinesRoundTrip) {
    std::mt19937 rng(20240517);
    for (int i = 0; i < 2000; ++i) {
        std::string raw;
        int len = static_cast<int>(rng() % 700);
        while (static_cast<int>(raw.size()) < len) {
            char c = static_cast<char>(rng() % 256);
            int run = (rng() % 4 == 0) ? static_cast<int>(rng() % 300) : 1;
            raw.append(static_cast<std::size_t>(run), c);
        }
        std::string clean = catalog::CleanLine(raw);
        std::string coded = clean;
        catalog::PackLine(coded);
        ASSERT_EQ(coded.find('\xff'), std::string::npos);
        ASSERT_LE(coded.size(), clean.size());
        ASSERT_EQ(catalog::UnpackLine(coded), clean);
        std::string scrambled = catalog::CatalogSubstitution(coded);
        ASSERT_EQ(scrambled.find('\xff'), std::string::npos);
        ASSERT_EQ(catalog::UnpackLine(catalog::CatalogSubstitution(scrambled)), clean);
    }
}

TEST(CatalogLines, SplitsRecordsPlainAndScrambled) {
    std::vector<std::string> lines = {"Disk 1", "", std::string(40, '='), "AAAAA"};
    for (bool scrambled : {false, true}) {
        std::string file;
        for (std::string l : lines) {
            catalog::PackLine(l);
            file += scrambled ? catalog::CatalogSubstitution(l) : l;
            file += '\xff';
        }
        EXPECT_EQ(catalog::CatalogLines(file, scrambled), lines);
    }
    EXPECT_TRUE(catalog::CatalogLines("", false).empty());
    EXPECT_EQ(catalog::CatalogLines("\xff", false), std::vector<std::string>{""});
}

}  // namespace

// The one-pass coding of a whole description gives the bytes of the line-by-line path
// (ReadLine, CleanLine, PackLine, CatalogBytes), plain and scrambled.
TEST(CatalogFromText, SameBytesAsLineByLine) {
    std::string many;
    for (int i = 0; i < catalog::kMaxDescriptionLines + 7; ++i)
        many += "Zeile " + std::to_string(i) + "\r\n";
    const std::string cases[] = {
        "",
        "ohne Zeilenende",
        "A\r\nB\r\n",
        "CR allein\rLF allein\nLF CR\n\rEnde",
        "\r\n\r\n\r\n",
        "\t\tzwei Tabs\r\n\tTab \t innen\r\n",
        "Lauf" + std::string(300, '-') + "|" + std::string(254, '=') + std::string(255, '#') + "\r\n",
        "a\x01"
        "a\x01"
        "a und \xff"
        "\xff b\x1b"
        "bb\r\n",
        "vor Ctrl-Z\r\n\x1a"
        "danach\r\n",
        "Umlaute \x84\x94\x81 \xcd\xcd\xcd\xcd \x1e\x1f"
        "ab\r\n",
        std::string(40, ' ') + "\t" + std::string(3, ' ') + "\r\n",
        many,
    };
    for (const std::string& text : cases) {
        const std::vector<std::string> coded = support::LineByLineCatalog(text);
        for (bool scrambled : {false, true}) {
            std::string bytes;
            long records = catalog::CatalogFromText(text, scrambled, bytes);
            EXPECT_EQ(records, static_cast<long>(coded.size())) << text.substr(0, 40);
            EXPECT_EQ(bytes, catalog::CatalogBytes(coded, scrambled)) << text.substr(0, 40);
        }
    }
}

// The coder takes plain text many bytes at a time: random texts over a small alphabet (runs,
// control bytes, 255, tabs, line ends at every offset) code as the line-by-line path does.
TEST(CatalogFromText, RandomTextsSameBytesAsLineByLine) {
    const std::string alphabet = std::string("aab  -\t\r\n\x01\xff\xcd", 13);
    std::uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int round = 0; round < 400; ++round) {
        std::string text;
        const std::size_t length = next() % 300;
        while (text.size() < length) {
            char c = alphabet[next() % alphabet.size()];
            // Mostly plain letters, so that long stretches take the fast way.
            if (next() % 4 != 0) c = static_cast<char>('c' + next() % 20);
            text.append(next() % 8 == 0 ? 1 + next() % 40 : 1, c);
        }
        const std::vector<std::string> coded = support::LineByLineCatalog(text);
        std::string bytes = "left over from another file, longer than some of the results";
        EXPECT_EQ(catalog::CatalogFromText(text, false, bytes), static_cast<long>(coded.size()));
        ASSERT_EQ(bytes, catalog::CatalogBytes(coded, false)) << round;
    }
}

// A long description file is read in pieces that keep only what the coder uses: whatever the
// cut of the pieces (a CR LF, the leading tabs or a control byte on a cut), the text kept codes
// as the whole file does, to the end of line 5000 or a Ctrl-Z, and a line of control bytes
// keeps one of them.
TEST(DescriptionText, PiecesCodeAsTheWholeFile) {
    const std::string alphabet = std::string("ab \t\t\r\n\n\r\x01\0\xff\x1a", 13);
    std::uint32_t seed = 777;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    std::vector<std::string> texts;
    for (int round = 0; round < 60; ++round) {
        std::string text;
        const std::size_t length = next() % 2000;
        while (text.size() < length) {
            char c = alphabet[next() % alphabet.size()];
            if (c == '\x1a' && next() % 8 != 0) c = 'z';  // mostly no end mark
            text.append(next() % 6 == 0 ? 1 + next() % 20 : 1, c);
        }
        texts.push_back(text);
    }
    std::string many;  // past line 5000, with CR LF and lone ends
    for (int i = 0; i < 5200; ++i) many += "\t" + std::to_string(i) + (i % 3 ? "\r\n" : i % 2 ? "\n" : "\r");
    texts.push_back(many);
    texts.push_back(std::string(5000, '\n') + "nach der letzten Zeile");
    for (const std::string& text : texts)
        for (const std::size_t piece : {1, 2, 7, 64, 4096}) {
            std::string whole, pieces;
            const long records = catalog::CatalogFromText(text, false, whole);
            EXPECT_EQ(
                catalog::CatalogFromText(catalog::DescriptionTextInPieces(text, piece), false, pieces),
                records);
            ASSERT_EQ(pieces, whole) << "piece " << piece << " of " << text.size() << " bytes";
        }
    const std::string zeros = "\t\t" + std::string(3 << 20, '\0') + "x\r\nzwei\r\n";
    EXPECT_EQ(catalog::DescriptionTextInPieces(zeros, 1 << 16), std::string("\t\t\0x\r\nzwei\r\n", 12));
}
