// The one-pass coder of a description (CatalogFromText, 16 bytes at a time where it can) against
// the line-by-line path it replaces: each line (CR, LF or CR LF ends it; Ctrl-Z ends the text)
// cleaned and packed, at most kMaxDescriptionLines, through CatalogBytes, plain and scrambled.
// The output buffer is kept from input to input, as a conversion run keeps it from file to file.
#include <cstdlib>
#include <vector>

#include "../tests/support/catalog_reference.h"
#include "formats/catalog_record.h"
#include "formats/catalog_text_coder.h"
#include "fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::string kept;  // grows only, holds the previous input's bytes beyond its size
    const std::string text = fuzzenv::Bytes(data, size);
    const std::vector<std::string> coded = support::LineByLineCatalog(text);
    for (bool scrambled : {false, true}) {
        std::string fresh;
        const long records = formats::CatalogFromText(text, scrambled, fresh);
        if (records != static_cast<long>(coded.size())) std::abort();
        if (fresh != formats::CatalogBytes(coded, scrambled)) std::abort();
        if (formats::CatalogFromText(text, scrambled, kept) != records || kept != fresh) std::abort();
        if (formats::CatalogLines(fresh, scrambled).size() != coded.size()) std::abort();
    }
    return 0;
}
