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

// A broken sequence becomes one '?' and never takes the ASCII byte after it along.
TEST(Cp437, MalformedUtf8BecomesQuestionMarks) {
    const struct {
        std::string utf8, cp437;
    } cases[] = {
        {"K\xE4se", "K?se"},      // a Latin-1 byte
        {"ab\xC3", "ab?"},        // cut short at the end
        {"\xC0\x80x", "?x"},      // overlong NUL
        {"\x80\xBFz", "??z"},     // continuation bytes alone
        {"\xF8\x88\x80", "???"},  // no such lead byte
    };
    for (const auto& c : cases) {
        bool ok = true;
        EXPECT_EQ(cp437::FromUtf8(c.utf8, &ok), c.cp437) << c.utf8;
        EXPECT_FALSE(ok) << c.utf8;
    }
}

TEST(Cp437, Utf8OfEveryLength) {
    std::string out;
    for (char32_t c : {U'A', U'ü', U'═', U'\U0001F600'}) cp437::AppendUtf8(out, c);
    EXPECT_EQ(out, "Aü═\U0001F600");
    std::size_t i = 0;
    char32_t c = 0;
    for (char32_t want : {U'A', U'ü', U'═', U'\U0001F600'}) {
        ASSERT_TRUE(cp437::DecodeUtf8(out, i, c));
        EXPECT_EQ(c, want);
    }
    EXPECT_EQ(i, out.size());
}

}  // namespace
