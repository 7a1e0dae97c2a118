// The program's own main code, entered from the frame's start-up.
#pragma once

namespace setup {

void RigonMain();

}  // namespace setup
