// Boxes of every size: the markup of message texts (colour character, placing digits, "|",
// "@" pairs, bracketed buttons), shadows from the colour block, and the stack of saved screen
// areas that lets boxes close in reverse order.
#include "frame/boxes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "formats/colour_block.h"
#include "frame/keys.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "screenkit/kit.h"

namespace frame {

namespace {

// One state serves the boxes of all callers. They fill BoxText, BoxTitle and BoxButtons first and
// then call OpenBox, which copies and empties each string before using it, so a later box never
// shows leftovers.
BoxState g_boxes;
// The last index of the 16 SavedAreas. Level 0 stands for the bare screen, so boxes use levels 1
// to 15.
constexpr int kMaxLevel = 15;

// BASIC's rounding of a quotient assigned to an integer: half to even.
int Round(double value) {
    // lrint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int>(std::lrint(value));
}

const WindowRect& Box() {
    return F().Windows[g_boxes.BoxLevel];
}

int Count(const std::string& text, char ch) {
    return static_cast<int>(std::count(text.begin(), text.end(), ch));
}

// The byte at offset of the colour block, 0 when the block is shorter.
unsigned char BlockByte(int offset) {
    const std::string& block = F().ColourBlock;
    return offset >= 0 && offset < static_cast<int>(block.size()) ? block[offset] : 0;
}

struct ButtonCode {
    const char* text;
    std::string keys;
};

// The keys hold both cases of each letter, and Esc also answers a yes/no question. An unknown code
// gives no label and no keys.
ButtonCode ButtonsFor(const std::string& code) {
    if (code == "1") return {"[ESC]", kit::key::kEsc};
    if (code == "2") return {"[RETURN]", kit::key::kReturn};
    if (code == "3") return {"[RETURN] [ESC]", kit::key::kReturn + kit::key::kEsc};
    if (code == "4") return {"[JA] [NEIN]", "JNjn" + kit::key::kEsc};
    if (code == "5") return {"[YES] [NO]", "YNyn" + kit::key::kEsc};
    return {"", ""};
}

}  // namespace

BoxState& Boxes() {
    return g_boxes;
}

void OpenBox(int top, int left, int height, int width, int box_colour, int frame_type) {
    auto& f = F();
    auto& b = g_boxes;
    f.TextColour = 0x70;
    // The clamp keeps the index inside SavedAreas and Windows: a box opened at level 15 stays at
    // 15.
    b.BoxLevel = std::min(b.BoxLevel + 1, kMaxLevel);
    f.Current = WindowRect{top, left, height, width};

    // Each "|" ends one line and the frame takes two rows, so three bars need height 5. This comes
    // before the centring, which must use the final height.
    if (!b.BoxText.empty() && Count(b.BoxText, '|') + 2 > height) height = Count(b.BoxText, '|') + 2;
    // With 25 rows and height 5 this gives 20 / 2 + 1 = 11; with height 6 it gives 10.5, rounded
    // to 10.
    if (top == 0) top = Round((f.ScreenRows - height) / 2.0 + 1);
    if (left == 0) left = Round((80 - width) / 2.0 + 1);

    // The shadow must stay on the screen: 1 and 3 lie left of the box, 2 and 4 right of it.
    int side = f.ShadowSide, sw = f.ShadowWidth;
    if (side < 0 || side > 4) side = 0;
    int left_room = side == 1 || side == 3 ? sw : 0;
    int right_room = side == 2 || side == 4 ? sw : 0;
    while (left - left_room < 1) ++left;
    while (left + width + right_room - 1 > 80) --left;

    // Stored only after centring and shifting, because PrintBoxLine and ButtonLine take their
    // positions from this entry.
    f.Windows[b.BoxLevel] = WindowRect{top, left, height, width};

    int shadow_top = top, shadow_left = left;
    // The shadow is drawn width - 1 columns wide. With left 10, width 20 and sw 2 on the right, it
    // covers columns 13 to 31 while the box ends at 29, so exactly sw columns stick out.
    switch (side) {
        case 1:
            shadow_top = top - 1, shadow_left = left - sw;
            break;
        case 2:
            shadow_top = top - 1, shadow_left = left + sw + 1;
            break;
        case 3:
            shadow_top = top + 1, shadow_left = left - sw;
            break;
        case 4:
            shadow_top = top + 1, shadow_left = left + sw + 1;
            break;
    }
    int save_top = top, save_left = left, save_height = height, save_width = width;
    // The saved area must span box and shadow together, or CloseBox would leave part of the shadow
    // behind: the smaller corner, one more row and sw more columns.
    if (side != 0) {
        save_top = std::min(top, shadow_top);
        save_left = std::min(left, shadow_left);
        save_height = height + 1;
        save_width = width + sw;
    }
    // Must run before anything is drawn. A filled slot is kept, so a second box at level 15 does
    // not replace the screen saved for the first.
    if (b.SavedAreas[b.BoxLevel].empty())
        b.SavedAreas[b.BoxLevel] =
            Chr(save_top) + Chr(save_left) + kit::ScreenSave(save_top, save_left, save_height, save_width);

    if (side != 0) {
        int attr = BlockByte(formats::kBlockShadowAttribute);
        if (f.MonoDisplay == 1)
            kit::FillBox(shadow_top, shadow_left, height, width - 1, 178, attr);
        else
            kit::SetAttrBox(shadow_top, shadow_left, height, width - 1, attr);
    }
    // Drawn after the shadow, so that the box covers the part where they overlap.
    kit::DrawBox(top, left, height, width, ColourFor(box_colour, 0x70), frame_type, 0, 1);
    SelectWindow(b.BoxLevel);

    // The first byte is the colour and the rest is centred on row 0, over the top frame, which
    // therefore has to be drawn already.
    if (!b.BoxTitle.empty()) {
        std::string title = b.BoxTitle;
        b.BoxTitle.clear();
        PrintBoxLine(0, 0, static_cast<unsigned char>(title[0]), title.substr(1));
    }
    // "^0|0HELLO|0|" takes "^" as the colour, then gives an empty row 1, HELLO centred on row 2
    // and an empty row 3. Text after the last "|" is not printed.
    if (!b.BoxText.empty()) {
        std::string text = b.BoxText;
        b.BoxText.clear();
        int colour = static_cast<unsigned char>(text[0]);
        std::size_t pos = 1;
        for (int row = 1;; ++row) {
            std::size_t bar = text.find('|', pos);
            if (bar == std::string::npos) break;
            std::string line = text.substr(pos, bar - pos);
            pos = bar + 1;
            // A digit from 1 to 9 is the starting column and 0 centres. Any other first character
            // also centres, and is dropped from the line just the same.
            int placing = !line.empty() && line[0] >= '0' && line[0] <= '9' ? line[0] - '0' : 0;
            PrintBoxLine(row, placing, colour, line.empty() ? line : line.substr(1));
        }
    }
    // Has to come last: ButtonLine waits for the answer and closes the box, so OpenBox then
    // returns with the level already lowered.
    if (!b.BoxButtons.empty()) {
        std::string code = b.BoxButtons;
        b.BoxButtons.clear();
        ButtonLine(code);
    }
}

void CloseBox() {
    auto& b = g_boxes;
    if (b.BoxLevel <= 0) return;
    std::string& saved = b.SavedAreas[b.BoxLevel];
    if (saved.size() >= 2) {
        // Read as signed, so that a position left of or above the screen comes back negative: byte
        // 0xFF is -1, not 255.
        int top = static_cast<signed char>(saved[0]);
        int left = static_cast<signed char>(saved[1]);
        kit::ScreenRestore(top, left, saved.substr(2));
    }
    // An emptied slot is what makes the next OpenBox at this level save the screen afresh.
    saved.clear();
    --b.BoxLevel;
    SelectWindow(b.BoxLevel);
}

void PrintBoxLine(int row, int placing, int colour, const std::string& text) {
    const WindowRect& box = Box();
    int inner = std::max(0, box.width - 2);
    std::string shown = text.substr(0, inner);
    // Ten inner columns and five characters give 2.5 + 1 = 3.5, rounded to column 4.
    int column = placing != 0 ? placing : Round((inner - static_cast<int>(shown.size())) / 2.0 + 1);
    kit::PrintAt(box.top + row, box.left + column, shown, ColourFor(colour, F().TextColour));
}

// Works in two passes: the whole line without "@" in the normal colour, then each hot character
// again on top in its own colour.
void PrintHotkeyText(int row, const std::string& text, int normal_colour, int hotkey_colour) {
    auto& f = F();
    f.TextColour = 0x78;
    std::string plain;
    for (char ch : text)
        if (ch != '@') plain += ch;
    // The blanks overwrite whatever stood on the row before; PrintBoxLine cuts the excess to the
    // inner width.
    if (static_cast<int>(plain.size()) < Box().width) plain.resize(Box().width, ' ');
    PrintBoxLine(row, 1, normal_colour, plain);

    f.TextColour = kit::GetVideoMode() == 7 ? 0x09 : 0x7F;
    int inner = std::max(0, Box().width - 2);
    bool hot = false;
    int position = 0;
    for (char ch : text) {
        if (ch == '@') {
            hot = !hot;
            continue;
        }
        // Counts printed characters only, so it equals the column from the first pass: in "@ESC@ =
        // X" the hot positions are 1 to 3.
        ++position;
        if (hot && position <= inner) PrintBoxLine(row, position, hotkey_colour, std::string(1, ch));
    }
}

// Reads the labels back from the screen, so the button line must be printed before this call.
void RegisterButtons(int screen_row) {
    std::string line = kit::ScreenReadText(screen_row, 1, 80);
    const auto& labels = Tables().KeyLabels;
    for (std::size_t open = line.find('['); open != std::string::npos; open = line.find('[', open + 1)) {
        std::size_t close = line.find(']', open + 1);
        if (close == std::string::npos) break;
        std::string label = line.substr(open + 1, close - open - 1);
        if (label.empty()) continue;
        // Without a table entry the label's first letter is the key: a click on [JA] gives "J".
        int ascii = static_cast<unsigned char>(label[0]), scan = 0;
        for (int i = 1; i < static_cast<int>(labels.size()); ++i)
            if (labels[i].size() > 2 && labels[i].substr(2) == label) {
                ascii = static_cast<unsigned char>(labels[i][0]);
                scan = static_cast<unsigned char>(labels[i][1]);
                break;
            }
        // A "[" at index 4 stands in column 5, so its label starts in column 6.
        int col = static_cast<int>(open) + 2;
        kit::MouseFieldAdd(screen_row, col, screen_row, col + static_cast<int>(label.size()) - 1, ascii,
                           scan);
        open = close;
    }
}

void ButtonLine(const std::string& code, const std::string& allowed_keys) {
    auto& f = F();
    // Button line 4 (JA / NEIN) is line 5 (YES / NO) in English.
    ButtonCode buttons = ButtonsFor(code == "4" ? Text(code, "5") : code);
    const WindowRect box = Box();
    int row = box.top + box.height - 1;
    kit::PrintAtKeepAttr(row, box.left + 2, buttons.text);
    // Remembered so that only this box's fields are dropped after the answer, and those of the
    // screen below stay active.
    int fields_before = kit::MouseFieldCount();
    RegisterButtons(row);
    WaitForKey(buttons.keys + allowed_keys);
    kit::MouseFieldSetCount(fields_before);
    // Callers can test for "J" alone in either language.
    if (f.LastKeyUpper == "Y") f.LastKeyUpper = "J";
    CloseBox();
    // The answer stays in LastKeyUpper alone; LastKey is emptied so that the caller does not take
    // the same key again.
    f.LastKey.clear();
    f.LastKeyCode = 0;
    kit::Sleep(50);
}

void InfoBox(int top, int left, int width, const std::string& text) {
    // Only the colour is added here: text brings its own placing digits and bars, and OpenBox
    // raises the height of 3 when there are more lines.
    g_boxes.BoxText = "▒"_cp + text;
    g_boxes.BoxButtons = "1";
    OpenBox(top, left, 3, width, 0xB1, 4);
}

void QuestionBox(int top, int left, const std::string& button_code, const std::string& text) {
    g_boxes.BoxText = "^0|0" + text + "|0|";
    g_boxes.BoxButtons = button_code;
    // Wide enough for the buttons too, so that none of them is cut off by the frame.
    int buttons = static_cast<int>(std::string(ButtonsFor(button_code).text).size());
    if (button_code == "4")
        buttons = std::max(buttons, static_cast<int>(std::string(ButtonsFor("5").text).size()));
    int width = std::max(static_cast<int>(text.size()) + 4, buttons + 4);
    OpenBox(top, left, 5, width, 0x5E, 4);
}

void WaitBox(int top, int left, const std::string& text) {
    g_boxes.BoxTitle = "O" + std::string(Text("MOMENT BITTE", "MOMENT PLEASE"));
    g_boxes.BoxText = Chr(0x1E) + "0|0" + text + "|0|";
    // A button code left here would make OpenBox wait for a key and close the box before the work
    // starts.
    g_boxes.BoxButtons.clear();
    OpenBox(top, left, 5, static_cast<int>(text.size()) + 4, 0x1E, 2);
    kit::Refresh();  // the work follows at once and waits for no key that would show the box
}

bool InputLine(int top, int left, const std::string& field_template, std::string& text) {
    std::string old = text;
    // BoxTitle is left alone, so a caller can set a title for the input box beforehand.
    g_boxes.BoxText.clear();
    g_boxes.BoxButtons.clear();
    OpenBox(top, left, 3, static_cast<int>(field_template.size()) + 2, 0x1F, 4);
    const WindowRect box = Box();
    int current = 1;
    // Entry 0 is a filler, as the fields are numbered from 1. The box is two columns wider than
    // the template, which thus fills the inner row exactly.
    std::vector<int> rows = {0, box.top + 1}, cols = {0, box.left + 1};
    std::vector<std::string> pictures = {"", field_template}, texts = {"", text};
    std::string keycode;
    int attr = ColourFor(0x1B, 0x70);
    InputFields(1, current, rows, cols, pictures, texts, keycode, attr, attr);
    bool escaped = kit::GetLastKey() == kit::key::ascii::kEsc;
    text = escaped ? old : texts[1];
    CloseBox();
    return !escaped;
}

}  // namespace frame
