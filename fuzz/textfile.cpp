// LoadTextFile on arbitrary file contents in one read mode (READ_MODE, set per target), with
// every line turned into its shown form as the reader would. The first byte picks the line
// limit, the rest is the file.
#include <cstdlib>
#include <vector>

#include "fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    fuzzenv::FreshFrame();
    const int max_lines = data[0] < 128 ? 5000 : 1 + data[0] % 64;
    fuzzenv::Put("FUZZ.DAT", data + 1, size - 1);
    std::vector<std::string> lines;
    frame::LoadTextFile("C:\\FUZZ.DAT", READ_MODE, max_lines, lines);
    if (static_cast<int>(lines.size()) > max_lines + 1) std::abort();
    for (const auto& l : lines) (void)frame::ShownText(l, READ_MODE);
    return 0;
}
