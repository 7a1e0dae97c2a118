// The filter's DIR-listing reader on arbitrary text; the first byte picks the extension.
#include <cstdlib>

#include "filter/dir_listing.h"
#include "fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string ext = data[0] & 1 ? ".TXT" : "";
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (const auto& f : filter::ListingNames(text, ext)) {
        if (f.name.size() > 8 + ext.size()) std::abort();
        (void)filter::ValidNameColumn(f.name);
    }
    return 0;
}
