// The conversion's DIR-listing reader and its file-mask check on arbitrary text. Every name
// it returns must be a DOS base name: 1-8 bytes, no blank, dot or path separator.
#include <cstdlib>

#include "catalog/listing.h"
#include "fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzzenv::Bytes(data, size);
    for (const auto& name : catalog::ListingNames(bytes)) {
        if (name.empty() || name.size() > 8) std::abort();
        if (name.find_first_of(" .\\/:\r\n") != std::string::npos) std::abort();
    }
    const std::string mask = catalog::MaskFromArgument(bytes);
    if (mask.find_first_of("\\/:. <>|") != std::string::npos) std::abort();
    return 0;
}
