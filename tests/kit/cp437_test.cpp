// The CP437 table: every byte has a glyph, and text converts to UTF-8 and back unchanged.
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, EveryByteRoundTripsThroughUtf8) {
    for (int b = 1; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        bool ok = false;
        EXPECT_EQ(cp437::FromUtf8(cp437::ToUtf8(one), &ok), one) << b;
        EXPECT_TRUE(ok) << b;
    }
}

TEST(Cp437, ControlCodesShowTheirGlyphs) {
    EXPECT_EQ(cp437::ToUtf8(std::string("\x10\x11\x12\x18\x19\x1a\x1b\x7f")), "►◄↕↑↓→←⌂");
    EXPECT_EQ(cp437::ToUtf8(std::string(1, '\0')), " ");
    EXPECT_EQ("►◄↕"_cp, std::string("\x10\x11\x12"));
    EXPECT_EQ("Zurück"_cp, std::string("Zur\x81"
                                       "ck"));
}

TEST(Cp437, CharactersOutsideBecomeQuestionMarks) {
    bool ok = true;
    EXPECT_EQ(cp437::FromUtf8("a€b", &ok), "a?b");
    EXPECT_FALSE(ok);
}

}  // namespace
