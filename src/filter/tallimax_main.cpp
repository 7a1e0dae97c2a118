// Placeholder main code: shows the program is alive and ends on Escape.
#include "filter/tallimax_main.h"

#include <string>

#include "screenkit/kit.h"

namespace filter {

void TallimaxMain() {
    for (;;) {
        std::string k = kit::ReadKey(-1);
        if (k == "\x1b" || k == std::string(2, '\0')) return;
    }
}

}  // namespace filter
