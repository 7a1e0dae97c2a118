// The input mask of the forms: parallel lists of field rows, columns, pictures, values and help
// texts, set up inside an open box and run with the kit's multi-field input, with the form help
// (F1), the field help (Shift-F1) and the colour chooser for colour-code fields.
#pragma once

#include <string>
#include <vector>

namespace frame {

struct MaskState {
    int Count = 0;
    // Index 1..Count; rows and columns are screen positions.
    std::vector<int> Rows, Cols;
    std::vector<std::string> Pictures, Values, Helps;
    int Current = 1;     // field the input starts in and last edited
    int FormsShown = 0;  // forms set up since the last reset (a form shown again counts twice)
};

MaskState& Mask();
void ResetMask();

// Help text of a colour-code field: Shift-F1 opens the colour chooser instead of a help box.
inline const std::string kColourHelp = "^";

// Sets up count fields in the current box: field i on box row row_base + i, at box column
// col_base (both counted from the box's top-left corner), with the picture, an empty value and
// as help the text in BoxText, which is emptied.
void SetupMask(int count, int row_base, int col_base, const std::string& picture);
// Moves field i to the box row and column.
void PlaceField(int i, int box_row, int box_col);
// Runs the form until Enter or Escape and returns that key (13 or 27); the values are kept as
// the form holds them either way. status is shown on the bottom screen row meanwhile.
int RunMask(const std::string& status);
// Discards the lists.
void EndMask();

// Free-text lines are edited with their blanks shown as CHR$(255).
std::string BlanksShown(const std::string& text);
std::string BlanksBack(const std::string& text);

// The help box of a field: one text line per "|", the first character the box colour; placed
// just below field_row, moved up to fit on the screen. Closes on Escape.
void FieldHelpBox(int field_row, int field_col, const std::string& help);

}  // namespace frame
