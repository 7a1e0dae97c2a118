// The pull-down menus of the colour editor's main bar: file, colours, shadows, information.
// Each returns after one action or after Escape; a change goes straight into ColourBlock and
// the preview is drawn anew.
#pragma once

namespace colours {

// The pull-down opens below the bar item at column. Each returns true when the bar should
// reopen the same pull-down (after an action), false after Escape or Left/Right.
bool FileMenu(int column);
bool ColoursMenu(int column);
bool ShadowsMenu(int column);
bool InfoMenu(int column);

// Copies the default block into ColourBlock and takes its shadow settings.
void ResetToDefault();

// The manual and the order form in the text reader.
void ShowManual();
void ShowOrderForm();

}  // namespace colours
