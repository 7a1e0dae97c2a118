// The characters of DOS file names: the full byte range against the set DOS allows.
#include "frame/dos_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Bytes below 128 are allowed only if listed; from 128 up, all but 255 are.
TEST(DosNames, EveryByte) {
    const std::string allowed =
        "!#$%&'()-@^_`{}~0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (int c = 0; c < 256; ++c) {
        const bool want =
            c >= 128 ? c != 255 : allowed.find(static_cast<char>(c)) != std::string::npos && c != 0;
        EXPECT_EQ(frame::IsDosNameChar(static_cast<unsigned char>(c)), want) << c;
    }
}

TEST(DosNames, WholeNames) {
    EXPECT_TRUE(frame::AllDosNameChars("DISK0001"));
    // The literal is split because a hex escape takes in every hex digit that follows, and "B" and
    // "E" are hex digits.
    EXPECT_TRUE(
        frame::AllDosNameChars("\x81"
                               "BER~1"));
    // The empty name is refused too, although it holds no bad character.
    for (const char* bad : {"", "A B", "A.B", "..", "A\\B", "A/B", "A*", "A?", "A>B", "A|B", "\xff"})
        EXPECT_FALSE(frame::AllDosNameChars(bad)) << bad;
}

}  // namespace
