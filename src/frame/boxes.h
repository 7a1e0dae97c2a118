// Message boxes with markup, the stack of saved screen areas, buttons and mouse hot zones.
#pragma once

#include <array>
#include <string>

namespace frame {

struct BoxState {
    int BoxLevel = 0;
    std::array<std::string, 16> SavedAreas;  // CHR$(top) + CHR$(left) + the kit's saved area
    std::string BoxText;                     // colour character + lines, each a placing digit + text + "|"
    std::string BoxTitle;                    // colour character + title
    std::string BoxButtons;                  // "1" to "5", see ButtonLine
};

BoxState& Boxes();

// top or left 0 centres the box in that direction. Uses and empties BoxText, BoxTitle and
// BoxButtons; with buttons the box is closed again when the user has answered.
void OpenBox(int top, int left, int height, int width, int box_colour, int frame_type);
void CloseBox();
// Rows and columns relative to the box of the current level (window-table entry BoxLevel):
// row 0 is its top frame row, column 1 its first inner column. At level 0 that is the screen
// itself (row r is screen row r, 80 inner columns). placing 0 centres the text.
void PrintBoxLine(int row, int placing, int colour, const std::string& text);
// Text with "@" pairs around the hot-key characters, from column 1 of the row.
void PrintHotkeyText(int row, const std::string& text, int normal_colour, int hotkey_colour);
// Every "[label]" on the screen row becomes a mouse field giving the label's key.
void RegisterButtons(int screen_row);
// code "1" [ESC], "2" [RETURN], "3" [RETURN] [ESC], "4" [JA] [NEIN] ([YES] [NO] in English),
// "5" [YES] [NO]; allowed_keys are taken in addition. The answer is in LastKeyUpper, "Y" as "J".
void ButtonLine(const std::string& code, const std::string& allowed_keys = "");
void InfoBox(int top, int left, int width, const std::string& text);
void QuestionBox(int top, int left, const std::string& button_code, const std::string& text);
// Stays open until the caller closes it with CloseBox.
void WaitBox(int top, int left, const std::string& text);
// template: one picture character per input position (a run of "l"). On Escape the text gets
// its old value back; returns false after Escape.
bool InputLine(int top, int left, const std::string& field_template, std::string& text);

}  // namespace frame
