#include "formats/capitals.h"

namespace formats {

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& ch : out) ch = static_cast<char>(Capital(static_cast<unsigned char>(ch)));
    return out;
}

}  // namespace formats
