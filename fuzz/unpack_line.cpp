// UnpackLine and CatalogLines on arbitrary records, and the coding round trip: any line, once
// cleaned and packed, must expand to the cleaned line again and hold no record end.
#include <cstdlib>

#include "build/coding.h"
#include "fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzzenv::Bytes(data, size);
    (void)catbuild::UnpackLine(bytes);
    (void)catbuild::CatalogLines(bytes, false);
    (void)catbuild::CatalogLines(bytes, true);

    const std::string clean = catbuild::CleanLine(bytes);
    std::string packed = clean;
    catbuild::PackLine(packed);
    if (packed.find(catbuild::kRecordEnd) != std::string::npos) std::abort();
    if (catbuild::UnpackLine(packed) != clean) std::abort();
    if (catbuild::CatalogSubstitution(catbuild::CatalogSubstitution(bytes)) != bytes) std::abort();
    return 0;
}
