// The one-pass coder of description files against the line-by-line coding, and its ways of
// substituting bytes against the table.
#include "formats/catalog_text_coder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/catalog_record.h"
#include "support/catalog_reference.h"

// The one-pass coding of a whole description gives the bytes of the line-by-line path
// (ReadLine, CleanLine, PackLine, CatalogBytes), plain and scrambled.
TEST(CatalogFromText, SameBytesAsLineByLine) {
    std::string many;
    for (int i = 0; i < formats::kMaxDescriptionLines + 7; ++i) many += "Zeile " + std::to_string(i) + "\r\n";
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
            long records = formats::CatalogFromText(text, scrambled, bytes);
            EXPECT_EQ(records, static_cast<long>(coded.size())) << text.substr(0, 40);
            EXPECT_EQ(bytes, formats::CatalogBytes(coded, scrambled)) << text.substr(0, 40);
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
        EXPECT_EQ(formats::CatalogFromText(text, false, bytes), static_cast<long>(coded.size()));
        ASSERT_EQ(bytes, formats::CatalogBytes(coded, false)) << round;
    }
}

// Every way of substituting the processor can run maps each byte as the table does, at every
// start and length (the vector paths' tails go through the pair table, odd ones byte-wise).
TEST(Substitution, EveryPathMatchesTheTableAtAllOffsetsAndLengths) {
    std::string all;
    for (int round = 0; round < 3; ++round)
        for (int b = 0; b < 256; ++b) all += static_cast<char>((b * 37 + round * 101) & 0xFF);
    std::string expected = all;
    for (char& c : expected)
        c = static_cast<char>(formats::detail::kSubstitution[static_cast<unsigned char>(c)]);
    ASSERT_GE(formats::detail::SubstitutionPaths(), 1);
    for (int path = 0; path < formats::detail::SubstitutionPaths(); ++path) {
        for (std::size_t start : {0u, 1u, 7u, 31u, 33u}) {
            for (std::size_t n = 0; start + n <= all.size(); n += (n < 140 ? 1 : 61)) {
                std::string s = all;
                formats::detail::SubstituteWith(path, s.data() + start, n);
                ASSERT_EQ(s.substr(start, n), expected.substr(start, n))
                    << "path " << path << " start " << start << " n " << n;
                ASSERT_EQ(s.substr(0, start), all.substr(0, start));
                ASSERT_EQ(s.substr(start + n), all.substr(start + n));
            }
        }
    }
}
