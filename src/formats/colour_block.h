// The colour block: the 53 bytes inside every program's executable file that hold its menu
// colours, found by the colour editor through their 8-byte marker and patched in place. Every
// byte is named here as an offset from the block's first byte (0-based); nothing else counts
// bytes of the block.
#pragma once

namespace formats {

inline constexpr int kBlockSize = 53;

// The marker (the colour editor's name in capitals) that the search looks for.
inline constexpr int kBlockMarker = 0;
inline constexpr int kBlockMarkerLength = 8;

// Six attribute sets of seven elements follow the marker: set 0 the horizontal menu bar, sets
// 1 to 4 the menu levels, set 5 every menu on a monochrome display.
inline constexpr int kBlockSets = kBlockMarker + kBlockMarkerLength;
inline constexpr int kBlockSetLength = 7;
inline constexpr int kBlockSetCount = 6;
inline constexpr int kBarSet = 0;
inline constexpr int kMonoSet = 5;

// The elements of an attribute set, as offsets inside the set. The bar draws no box, so its
// first three elements are unused.
enum BlockElement : int {
    kFrameStyle = 0,  // frame style of the menu box, 0 to 9
    kFrameColour,     // frame and separator lines
    kTitleColour,     // the colour character put in front of a box title
    kTextColour,      // normal item text
    kHotkeyColour,    // an item's hot-key letter
    kBarColour,       // the selection bar
    kDisabledColour,  // disabled items
};

// Offset of an element of attribute set `set` (0 to 5).
constexpr int BlockElementAt(int set, int element) {
    return kBlockSets + kBlockSetLength * set + element;
}

// The box shadows after the sets: side (0 none; 1 and 3 left, 2 and 4 right; 1 and 2 one row
// up, 3 and 4 one row down), width in columns and the attribute of the cells under a shadow.
inline constexpr int kBlockShadowSide = kBlockSets + kBlockSetLength * kBlockSetCount;
inline constexpr int kBlockShadowWidth = kBlockShadowSide + 1;
inline constexpr int kBlockShadowAttribute = kBlockShadowSide + 2;

static_assert(kBlockShadowAttribute + 1 == kBlockSize, "the shadow attribute is the block's last byte");

}  // namespace formats
