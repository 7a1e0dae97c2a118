// The program's colour block: 53 bytes that the colour editor finds by their marker and patches
// in the executable file. It lives in a translation unit of its own and is read only through a
// volatile pointer, so the compiler can neither fold the values into code nor drop the array.
// The marker's letters appear nowhere else in the program: texts that need them copy them from
// here at run time.
#include "formats/colour_block.h"
#include "programs/colour_block.h"

namespace programs {

extern const volatile unsigned char kColourBlock[formats::kBlockSize];
__attribute__((used)) const volatile unsigned char kColourBlock[formats::kBlockSize] = {
    DELIVERED_COLOUR_SETS,
    4, 1, 8,  // shadow side, width, attribute
};

}  // namespace programs
