// Putting a text in capitals, byte by byte with the CP437 capital rule.
#include "formats/capitals.h"

namespace formats {

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& ch : out) ch = static_cast<char>(Capital(static_cast<unsigned char>(ch)));
    return out;
}

}  // namespace formats
