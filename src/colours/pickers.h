// The two pickers of the colour menu: the frame-style picker with its ten sample boxes and the
// colour picker with its 16 x 8 grid. Each stores its choice at a byte of the colour block.
#pragma once

namespace colours {

// Position of element (1-7) of set (1-6) in the block: 8 + 7 * (set - 1) + element.
int ElementPosition(int set, int element);

// Waits for a digit 0-9 (typed or clicked) or Escape; a digit d is stored as CHR$(d) at
// position. True when something was stored.
bool FrameStylePicker(int position);

// Waits for a click on the grid, Return (a typed value 1-127) or Escape; the value is stored
// at position. near_top/near_left: where the menu beside it stands (used above 25 rows).
bool ColourPicker(int position, int near_top, int near_left);

}  // namespace colours
