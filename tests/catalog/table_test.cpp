// The lines of the comparison table, byte for byte.
#include "catalog/table.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace {

TEST(ComparisonTable, LinesFollowTheTemplate) {
    struct Case {
        catalog::TableRow row;
        std::string line;
    } cases[] = {
        {{"DISK0001", 2716, "DISK0001", 1910, 52},
         " (DISK0001   2716) = (DISK0001   1910) :     52  :            806 =  29.68"},
        {{"README", 120, "README", 0, 0},
         " (README      120) = (README        0) :      0  :            120 = 100.00"},
        {{"EMPTY", 0, "EMPTY", 0, 0},
         " (EMPTY         0) = (EMPTY         0) :      0  :              0 =   0.00"},
        {{"ONE", 1, "ONE", 2, 1},
         " (ONE           1) = (ONE           2) :      1  :             -1 = %-100.00"},
        {{"LONGNAME9", 1234567, "LONGNAME9", 3, 99999},
         " (LONGNAME %1234567) = (LONGNAME      3) :  99999  :         %1234564 = 100.00"},
        {{"SIX", 6000, "SIX", 5999, 5000},
         " (SIX        6000) = (SIX        5999) :   5000  :              1 =   0.02"},
    };
    for (const auto& c : cases) EXPECT_EQ(catalog::ComparisonLine(c.row), c.line);
}

TEST(ComparisonTable, HeadingRuleAndCrLf) {
    std::string text = catalog::ComparisonTable({{"A", 10, "A", 5, 2}});
    std::string expected =
        " (\xfa\xfa[.TXT]\xfa\xfaL\x84nge) = (\xfa\xfa[.KAT]\xfa\xfaL\x84nge) :  S\x84tze  : gek\x81rzte "
        "Bytes = Prozent\r\n" +
        std::string(79, '\xcd') + "\r\n" +
        " (A            10) = (A             5) :      2  :              5 =  50.00\r\n";
    EXPECT_EQ(text, expected);
}

TEST(PrintUsing, RoundsAndPads) {
    using V = catalog::UsingValue;
    EXPECT_EQ(catalog::PrintUsing("[###.##]", {V{false, "", 2.0 / 3.0 * 100}}), "[ 66.67]");
    EXPECT_EQ(catalog::PrintUsing("[\\  \\|#]", {V{true, "abcdef", 0}, V{false, "", 7}}), "[abcd|7]");
    EXPECT_EQ(catalog::PrintUsing("[\\  \\]", {V{true, "ab", 0}}), "[ab  ]");
    EXPECT_EQ(catalog::PrintUsing("[###.##]", {V{false, "", -0.001}}), "[  0.00]");
}

}  // namespace
