// LoadScreenTexts on arbitrary RIGON.ASP bytes, and the section parser on the bytes directly.
#include "fuzz_env.h"
#include "setup/settings.h"
#include "setup/setup_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzenv::FreshFrame();
    setup::ResetSetup();
    fuzzenv::Put("RIGON.ASP", data, size);
    setup::LoadScreenTexts();
    setup::ResetSetup();
    setup::ParseScreenTexts(fuzzenv::Bytes(data, size));
    return 0;
}
