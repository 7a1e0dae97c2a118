// Reading description files in pieces for the coder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "catalog/description_text.h"
#include "formats/catalog_text_coder.h"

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
            const long records = formats::CatalogFromText(text, false, whole);
            EXPECT_EQ(formats::CatalogFromText(catalog::DescriptionTextInPieces(text, piece), false, pieces),
                      records);
            ASSERT_EQ(pieces, whole) << "piece " << piece << " of " << text.size() << " bytes";
        }
    const std::string zeros = "\t\t" + std::string(3 << 20, '\0') + "x\r\nzwei\r\n";
    EXPECT_EQ(catalog::DescriptionTextInPieces(zeros, 1 << 16), std::string("\t\t\0x\r\nzwei\r\n", 12));
}
