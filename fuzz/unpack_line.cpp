// UnpackLine and CatalogLines on arbitrary records, and the coding round trip: any line, once
// cleaned and packed, must expand to the cleaned line again and hold no record end.
#include <cstdlib>

#include "formats/catalog_record.h"
#include "fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzzenv::Bytes(data, size);
    (void)formats::UnpackLine(bytes);
    (void)formats::CatalogLines(bytes, false);
    (void)formats::CatalogLines(bytes, true);

    const std::string clean = formats::CleanLine(bytes);
    std::string packed = clean;
    formats::PackLine(packed);
    if (packed.find(formats::kRecordEnd) != std::string::npos) std::abort();
    if (formats::UnpackLine(packed) != clean) std::abort();
    if (formats::CatalogSubstitution(formats::CatalogSubstitution(bytes)) != bytes) std::abort();
    return 0;
}
