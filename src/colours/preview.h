// The live preview of the four menu levels and the editor's own main bar, both drawn from the
// colour block being edited, so every change shows at once.
#pragma once

#include <string>
#include <vector>

namespace colours {

struct BarItem {
    std::string text;  // with the "@" pair around the hot key
    int column = 1;    // first screen column of the item
    char hotkey = 0;   // in capitals
};

// The bar's items from a text of joined " @K@TEXT " items.
std::vector<BarItem> ParseBar(const std::string& bar_text);

// Row 1: the bar in the colours of set 0 (set 5 on a monochrome display), item current in the
// bar colour (0: none).
void DrawMainBar(const std::vector<BarItem>& items, int current);

// The whole screen: background, the sample bar and the four sample pull-downs, each in its
// own set.
void DrawPreview();

// Row of the sample bar; the sample pull-downs open below it.
int PreviewRow();

}  // namespace colours
