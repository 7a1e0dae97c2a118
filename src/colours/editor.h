// The colour editor's process-wide state: the target program, where its block was found, the
// default block, the shadow settings, the remembered menu choices and the current element. One
// struct, reset by tests.
#pragma once

#include <array>
#include <string>

namespace colours {

// Indexes of the six one-byte settings at the head of the data file.
enum Setting { kStartCounter = 0, kScreenLines, kFileChoice, kSetChoice, kShadowChoice, kInfoChoice };

struct EditorState {
    std::string Marker;        // the block's 8 marker bytes, taken from the own block at start
    std::string Target;        // drive, directories and program name without extension
    bool HasTarget = false;    // an entry was made (the input line then shows it)
    long BlockPosition = 0;    // 1-based position of the marker in the target, 0 when not found
    std::string DefaultBlock;  // 53 bytes from the data file
    int ShadowSide = 0, ShadowWidth = 0, ShadowAttr = 0;  // the block's three shadow bytes
    std::array<int, 6> Settings{1, 25, 1, 1, 1, 1};
    // The data file was read whole: only then do the settings go back into it.
    bool DataFileWhole = false;
    int CurrentElement = 1;  // 1-7
    // The menu texts of the data file.
    std::string BarText, FileMenu, SetMenu, ElementMenu, ShadowMenu, SideMenu, WidthMenu, ColourMenu;
    std::string InfoMenu;
    // The program's disk that INSTALL copies ("A:\"): taken at the first INSTALL and kept once
    // the program goes on from its installed copy, so that a further INSTALL copies the disk again.
    std::string InstallSource;
};

EditorState& Ed();
void ResetEditor();

// The byte at offset (formats/colour_block.h) of ColourBlock, 0 when the block is shorter.
int BlockByte(int offset);
void SetBlockByte(int offset, int value);
// The first byte of a block that holds a value the editor does not offer, as its offset + 1 (the
// position the warning shows, counted from 1; 0 when there is none): a frame style above 9, an
// element attribute above 127 (no blinking bit), a shadow side or width above 4. The bar's three
// unused elements and the shadow attribute (128 as delivered) take any value.
int OutOfRangeByte(const std::string& block);
// Re-reads the block's shadow bytes into the shadow settings and the frame's box shadows.
void TakeShadows();
// Sets the screen to lines rows (as far as the display has them), makes window 0 the whole
// screen and keeps the rows in the screen-lines setting.
void SwitchScreenLines(int lines);

}  // namespace colours
