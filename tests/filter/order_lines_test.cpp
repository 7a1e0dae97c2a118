// The order-line rule and the result layout, case by case.
#include "filter/order_lines.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace {

struct Case {
    std::string line;
    // Digits stand in ascending order, as the loop below appends them; an empty string means that
    // no kind keeps the line.
    std::string kept_by;  // the kinds that write the line
};

TEST(OrderLines, KindsKeepTheirLines) {
    // A line must start with A to Z or a digit. Kind 1 then keeps it, 2 wants no |DM, 3 wants |DM,
    // 4 wants neither |DM nor |HD, and 5 wants |HD. "@" and "[" are the ASCII neighbours of A and
    // Z.
    const Case cases[] = {
        {"DISK 0001 Spiele", "124"},
        {"A4711 Handbuch|DM 12,50", "13"},
        {"0815 Grafik|HD", "125"},
        {"Z99 Buch|DM 5,00|HD", "135"},
        {"B12 Spiel|dm 3,00", "124"},  // |dm in small letters is no article mark
        {"B13 Spiel|hd", "124"},
        {"9 Zahl vorn", "124"},
        {" DISK 0002 eingerückt"_cp, ""},
        {"disk 0003 klein", ""},
        {"Ärger|DM"_cp, ""},
        {"", ""},
        {"-Strich|DM", ""},
        {"[Klammer]", ""},
        {"@", ""},
    };
    for (const Case& c : cases) {
        std::string kept;
        for (char kind : std::string("12345"))
            if (filter::KeepLine(c.line, kind)) kept += kind;
        EXPECT_EQ(kept, c.kept_by) << c.line;
    }
}

TEST(OrderLines, UnknownKindKeepsNothing) {
    // Kind 1 would keep this line, so the refusal comes from the kind alone.
    EXPECT_FALSE(filter::KeepLine("DISK 1", '0'));
    EXPECT_FALSE(filter::KeepLine("DISK 1", '6'));
}

TEST(OrderLines, HeadLineFillsTo80WithChr240) {
    std::string head = filter::HeadLine("DISK0001.TXT");
    // The 12-character name leaves 68 fill bytes.
    ASSERT_EQ(head.size(), 80u);
    EXPECT_EQ(head.substr(0, 12), "DISK0001.TXT");
    EXPECT_EQ(head.find_first_not_of(static_cast<char>(240), 12), std::string::npos);
}

TEST(OrderLines, CountIsFiveDigitsRightAligned) {
    EXPECT_EQ(filter::CountText(0), "    0 Zeilen");
    EXPECT_EQ(filter::CountText(42), "   42 Zeilen");
    EXPECT_EQ(filter::CountText(99999), "99999 Zeilen");
    // Five is a minimum width: a sixth digit widens the text instead of being cut off.
    EXPECT_EQ(filter::CountText(123456), "123456 Zeilen");
}

}  // namespace
