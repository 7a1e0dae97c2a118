// The colour editor's state, the small accessors on the colour block being edited and the switch of
// the screen lines.
#include "colours/editor.h"

#include "formats/colour_block.h"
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

int BlockByte(int offset) {
    const std::string& b = frame::F().ColourBlock;
    if (offset < 0 || offset >= static_cast<int>(b.size())) return 0;
    return static_cast<unsigned char>(b[offset]);
}

void SetBlockByte(int offset, int value) {
    std::string& b = frame::F().ColourBlock;
    if (offset < 0 || offset >= static_cast<int>(b.size())) return;
    b[offset] = static_cast<char>(value & 0xFF);
}

int OutOfRangeByte(const std::string& block) {
    const auto at = [&](int offset) {
        return offset < static_cast<int>(block.size()) ? static_cast<unsigned char>(block[offset]) : 0;
    };
    for (int set = 0; set < formats::kBlockSetCount; ++set)
        for (int element = set == formats::kBarSet ? formats::kTextColour : formats::kFrameStyle;
             element <= formats::kDisabledColour; ++element) {
            const int offset = formats::BlockElementAt(set, element);
            if (at(offset) > (element == formats::kFrameStyle ? 9 : 127)) return offset + 1;
        }
    for (int offset : {formats::kBlockShadowSide, formats::kBlockShadowWidth})
        if (at(offset) > 4) return offset + 1;
    return 0;
}

void TakeShadows() {
    Ed().ShadowSide = BlockByte(formats::kBlockShadowSide);
    Ed().ShadowWidth = BlockByte(formats::kBlockShadowWidth);
    Ed().ShadowAttr = BlockByte(formats::kBlockShadowAttribute);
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
