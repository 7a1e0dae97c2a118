// The colour editor's own main code, entered from the frame's start-up.
#pragma once

namespace colours {

// Start (data file, start options, shadow settings) and the main bar; returns when the bar's
// last item is chosen.
void TintoraxMain();

// The two halves of TintoraxMain, for tests.
void StartEditor();
void RunMainBar();

}  // namespace colours
