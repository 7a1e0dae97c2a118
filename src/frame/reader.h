// The text-file reader: a full screen with a title, a line counter, the page of lines and a key
// bar; paging keys, help, printing, word search and the program's Return hook.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "screenkit/keys.h"

namespace frame {

struct ReaderState {
    std::vector<std::string> Lines;  // the line list; line n is Lines[n - 1]
    int Mode = 0;                    // read mode the lines were cut in
    int TotalLines = 0;
    int CurrentLine = 1;                     // line at the cursor
    int TopLine = 1;                         // line on the first text row
    int CursorRow = 2;                       // screen row of the cursor, 2 to ScreenRows - 1
    std::array<std::string, 3> SearchWords;  // kept for the whole run
};

ReaderState& Reader();
void ResetReader();

// Shows the file until Escape. A file that is missing, cannot be read or holds no line is named
// in a box with the reason instead.
void ReadTextFile(const std::string& file_name, const std::string& title);

// The paging keys (Up, Down, Home, End, PgUp, PgDn, Ctrl-PgUp, Ctrl-PgDn, Tab, Shift-Tab),
// applied to the reader's position on a screen of screen_rows rows. Returns false for any
// other key.
bool MoveReader(ReaderState& r, const std::string& key, int screen_rows);

// The key a left click on a text row arrives as (its row from the mouse position).
inline constexpr int kTextRowClickScan = 254;
inline const std::string kTextRowClick = kit::key::Ext(kTextRowClickScan);

}  // namespace frame
