// The characters of DOS file names: the full byte range against the set DOS allows, and the
// narrower sets of names read from text and of names put unquoted into a command line.
#include "formats/dos_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DosNames, EveryByte) {
    const std::string allowed =
        "!#$%&'()-@^_`{}~0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (int c = 0; c < 256; ++c) {
        const bool want =
            c >= 128 ? c != 255 : allowed.find(static_cast<char>(c)) != std::string::npos && c != 0;
        EXPECT_EQ(formats::IsDosNameChar(static_cast<unsigned char>(c), formats::kNameFromText), want) << c;
    }
}

// Each use against the bytes it adds to or takes from the names read from text.
TEST(DosNames, EveryByteOfTheStoredAndTheUnquotedNames) {
    const std::string from_text =
        "!#$%&'()-@^_`{}~0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const std::string unquoted = "-_0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (int c = 0; c < 256; ++c) {
        const auto b = static_cast<unsigned char>(c);
        const bool listed = c != 0 && from_text.find(static_cast<char>(c)) != std::string::npos;
        EXPECT_EQ(formats::IsDosNameChar(b, formats::kStoredName), listed || c >= 127) << c;
        EXPECT_EQ(formats::IsDosNameChar(b, formats::kUnquotedName),
                  c != 0 && unquoted.find(static_cast<char>(c)) != std::string::npos)
            << c;
    }
}

TEST(DosNames, WholeNames) {
    EXPECT_TRUE(formats::AllDosNameChars("DISK0001", formats::kNameFromText));
    EXPECT_TRUE(
        formats::AllDosNameChars("\x81"
                                 "BER~1",
                                 formats::kNameFromText));
    for (const char* bad : {"", "A B", "A.B", "..", "A\\B", "A/B", "A*", "A?", "A>B", "A|B", "\xff"})
        EXPECT_FALSE(formats::AllDosNameChars(bad, formats::kNameFromText)) << bad;
    EXPECT_TRUE(formats::AllDosNameChars("\xff", formats::kStoredName));
    for (const char* bad : {"", "A$B", "~1", "A!",
                            "\x81"
                            "BER"})
        EXPECT_FALSE(formats::AllDosNameChars(bad, formats::kUnquotedName)) << bad;
}

}  // namespace
