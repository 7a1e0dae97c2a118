// Terminal backend (ncursesw). Placeholder until the terminal backend lands: no terminal.
#include "platform/console/console.h"

namespace console {
std::unique_ptr<Console> MakeTerminal() { return nullptr; }
}  // namespace console
