// The names of the colour block's bytes against the block as delivered: each name finds the
// value the delivered table gives for its set and element.
#include "formats/colour_block.h"

#include <gtest/gtest.h>

#include <string>

#include "programs/colour_block.h"

namespace {

// Each case pairs a named offset with the byte expected there, and a failure prints the case's
// label, so one wrong name can be told from a shifted table.
TEST(ColourBlock, NamesFindTheDeliveredValues) {
    // The three bytes after the colour sets are the shadow's side, width and attribute. More
    // initialisers than kBlockSize would not compile, while fewer would leave zeros at the end.
    const unsigned char block[formats::kBlockSize] = {DELIVERED_COLOUR_SETS, 4, 1, 0x80};
    struct Case {
        const char* what;
        int offset;
        int value;
    };
    const Case cases[] = {
        {"bar text", formats::BlockElementAt(formats::kBarSet, formats::kTextColour), 0x1B},
        {"bar disabled", formats::BlockElementAt(formats::kBarSet, formats::kDisabledColour), 0x18},
        {"level 1 frame colour", formats::BlockElementAt(1, formats::kFrameColour), 0x3B},
        {"level 2 hot key", formats::BlockElementAt(2, formats::kHotkeyColour), 0x2E},
        {"level 3 title", formats::BlockElementAt(3, formats::kTitleColour), 0x6F},
        {"level 4 bar", formats::BlockElementAt(4, formats::kBarColour), 0x20},
        {"mono frame style", formats::BlockElementAt(formats::kMonoSet, formats::kFrameStyle), 0x02},
        {"mono bar", formats::BlockElementAt(formats::kMonoSet, formats::kBarColour), 0x07},
        {"shadow side", formats::kBlockShadowSide, 4},
        {"shadow width", formats::kBlockShadowWidth, 1},
        {"shadow attribute", formats::kBlockShadowAttribute, 0x80},
    };
    for (const Case& c : cases) {
        // ASSERT ends the test before a wrong offset can index outside the array; EXPECT lets the
        // remaining cases run.
        ASSERT_GE(c.offset, 0) << c.what;
        ASSERT_LT(c.offset, formats::kBlockSize) << c.what;
        EXPECT_EQ(block[c.offset], c.value) << c.what;
    }
    // The length is passed explicitly because the marker is raw bytes with no terminating zero to
    // rely on.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block) + formats::kBlockMarker,
                          formats::kBlockMarkerLength),
              "TINTORAX");
}

}  // namespace
