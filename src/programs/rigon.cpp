// Entry of rigon: the frame's start-up, then the program's own main code; the frame's exit
// status becomes the process's. The entry also joins the editor to the catalog build it
// starts, so that neither subsystem reaches into the other.
#include "catalog/convert.h"
#include "catalog/setup_run.h"
#include "frame/startup.h"
#include "frame/usage.h"
#include "setup/catalog_runs.h"
#include "setup/rigon_main.h"
#include "setup/settings.h"

namespace programs {
extern const volatile unsigned char kColourBlock[53];
}

namespace {

void SetupRun(int mode) {
    catalog::SetupRun(mode, setup::S(), {&setup::TitleScreen, &setup::StartCatalogAtEnd});
}

}  // namespace

int main(int argc, char** argv) {
    if (frame::HandleInfoArguments(frame::Program::kRigon, argc, argv, programs::kColourBlock)) return 0;
    setup::Runs() = {&SetupRun, &catalog::FileArgument, &catalog::UnattendedConversion};
    return frame::RunProgram(frame::Program::kRigon, argc, argv, programs::kColourBlock, &setup::RigonMain);
}
