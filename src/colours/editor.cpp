// The colour editor's state, the small accessors on the colour block being edited and the switch of
// the screen lines.
#include "colours/editor.h"

#include "frame/state.h"
#include "screenkit/kit.h"

namespace colours {

namespace {
EditorState g_editor;
}

EditorState& Ed() {
    return g_editor;
}
void ResetEditor() {
    g_editor = EditorState{};
}

int BlockByte(int n) {
    const std::string& b = frame::F().ColourBlock;
    if (n < 1 || n > static_cast<int>(b.size())) return 0;
    return static_cast<unsigned char>(b[n - 1]);
}

void SetBlockByte(int n, int value) {
    std::string& b = frame::F().ColourBlock;
    if (n < 1 || n > static_cast<int>(b.size())) return;
    b[n - 1] = static_cast<char>(value & 0xFF);
}

int OutOfRangeByte(const std::string& block) {
    const auto at = [&](int n) {
        return n <= static_cast<int>(block.size()) ? static_cast<unsigned char>(block[n - 1]) : 0;
    };
    for (int set = 0; set <= 5; ++set)
        for (int element = set == 0 ? 4 : 1; element <= 7; ++element) {
            const int n = 8 + 7 * set + element;
            if (at(n) > (element == 1 ? 9 : 127)) return n;
        }
    for (int n : {51, 52})
        if (at(n) > 4) return n;
    return 0;
}

void TakeShadows() {
    Ed().ShadowSide = BlockByte(51);
    Ed().ShadowWidth = BlockByte(52);
    Ed().ShadowAttr = BlockByte(53);
    frame::F().ShadowSide = Ed().ShadowSide;
    frame::F().ShadowWidth = Ed().ShadowWidth;
}

void SwitchScreenLines(int lines) {
    auto& f = frame::F();
    kit::SetScreenLines(lines);
    f.ScreenRows = kit::GetScreenRows();
    f.Windows[0] = frame::WindowRect{0, 0, f.ScreenRows + 2, 82};
    frame::SelectWindow(0);
    Ed().Settings[kScreenLines] = f.ScreenRows;
}

}  // namespace colours
