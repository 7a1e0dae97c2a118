// Whole numbers from setting texts, safe for any text.
#pragma once

#include <string>

namespace setup {

// The leading number of a text (BASIC's VAL), cut towards zero and held within -32768..32767.
int IntOf(const std::string& text);

}  // namespace setup
