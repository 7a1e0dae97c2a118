// The CP437 capital rule.
#include "formats/capitals.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace {

// One capital rule for everything put in capitals: ASCII and the small letters that have a
// capital in the code page; sharp s and the accented letters without one stay.
TEST(Cp437, CapitalsOfTheCodePage) {
    EXPECT_EQ(formats::Upper("würfel äöü éåæñç az ß âêíÿ 1|"_cp), "WÜRFEL ÄÖÜ ÉÅÆÑÇ AZ ß âêíÿ 1|"_cp);
    EXPECT_EQ(formats::Upper("WÜRFEL"_cp), "WÜRFEL"_cp);
    for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<unsigned char>(b);
        EXPECT_EQ(formats::Capital(formats::Capital(c)), formats::Capital(c)) << b;
    }
}

}  // namespace
