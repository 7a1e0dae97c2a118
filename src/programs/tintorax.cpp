// Entry of tintorax: the frame's start-up, then the program's own main code; the frame's exit
// status becomes the process's.
#include "colours/tintorax_main.h"
#include "formats/colour_block.h"
#include "frame/startup.h"
#include "frame/usage.h"

namespace programs {
extern const volatile unsigned char kColourBlock[formats::kBlockSize];
}

int main(int argc, char** argv) {
    if (frame::HandleInfoArguments(frame::Program::kTintorax, argc, argv, programs::kColourBlock)) return 0;
    return frame::RunProgram(frame::Program::kTintorax, argc, argv, programs::kColourBlock,
                             &colours::TintoraxMain);
}
