// FindInFile on an arbitrary file and search text (the first byte gives the search length),
// checked against a plain search of the same bytes; then ReadAt at the position found.
#include <cstdlib>

#include "colours/patch.h"
#include "fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    std::size_t n = 1 + data[0] % 16;
    if (n > size - 1) n = size - 1;
    const std::string search = fuzzenv::Bytes(data + 1, n);
    const std::string file = fuzzenv::Bytes(data + 1 + n, size - 1 - n);
    fuzzenv::FreshFrame();
    fuzzenv::Put("FUZZ.EXE", data + 1 + n, size - 1 - n);
    long pos = -1;
    if (colours::FindInFile("C:\\FUZZ.EXE", pos, search) != colours::kFileOk) std::abort();
    if (!search.empty()) {
        std::size_t want = file.find(search);
        long expect = want == std::string::npos ? 0 : static_cast<long>(want) + 1;
        if (pos != expect) std::abort();
    }
    std::string text;
    colours::ReadAt("C:\\FUZZ.EXE", pos, 53, text);
    return 0;
}
