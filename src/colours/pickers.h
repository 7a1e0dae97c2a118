// The two pickers of the colour menu: the frame-style picker with its ten sample boxes and the
// colour picker with its 16 x 8 grid. Each stores its choice at a byte of the colour block.
#pragma once

namespace colours {

// Waits for a digit 0-9 (typed or clicked) or Escape; a digit d is stored as CHR$(d) at the
// block's offset. True when something was stored.
bool FrameStylePicker(int offset);

// Waits for a click on the grid, Return (a typed value 1-127) or Escape; the value is stored
// at the block's offset. near_top/near_left: where the menu beside it stands (used above 25
// rows).
bool ColourPicker(int offset, int near_top, int near_left);

}  // namespace colours
