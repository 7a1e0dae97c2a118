// The colour editor's data file TINTORAX.VLX on arbitrary bytes: the default block is always a
// whole block, and a file taken as whole keeps its form, and the settings, when the settings are
// written over its first twelve bytes as the editor does on leaving.
#include <cstdlib>

#include "colours/data_file.h"
#include "colours/editor.h"
#include "formats/colour_block.h"
#include "fuzz_env.h"

namespace {

bool Take(const std::string& bytes, const std::string& own) {
    colours::ResetEditor();
    colours::Ed().Marker = "TINTORAX";
    return colours::TakeDataFile(bytes, own);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzenv::FreshFrame();
    const std::string bytes = fuzzenv::Bytes(data, size);
    const std::string own = "TINTORAX" + std::string(45, '\x05');
    const bool whole = Take(bytes, own);
    if (colours::Ed().DefaultBlock.size() != formats::kBlockSize) std::abort();
    if (!whole) return 0;
    const auto settings = colours::Ed().Settings;
    const std::string rewritten = colours::SettingsBytes() + bytes.substr(12);
    if (!Take(rewritten, own) || colours::Ed().Settings != settings) std::abort();
    return 0;
}
