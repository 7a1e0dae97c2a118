// UnpackLine and CatalogLines on arbitrary records, and the coding round trip: any line, once
// cleaned and packed, must expand to the cleaned line again and hold no record end.
#include <cstdlib>

#include "catalog/coding.h"
#include "fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzzenv::Bytes(data, size);
    (void)catalog::UnpackLine(bytes);
    (void)catalog::CatalogLines(bytes, false);
    (void)catalog::CatalogLines(bytes, true);

    const std::string clean = catalog::CleanLine(bytes);
    std::string packed = clean;
    catalog::PackLine(packed);
    if (packed.find(catalog::kRecordEnd) != std::string::npos) std::abort();
    if (catalog::UnpackLine(packed) != clean) std::abort();
    if (catalog::CatalogSubstitution(catalog::CatalogSubstitution(bytes)) != bytes) std::abort();
    return 0;
}
