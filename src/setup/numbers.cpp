// Whole numbers from setting texts: the value as the frame reads it, clamped to the 16-bit
// range so that any text of a settings file gives a defined integer.
#include "setup/numbers.h"

#include "frame/state.h"

namespace setup {

int IntOf(const std::string& text) {
    double v = frame::Val(text);
    if (!(v > -32768.0)) return v < 0 ? -32768 : 0;  // also catches NaN
    if (v > 32767.0) return 32767;
    return static_cast<int>(v);
}

}  // namespace setup
