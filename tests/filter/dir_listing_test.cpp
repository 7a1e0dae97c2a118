// The DIR listing reader: entry lines give names, head and summary lines are skipped, odd
// input is taken without harm.
#include "filter/dir_listing.h"

#include <gtest/gtest.h>

namespace {

// Flattens each entry ListingNames returns to its name, with "!" added where its valid flag is
// false, so one vector comparison checks names, order and validity together.
std::vector<std::string> Names(std::string_view listing) {
    std::vector<std::string> out;
    for (const auto& f : filter::ListingNames(listing)) out.push_back(f.name + (f.valid ? "" : "!"));
    return out;
}

TEST(DirListing, TakesTheNameColumnOfEntryLines) {
    const std::string listing =
        "\r\n Volume in drive C is KATALOG\r\n Directory of C:\\CAT\\TXT\r\n\r\n"
        "DISK0001 TXT      1234 01-02-95  12:00a\r\n"
        "AB       TXT        10 01-02-95  12:00a\r\n"
        "LONGNAM8 TXT        10 01-02-95  12:00a\r\n"
        "        3 file(s)       1254 bytes\r\n"
        "                     123456 bytes free\r\n";
    // The blanks that pad "AB" to the column width are dropped before ".TXT" is joined on.
    EXPECT_EQ(Names(listing), (std::vector<std::string>{"DISK0001.TXT", "AB.TXT", "LONGNAM8.TXT"}));
}

TEST(DirListing, LineEndsAndShortLines) {
    // A line too short to hold an extension column still gives a ".TXT" name, and CR LF counts as
    // one end.
    EXPECT_EQ(Names("A\nB\rC\r\nD"), (std::vector<std::string>{"A.TXT", "B.TXT", "C.TXT", "D.TXT"}));
    EXPECT_TRUE(Names("").empty());
    EXPECT_TRUE(Names("\r\n\r\n\x1a").empty());
}

TEST(DirListing, ForeignLayoutsAndPathCharactersAreNoValidNames) {
    const std::string listing =
        "01.02.1995  12:00         1234 DISK0001.TXT\r\n"
        "..\\..\\ETC TXT\r\n"
        "A*B      TXT\r\n"
        "A B      TXT\r\n"
        "C:X      TXT\r\n";
    // The name is cut after eight characters, so "01.02.1995" becomes "01.02.19". Such entries are
    // still returned, only marked as not valid.
    EXPECT_EQ(Names(listing), (std::vector<std::string>{"01.02.19.TXT!", "..\\..\\ET.TXT!", "A*B.TXT!",
                                                        "A B.TXT!", "C:X.TXT!"}));
}

TEST(DirListing, AnyBytesAreSafe) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    all += all;
    // There is no expectation here: the test passes if each of the 14 start offsets, 0 to 481,
    // returns normally.
    for (std::size_t n = 0; n <= all.size(); n += 37)
        (void)filter::ListingNames(std::string_view(all).substr(n));
    std::string zeros(20, '\0');
    EXPECT_TRUE(Names(zeros).empty());
}

}  // namespace
