// Message boxes with markup, the stack of saved screen areas, buttons and mouse hot zones.
#pragma once

#include <array>
#include <string>

namespace frame {

struct BoxState {
    int BoxLevel = 0;
    std::array<std::string, 16> SavedAreas;  // CHR$(top) + CHR$(left) + the kit's saved area
    std::string BoxText;
    std::string BoxTitle;
    std::string BoxButtons;
};

BoxState& Boxes();

// top or left 0 centres the box in that direction.
void OpenBox(int top, int left, int height, int width, int box_colour, int frame_type);
void CloseBox();
void PrintBoxLine(int row, int placing, int colour, const std::string& text);
void PrintHotkeyText(int row, const std::string& text, int normal_colour, int hotkey_colour);
void RegisterButtons(int screen_row);
void ButtonLine(const std::string& code, const std::string& allowed_keys = "");
void InfoBox(int top, int left, int width, const std::string& text);
void QuestionBox(int top, int left, const std::string& button_code, const std::string& text);
void WaitBox(int top, int left, const std::string& text);
// template: one picture character per input position (a run of "l"). On Escape the text gets
// its old value back; returns false after Escape.
bool InputLine(int top, int left, const std::string& field_template, std::string& text);

}  // namespace frame
