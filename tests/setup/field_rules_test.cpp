// The rules applied after an editor form: colour rule, money rule, the general settings and
// the title group.
#include "setup/field_rules.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "setup/settings.h"

namespace {

TEST(ColourRule, SameForeAndBackgroundAnd124BecomeTheDefault) {
    struct Case {
        std::string text;
        int def;
        std::string expected;
    } cases[] = {
        {"17", 31, " 31"},  {"7", 31, "  7"},   {"  7", 31, "  7"},  {"0", 52, " 52"},   {"255", 30, " 30"},
        {"124", 78, " 78"}, {"123", 78, "123"}, {"112", 112, "112"}, {"abc", 62, " 62"}, {"", 31, " 31"},
        {"300", 30, " 30"}, {"-5", 30, " 30"},  {"34", 30, " 30"},   {"31", 30, " 31"},
    };
    for (const auto& c : cases) EXPECT_EQ(setup::ColourRule(c.text, c.def), c.expected) << c.text;
}

TEST(MoneyRule, FillsMissingDigits) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {" 5.  ", " 5.00"},   {"  .  ", " 0.00"},   {"  .50", " 0.50"}, {"12.50", "12.50"},
        {"   .  ", "  0.00"}, {"", " 0.00"},        {"     ", " 0.00"}, {" 2.5 ", " 2.5 "},
        {"10.  ", "10.00"},   {" 3.  ", " 3.00"},   {"5 .  ", " 5.00"}, {"7 .50", " 7.50"},
        {"1 5.  ", " 15.00"}, {"12 .  ", " 12.00"}, {"x .  ", "x .00"},
    };
    for (const auto& c : cases) EXPECT_EQ(setup::MoneyRule(c.text), c.expected) << "[" << c.text << "]";
}

TEST(GeneralRules, EachSettingKeepsItsForm) {
    struct Case {
        int n;
        std::string in, out;
        bool again;
    } cases[] = {
        {0, "C:", "C:", false},
        {0, "E:", "A:", true},
        {0, "", "A:", true},
        {1, "  C:\\TOOLS\\ED\\ ", "C:\\TOOLS\\ED", false},
        {1, "   ", "EDIT", true},
        {2, "  Ausgabe 1995  ", "Ausgabe 1995", false},
        {3, " P.D,K;A:T*?\\/X ", "PDKATX", false},
        {4, std::string(1, '\0'), "░"_cp, false},
        {4, "|", "░"_cp, false},
        {4, "\xff", "░"_cp, false},
        {4, "#", "#", false},
        {5, "17", "112", false},
        {5, "31", " 31", false},
        {6, "5", "1", false},
        {6, "0", "1", false},
        {6, " ", "1", false},
        {6, "2", "2", false},
        {7, "0", " 78", false},
        {8, "anything", "anything", false},
        {12, "  kept  ", "  kept  ", false},
        {22, "7", "2", false},
        {22, "1", "1", false},
        {23, " PRG .EXE ", "PRG.EXE", false},
        {24, "5", "1", false},
        {24, "0", "0", false},
        {25, "   .  ", "  0.00", false},
        {26, " 5.  ", " 5.00", false},
        {27, "Y", "J", false},
        {27, "N", "N", false},
        {28, "7", "1", false},
        {29, "9", "1", false},
        {30, "5", "0", false},
        {30, " ", "0", false},
        {30, "2", "2", false},
        {31, " \\KAT\\ ", "\\KAT\\", false},
        {31, "KAT", "KAT\\", false},
        {31, "", "\\", false},
        {32, "   ", "DM", false},
        {32, " EUR ", "EUR", false},
        {33, "R", "R", false},
        {33, "X", "L", true},
        {34, "9", "9", false},
        {35, "17", " 31", false},
        {36, "0", " 30", false},
        {37, "Text|mit\x01Steuer\tzeichen   ", "TextmitSteuerzeichen", false},
        {46, "  vorne bleibt  ", "  vorne bleibt", false},
    };
    for (const auto& c : cases) {
        setup::ResetSetup();
        setup::S().GeneralSettings[c.n] = c.in;
        EXPECT_EQ(setup::ApplyGeneralRule(c.n), c.again) << c.n << " [" << c.in << "]";
        EXPECT_EQ(setup::S().GeneralSettings[c.n], c.out) << c.n << " [" << c.in << "]";
    }
}

TEST(GeneralRules, OrderModeAndScrambleFlagAreKeptAsNumbers) {
    setup::ResetSetup();
    auto& g = setup::S().GeneralSettings;
    g[28] = "2";
    g[29] = "7";
    setup::ApplyGeneralRule(28);
    setup::ApplyGeneralRule(29);
    EXPECT_EQ(setup::S().OrderMode, 2);
    EXPECT_EQ(setup::S().ScrambleFlag, 1);
}

TEST(TitleRules, EmptyTitleAndBadColours) {
    setup::ResetSetup();
    auto& t = setup::S().CatalogTitle;
    t = {"   ", "17", "7", "x", "y", "z"};
    setup::ApplyTitleRules();
    EXPECT_EQ(t[0], "KATALOG-SYSTEM");
    EXPECT_EQ(t[1], " 52");
    EXPECT_EQ(t[2], "  7");
    EXPECT_EQ(t[3], "x");
}

}  // namespace
