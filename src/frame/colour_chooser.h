// The colour chooser: the codes 000-255 in their own colours as a grid of 16 rows of 16; a code
// is taken by a mouse click on the grid or typed after Enter.
#pragma once

namespace frame {

// Returns true with code set to the chosen code (0-255); false after Escape.
bool ChooseColour(int& code);

}  // namespace frame
