// Entry of rigon: starts the kit, shows its first screen and ends on Escape.
#include "platform/cp437.h"
#include "screenkit/kit.h"

namespace programs {
extern const volatile unsigned char kColourBlock[53];
}

int main() {
    kit::KitInit();
    kit::PrintAt(1, 1, "rigon"_cp, programs::kColourBlock[12]);
    for (;;) {
        std::string k = kit::ReadKey(-1);
        if (k == "\x1b" || k == std::string(2, '\0')) break;
    }
    kit::KitShutdown();
    return 0;
}
