// LoadMenuFile and the TEST step on arbitrary RIGON.INI lines: short lines, lines without the
// columns, files shorter than the blocks and files of more than 1000 lines.
#include "fuzz_env.h"
#include "setup/settings.h"
#include "setup/setup_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzenv::FreshFrame();
    setup::ResetSetup();
    fuzzenv::Put("RIGON.INI", data, size);
    setup::LoadMenuFile();
    setup::TestMenuFile();
    std::string line = fuzzenv::Bytes(data, size < 200 ? size : 200), ref;
    (void)setup::TestMenuLine(line, ref);
    return 0;
}
