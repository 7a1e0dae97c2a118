// Entry of rigon: the frame's start-up, then the program's own main code; the frame's exit
// status becomes the process's.
#include "formats/colour_block.h"
#include "frame/startup.h"
#include "frame/usage.h"
#include "setup/rigon_main.h"

namespace programs {
extern const volatile unsigned char kColourBlock[formats::kBlockSize];
}

int main(int argc, char** argv) {
    if (frame::HandleInfoArguments(frame::Program::kRigon, argc, argv, programs::kColourBlock)) return 0;
    return frame::RunProgram(frame::Program::kRigon, argc, argv, programs::kColourBlock, &setup::RigonMain);
}
