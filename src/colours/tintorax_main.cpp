// Placeholder main code: shows the program is alive and ends on Escape.
#include "colours/tintorax_main.h"

#include <string>

#include "screenkit/kit.h"

namespace colours {

void TintoraxMain() {
    for (;;) {
        std::string k = kit::ReadKey(-1);
        if (k == "\x1b" || k == std::string(2, '\0')) return;
    }
}

}  // namespace colours
