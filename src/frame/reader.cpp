// The text-file reader: the full-screen page, its keys and mouse zones. The file is loaded once;
// help, printing, the search box and the program's Return hook run on top of the page, which is
// drawn anew after each of them.
#include "frame/reader.h"

#include <algorithm>

#include "formats/capitals.h"
#include "frame/boxes.h"
#include "frame/errors.h"
#include "frame/help.h"
#include "frame/keys.h"
#include "frame/messages.h"
#include "frame/print.h"
#include "frame/search.h"
#include "frame/state.h"
#include "frame/textfile.h"
#include "platform/cp437.h"
#include "screenkit/kit.h"

namespace frame {

namespace {

ReaderState g_reader;

constexpr int kReaderMaxLines = 5000;
constexpr int kColumns = 80;

// "⌐" marks a heading; in records it is looked for in the expanded text.
bool LineHasMark(const ReaderState& r, int line) {
    return ExpandedText(r.Lines[line - 1], r.Mode).find('\xa9') != std::string::npos;
}

void DrawLine(int row, const std::string& text, bool cursor) {
    int normal = cursor ? ColourFor(0x50, 0x70) : ColourFor(0x30, 0x07);
    int high = cursor ? ColourFor(0x5F, 0x78) : ColourFor(0x3F, 0x0F);
    std::string shown = text.substr(0, kColumns);
    shown.resize(kColumns, ' ');
    kit::PrintAt(row, 1, shown, normal);
    for (auto [start, length] : HitSpans(formats::Upper(text), g_reader.SearchWords)) {
        if (start >= kColumns) continue;
        kit::SetAttrBox(row, start + 1, 1, std::min(length, kColumns - start), high);
    }
}

void DrawPage() {
    auto& r = g_reader;
    const int rows = F().ScreenRows;
    std::string label = Text(" Satz: ", " Line: ");
    kit::PrintAt(1, 64, label + ZeroPad(r.CurrentLine, 4) + "/" + ZeroPad(r.TotalLines, 4),
                 ColourFor(0x1C, 0x78));
    for (int row = 2; row <= rows - 1; ++row) {
        int line = r.TopLine + row - 2;
        if (line >= 1 && line <= r.TotalLines)
            DrawLine(row, ShownText(r.Lines[line - 1], r.Mode), line == r.CurrentLine);
        else
            kit::FillBox(row, 1, 1, 80, ' ', ColourFor(0x30, 0x07));
    }
}

// Title, close button, key bar and the mouse zones of the full screen.
void DrawFrame(const std::string& title, int base_fields) {
    const int rows = F().ScreenRows;
    SelectWindow(Boxes().BoxLevel);
    kit::MouseFieldSetCount(base_fields);
    kit::FillBox(1, 1, rows, 80, ' ', ColourFor(0x30, 0x07));
    PrintHotkeyText(1, " " + title, 0x1B, 0x1F);
    kit::PrintAt(1, 1, "\n", ColourFor(0xF1, 0x70));
    PrintHotkeyText(rows, Msg(8), 0x78, 0x7F);
    RegisterButtons(rows);
    kit::MouseFieldAdd(1, 1, 1, 1, kit::key::ascii::kEsc, 0);
    kit::MouseFieldAdd(2, 1, rows - 1, 80, 0, kTextRowClickScan);
    kit::MouseRange(1, 1, rows, 80);
    kit::ShowCursor(false);
}

// The reader's page is a box level of its own covering the whole screen, so that boxes opened
// on top of it and the screen under it come back in the right order.
void OpenFullScreen() {
    auto& b = Boxes();
    auto& st = F();
    ++b.BoxLevel;
    // Like window 0: rows and columns of the level count from the screen's own corner.
    st.Windows[b.BoxLevel] = WindowRect{0, 0, st.ScreenRows + 2, 82};
    b.SavedAreas[b.BoxLevel] = Chr(1) + Chr(1) + kit::ScreenSave(1, 1, st.ScreenRows, 80);
    SelectWindow(b.BoxLevel);
    kit::FillBox(1, 1, st.ScreenRows, 80, ' ', ColourFor(0x30, 0x07));
}

// A file asked for that is missing, unreadable or empty: a box says which and why.
void NothingToShow(const std::string& file_name, int error) {
    const std::size_t slash = file_name.find_last_of("\\:");
    const std::string name = slash == std::string::npos ? file_name : file_name.substr(slash + 1);
    const std::string why =
        error > 0 ? ErrorExplanation(error) : Text("DIE DATEI IST LEER", "THE FILE IS EMPTY");
    const int width = static_cast<int>(std::max(name.size(), why.size())) + 6;
    InfoBox(0, 0, std::clamp(width, 40, 78), "0|0" + name + "|0" + why + "|0|");
}

}  // namespace

ReaderState& Reader() {
    return g_reader;
}
void ResetReader() {
    g_reader = ReaderState{};
}

bool MoveReader(ReaderState& r, const std::string& key, int screen_rows) {
    const int page = screen_rows - 2;  // text rows
    const int step = screen_rows - 3;  // a page less one line of overlap
    const int total = r.TotalLines;
    if (total < 1) return false;
    int row = r.CurrentLine - r.TopLine;  // 0-based cursor row on the page
    if (key == kit::key::kUp) {
        if (r.CurrentLine > 1) {
            --r.CurrentLine;
            if (row == 0) --r.TopLine;
        }
    } else if (key == kit::key::kDown) {
        if (r.CurrentLine < total) {
            ++r.CurrentLine;
            if (row == page - 1) ++r.TopLine;
        }
    } else if (key == kit::key::kHome) {
        r.CurrentLine = r.TopLine;
    } else if (key == kit::key::kEnd) {
        r.CurrentLine = std::min(r.TopLine + page - 1, total);
    } else if (key == kit::key::kPgUp) {
        int back = std::min(step, r.TopLine - 1);
        r.TopLine -= back;
        r.CurrentLine -= back;
    } else if (key == kit::key::kPgDn) {
        if (r.TopLine + page - 1 < total) {
            int s = step;
            if (total - s < s + r.TopLine) s = total - r.TopLine - s;
            r.TopLine += s;
            r.CurrentLine = std::min(r.CurrentLine + s, total);
        }
    } else if (key == kit::key::kCtrlPgUp) {
        r.CurrentLine = r.TopLine = 1;
    } else if (key == kit::key::kCtrlPgDn) {
        r.CurrentLine = total;
        r.TopLine = std::max(1, total - screen_rows + 3);
    } else if (key == kit::key::kTab) {
        for (int line = r.CurrentLine + 1; line <= total; ++line)
            if (LineHasMark(r, line)) {
                r.CurrentLine = r.TopLine = line;
                break;
            }
    } else if (key == kit::key::kShiftTab) {
        for (int line = r.CurrentLine - 1; line >= 1; --line)
            if (LineHasMark(r, line)) {
                r.CurrentLine = r.TopLine = line;
                break;
            }
    } else {
        return false;
    }
    r.CursorRow = 2 + r.CurrentLine - r.TopLine;
    return true;
}

void ReadTextFile(const std::string& file_name, const std::string& title) {
    auto& r = g_reader;
    auto& st = F();
    OpenFullScreen();
    PrintHotkeyText(1, " " + title, 0x1B, 0x1F);
    LoadTextFile(file_name, -1, kReaderMaxLines, r.Lines);
    const int error = std::max(st.ErrorTrap, 0);
    st.ErrorTrap = 0;
    if (error > 0 || r.Lines.empty()) {
        r.Lines.clear();
        CloseBox();
        NothingToShow(file_name, error);
        return;
    }
    r.Mode = Loader().ReadMode;
    r.TotalLines = static_cast<int>(r.Lines.size());
    r.CurrentLine = r.TopLine = 1;
    r.CursorRow = 2;
    const int base_fields = kit::MouseFieldCount();
    DrawFrame(title, base_fields);

    for (;;) {
        DrawPage();
        WaitForKey("");
        std::string key = st.LastKey;
        if (key == kTextRowClick) {
            int row = 0, col = 0;
            kit::MouseTextPos(row, col);
            int line = r.TopLine + row - 2;
            if (row < 2 || row > st.ScreenRows - 1 || line > r.TotalLines) continue;
            if (line != r.CurrentLine) {
                r.CurrentLine = line;
                r.CursorRow = row;
                continue;
            }
            key = kit::key::kReturn;
        }
        if (MoveReader(r, key, st.ScreenRows)) continue;
        if (key == kit::key::kF1) {
            ShowHelp(Msg(49));
        } else if (key == kit::key::kF4) {
            PrintLines(r.Lines, 1, r.TotalLines, true, r.Mode);
        } else if (key == kit::key::kF5) {
            EnterSearchWords(0, 0);
        } else if (key == kit::key::kF6) {
            SearchNext();
        } else if (key == kit::key::kReturn) {
            if (st.ReaderHook2) st.ReaderHook2();
        } else if (key == kit::key::kEsc) {
            r.Lines.clear();
            r.Lines.shrink_to_fit();
            r.TotalLines = 0;
            kit::MouseFieldSetCount(base_fields);
            CloseBox();
            return;
        } else {
            continue;
        }
        DrawFrame(title, base_fields);
    }
}

}  // namespace frame
