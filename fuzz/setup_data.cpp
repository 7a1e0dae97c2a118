// LoadSetupData on arbitrary RIGON.DAT bytes; what it took in must serialise again.
#include "fuzz_env.h"
#include "setup/settings.h"
#include "setup/setup_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzenv::FreshFrame();
    setup::ResetSetup();
    fuzzenv::Put("RIGON.DAT", data, size);
    setup::LoadSetupData();
    (void)setup::SetupDataText();
    return 0;
}
