// Driver of the text-file reader for end-to-end tests: runs the frame's start-up as the set-up
// editor would, then opens the reader on the file named by the first argument (relative to the
// program directory) with the file name as its title. Escape in the reader ends the program
// through the exit screen. Printing goes to the printer port DEVICES.INI names.
#include <string>

#include "formats/capitals.h"
#include "formats/colour_block.h"
#include "frame/reader.h"
#include "frame/startup.h"
#include "frame/state.h"

namespace {

// The colour block of the driver; the colour editor's marker starts it, as in every program.
// clang-format off
const volatile unsigned char kColourBlock[formats::kBlockSize] = {
    'T', 'I', 'N', 'T', 'O', 'R', 'A', 'X', 0x00, 0x00, 0x00,  //
    0x1B, 0x1F, 0x5F, 0x18, 0x05, 0x3B, 0x35, 0x31, 0x3F, 0x6E, 0x37, 0x05, 0x2A, 0x20,
    0x2F, 0x2E, 0x30, 0x28, 0x05, 0x6E, 0x6F, 0x60, 0x6B, 0x4F, 0x68, 0x05, 0x7B, 0x73,
    0x70, 0x7F, 0x20, 0x78, 0x02, 0x70, 0x7F, 0x70, 0x7F, 0x07, 0x78, 4, 1, 0x80,
};
// clang-format on

std::string g_file;

void ReaderMain() {
    frame::ReadTextFile(frame::F().ProgramDir + g_file, g_file);
}

}  // namespace

int main(int argc, char** argv) {
    g_file = argc > 1 ? formats::Upper(argv[1]) : "KATALOG.HIL";
    return frame::RunProgram(frame::Program::kRigon, argc, argv, kColourBlock, &ReaderMain);
}
