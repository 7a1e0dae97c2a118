// The frame state: process-wide values written at start-up and read everywhere, in one struct
// that tests reset.
#pragma once

#include <array>
#include <string>

namespace frame {

// The three programs share the frame; a few steps differ by program.
enum class Program { kRigon, kTallimax, kTintorax };

struct WindowRect {
    int top = 0, left = 0, height = 0, width = 0;
};

struct FrameState {
    Program program = Program::kRigon;
    std::string ProgramName;  // "KATALOG", or the colour editor's name from its block marker
    std::string ProgramDir;   // "C:\CAT\" with final backslash
    std::string CurrentDir;   // "C:\CAT"
    std::string CommandLine;  // upper-cased tail without blanks, commas, semicolons, + "/"
    std::string CommandArgs;  // the raw command tail (for the colour editor's start options)
    int Language = 0;         // 0 German, 1 English
    int StartRows = 25;
    int ScreenRows = 25;
    int MonoDisplay = 0;
    int TextColour = 7;
    std::string IdentText;
    std::string ColourBlock;  // 53 bytes
    int ShadowSide = 0;
    int ShadowWidth = 0;
    std::string FieldSeparator = "|";
    std::string FieldBuffer;
    int ErrorTrap = 0;  // -1 armed, 0 idle, > 0 last trapped error
    std::string ErrorText;
    std::string ErrorFile;  // file the next error box names (a caller sets it, the box empties it)
    int ExitStatus = 0;     // kExitFailed once something a run or the leaving had to do failed
    int ErrorsShown = 0;    // run-time error boxes shown so far
    std::string EscChar = std::string(1, '\x1b');
    std::string AllChars, ControlChars, PrintableChars;
    std::string LastKey;
    std::string LastKeyUpper;
    int LastKeyCode = 0;
    std::array<WindowRect, 16> Windows{};  // window table, entry 0 the whole screen
    WindowRect Current;                    // current window
    bool ParameterEscape = false;          // the last parameter line of LeaveProgram ended by Esc
    bool Ending = false;                   // EndProgram is running
    // Another instance holds the catalog: this one writes none of the catalog's files.
    bool CatalogInUse = false;

    // Program hooks: leave hook at the start of LeaveProgram, two hooks of the text reader (the
    // second is Return on a line). Empty where a program has nothing to do.
    void (*LeaveHook)() = nullptr;
    void (*ReaderHook1)() = nullptr;
    void (*ReaderHook2)() = nullptr;
};

FrameState& F();
// The frame and every part of it that keeps state (boxes, loader counters, input mask, menus,
// reader, printer settings) as before start-up; for tests, which start each case from here.
void ResetFrame();
// True when ProgramDir lies on drive A: or B: (a floppy disk, the delivered set): the programs
// then save nothing there.
bool RunsFromFloppy();

// Field reader: the text of FieldBuffer before the first FieldSeparator, removed with it.
std::string NextField();
std::string TrimBoth(const std::string& text);
std::string TrimRight(const std::string& text);
std::string TrimLeft(const std::string& text);
// Next field read as an amount: decimal of its first byte, ".", decimal of its last byte.
float NextFieldNumber();
std::string ZeroPad(long value, int width);
int ColourFor(int colour, int mono_colour);
// Makes window-table entry number current, clipped to the screen, and confines the mouse to it.
void SelectWindow(int number);
// BASIC's STR$: decimal text with a leading blank for non-negative numbers.
std::string Str(long value);
// BASIC's VAL: the leading number of a text (blanks skipped), 0 when there is none.
double Val(const std::string& text);
bool HasSwitch(const std::string& sw);  // substring search in CommandLine
// sw as a switch of its own: followed by the next "/" ("/SE" is not found in "/SEQ/").
bool HasWholeSwitch(const std::string& sw);

}  // namespace frame
