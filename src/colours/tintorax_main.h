// The program's own main code, entered from the frame's start-up.
#pragma once

namespace colours {

void TintoraxMain();

}  // namespace colours
