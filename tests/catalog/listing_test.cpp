// The file mask of the unattended run and the reading of DIR listings.
#include "catalog/listing.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(MaskFromArgument, CutsAtDotKeepsWildcardsRefusesPaths) {
    struct Case {
        std::string argument;
        std::string mask;
    } cases[] = {
        {"DISK0001.TXT", "DISK0001"},
        {"DISK0001", "DISK0001"},
        {"DISK*", "DISK*"},
        {"DISK00?1.TX*", "DISK00?1"},
        {"A.B.C", "A"},
        {"", ""},
        {".TXT", ""},
        {"..", ""},
        {"..\\ETC\\PASSWD", ""},
        {"X..Y", ""},
        {"TXT\\DISK1", ""},
        {"C:DISK1", ""},
        {"DISK1>NUL", ""},
        {"DISK1|DEL", ""},
        {"DISK&X", "DISK&X"},  // a legal DOS name character
        {"DI\"SK", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(catalog::MaskFromArgument(c.argument), c.mask) << c.argument;
}

TEST(ListingNames, TakesFileLinesOnly) {
    const std::string listing =
        "\r\n"
        " Volume in drive C is CATALOG\r\n"
        " Directory of C:\\CAT\\TXT\r\n"
        "\r\n"
        "DISK0001 TXT      2716 04.03.94  12:00\r\n"
        "README   TXT       120 04.03.94  12:00\r\n"
        "GAMES1   txt        12 04.03.94  12:00\n"
        "NOTES    DOC       120 04.03.94  12:00\r\n"
        "SUBDIR       <DIR>     04.03.94  12:00\r\n"
        "File not found\r\n"
        "A B      TXT         1 04.03.94  12:00\r\n"
        "TOOLONGNAME TXT      1 04.03.94  12:00\r\n"
        "HD0001.TXT       99 04.03.94  12:00\r\n"
        "\tTAB      TXT         1\r\n"
        "X        TXT\r\n"
        "        3 file(s)       2848 bytes\r\n";
    std::vector<std::string> expected = {"DISK0001", "README", "GAMES1", "HD0001", "X"};
    EXPECT_EQ(catalog::ListingNames(listing), expected);
    EXPECT_TRUE(catalog::ListingNames("").empty());
    EXPECT_TRUE(catalog::ListingNames(" Volume in drive C has no label\r\nFile not found\r\n").empty());
}

TEST(ListingNames, NeverYieldsAPathOrPattern) {
    std::mt19937 rng(7);
    const std::string alphabet = "AZ09 .\\/:*?<>|\"\t\r\n\xff\x81TXtx-_";
    for (int i = 0; i < 3000; ++i) {
        std::string listing;
        int len = static_cast<int>(rng() % 60);
        for (int k = 0; k < len; ++k) listing += alphabet[rng() % alphabet.size()];
        if (rng() % 2) listing = "NAME" + listing.substr(0, 4) + " TXT" + listing;
        for (const std::string& name : catalog::ListingNames(listing)) {
            ASSERT_FALSE(name.empty());
            ASSERT_LE(name.size(), 8u);
            ASSERT_EQ(name.find_first_of(" .\\/:*?<>|\"\t\r\n\xff"), std::string::npos) << name;
        }
    }
}

}  // namespace
