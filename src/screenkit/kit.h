// The screen kit: the one door to the text screen, the keyboard, the mouse and the system
// queries. Rows and columns count from 1; an attribute is background * 16 + foreground with
// blinking off, so backgrounds 8-15 are bright. Texts are CP437 byte strings.
//
// The kit draws into a virtual screen of 80 columns by 25, 43 or 50 rows and hands it to a
// console backend (terminal, headless for tests, plain lines for scripts) to show; see
// platform/console/console.h. Keys are in DOS form: an ordinary key is its character, an
// extended key CHR$(0) + scan code (F1 = "\0\x3b"), Ctrl-Break is CHR$(0) + CHR$(0); their
// names are in screenkit/keys.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screenkit/keys.h"

namespace kit {

// ---- Start ---------------------------------------------------------------------------------
// First statement of every program: chooses the console (terminal when standard input and
// output are terminals, else plain) unless one is already installed (tests install headless),
// turns blinking off and clears the screen.
void KitInit();
void WindowStackInit();
// Gives the terminal back: called once when the program ends (normally or by exit token).
// KitAfterExit keeps rows 1..rows of the screen as it is at the call (0: none); KitShutdown
// writes them, in their colours, to the host terminal once it was restored, so the exit screen
// and the .END lines stay visible as they did on DOS.
void KitShutdown();
void KitAfterExit(int rows);
// Around a child process that uses the terminal (DOS shell, another program): hands the
// terminal over, and takes it back with the whole screen redrawn.
void SuspendForChild();
void ResumeAfterChild();

// ---- Screen --------------------------------------------------------------------------------
int GetScreenRows();  // rows of the virtual screen now (25, 43 or 50)
int GetVideoMode();   // BIOS video mode: 7 on a monochrome terminal, else 3
bool IsMono();        // no colours on the terminal (or NO_COLOR set)
bool IsCGA();         // terminal smaller than 43 rows: 25 rows only
bool IsEGA();         // at least 43 rows
bool IsVGA();         // at least 50 rows
// 25; above 25 gives 43 on EGA and 50 on VGA; never more rows than the terminal shows.
void SetScreenLines(int lines);

// ---- Output --------------------------------------------------------------------------------
void PrintAt(int row, int col, std::string_view text, int attr);
void PrintAtKeepAttr(int row, int col, std::string_view text);
void FillBox(int row, int col, int height, int width, unsigned char ch, int attr);
void SetAttrBox(int row, int col, int height, int width, int attr);  // recolours only
// attr 0 keeps the colours. Styles: 0 blank, 1 single, 2 double, 3 double upright (double
// verticals), 4 double across (double horizontals), 5 solid, 6 shaded, 7 underline,
// 8 light shade, 9 dark shade. shadow 0 none, 1 left, 2 right (one column, attribute 8);
// clear non-zero blanks the inside.
void DrawBox(int row, int col, int height, int width, int attr, int style, int shadow, int clear);
// The saved form is private to the kit; only ScreenRestore reads it.
std::string ScreenSave(int row, int col, int height, int width);
void ScreenRestore(int row, int col, const std::string& saved);
std::string ScreenReadText(int row, int col, int count);
int ScreenReadAttr(int row, int col);
int ColorAttr(int fore, int back);
std::string CenterText(std::string_view text);  // trimmed text centred in its own length
void Cls(int attr = 7);
void Locate(int row, int col);                    // cursor position for Print
void Print(std::string_view text, int attr);      // at the cursor, then advances; wraps rows
void PrintLine(std::string_view text, int attr);  // Print + new line (scrolls at the bottom)
int CursorRow();
int CursorCol();
void ShowCursor(bool visible);
void Bell();
void Sleep(int milliseconds);
void Refresh();  // sends the changed cells to the console; key waits refresh by themselves

// ---- Keys ----------------------------------------------------------------------------------
// Ending key of the last input or poll: ASCII code, or an extended key's scan code.
int GetLastKey();
// Replaces the keyboard buffer with the (ASCII, scan) byte pairs of keys (at most 15 pairs).
void KeyStuff(std::string_view keys);
// The keys in DOS form of (ASCII, scan) byte pairs: a pair with an ASCII code is that
// character, else CHR$(0) + the scan code ("\x1b\0" is Esc, "\0;" F1).
std::vector<std::string> KeysOfPairs(std::string_view pairs);
// Appends one key in DOS form ("\x1b", "\0;") to the keyboard buffer.
void KeyPush(std::string_view key);
// Next key in DOS form, or "" when none arrives within timeout_ms (0 = just look, < 0 = no
// limit) or when a mouse button was pressed first (see MouseLeftPressed, MouseRightPressed).
// Mouse clicks on registered mouse fields arrive here as the field's key.
std::string ReadKey(int timeout_ms);
void KeyFlush();
// Takes key out of the keyboard buffer when it has been pressed, without waiting: true when it
// was there. The other keys stay in the buffer in their order.
bool KeyTake(std::string_view key);

// The two quit keys, Alt-X ("\0-") and Ctrl-Break ("\0\0"), in FieldInput and LineEdit: a key
// for which live answers true ends the input like an exit key (the caller then ends the
// program); any other quit key does nothing there. Without a test both keys are live.
void SetQuitKeyTest(bool (*live)(const std::string& key));

// Why no more keys come: kGoesOn while they do; kEndOfInput when standard input ended (plain
// mode); kHangUp when the terminal has gone or sent a hang-up; kTerminate on a request to
// terminate. Each key read after the end is Ctrl-Break. Work loops may ask at any time.
enum class InputEnd { kGoesOn, kEndOfInput, kHangUp, kTerminate };
InputEnd InputEnded();

// Up to 25 more keys that end the next FieldInput (only the next one): (ASCII, scan) byte pairs
// as for KeyStuff, so "\0;" is F1 and "\x1b\0" Esc.
void FieldInputExitKeys(std::string_view keys);

// Pictures: one picture character per position, the field's width is the picture's length.
//   "x", "l"  any character from the blank up (CP437 32-255 except 127)
//   "L"       the same, small letters turned into capitals (ä Ä, ö Ö, ü Ü and the like too)
//   "#"       a digit or a blank            "@"  a one-digit switch or amount digit: the same
//   "?"       a yes/no letter: J, N or Y (small letters turned into capitals), or a blank
//   anything else is a literal that shows itself and that the cursor skips: "L:" a drive,
//   "\LLL" a directory with its leading backslash, "##.@@" an amount, "###" a colour code.
// A field's text includes its literals ("A:", "12.50"); on entry the text is laid over the
// picture (a literal missing from the text is put in), and it comes back padded with blanks to
// the field's width.
//
// Editing keys: Left/Right and Home/End (End: after the last non-blank character) move within
// the field; a typed character replaces the one under the cursor and moves on (overwrite mode,
// the start) or is inserted (Ins toggles), shifting the characters up to the next literal; Del
// removes the character under the cursor and Backspace the one before it, closing the gap up
// to the next literal. A character that the position refuses, or an insert into a full run,
// rings the bell. The units of an amount (the digits before its point) fill from the right: a
// digit typed at their first position starts them anew at the point, each further digit moves
// them one place left, and the point or full units go on to the decimals (5 in " 0.00" gives
// " 5.00", 1 2 . 5 gives "12.5 ").
//
// FieldInput edits all fields of a form: field i shows texts[i] at rows[i]/cols[i] (index 0
// unused, fields 1..count) in attr, the current field in current_attr. current gives the field
// to start in and receives the field last edited. Up and Shift-Tab move to the previous field,
// Down and Tab to the next (both wrap round; fields without input positions are skipped), a
// left click on a field moves there, to the clicked position. Enter, Esc, the live quit keys, the
// right mouse button (as Esc) and the FieldInputExitKeys end the input; a click on a registered mouse
// field ends it with that field's key when that key is one of them. The ending key is in
// GetLastKey (ASCII code, or scan code of an extended key: Enter 13, Esc 27, F1 59, Alt-X 45,
// Ctrl-Break 0);
// keycode receives the ending key in full DOS form. texts keep what was edited in every case.
void FieldInput(int count, int& current, const std::vector<int>& rows, const std::vector<int>& cols,
                const std::vector<std::string>& pictures, std::vector<std::string>& texts,
                std::string& keycode, int attr, int current_attr);
// Edits text in place over length positions of any character (picture "l"), with the editing
// keys above; ends on Enter, Esc or a live quit key (GetLastKey tells which). text receives the
// edited text, padded to length, either way: after Esc the caller puts back the old text.
void LineEdit(int row, int col, int length, std::string& text, int attr);

// ---- Mouse (inert without mouse reporting) --------------------------------------------------
void MouseHide();
void MouseRange(int top, int left, int bottom, int right);  // text cells, 1-based, inclusive
bool MouseLeftPressed();                                    // since the last query
bool MouseRightPressed();                                   // since the last query
void MouseTextPos(int& row, int& col);                      // position of the last click
void MouseFieldSetCount(int n);                             // 0 forgets all fields; n keeps the first n
int MouseFieldCount();
void MouseFieldAdd(int top, int left, int bottom, int right, int ascii, int scan);  // at most 50
bool MouseFieldPoll(int first);

// ---- System --------------------------------------------------------------------------------
std::string GetCurrentDir();    // "\" + path of the current directory of the current drive
std::string GetProgramDir();    // "C:\PATH\" with final backslash
std::string GetCurrentDrive();  // "C:"
void SetDrive(char letter);
long long GetDiskFree();  // bytes free on the current drive
int GetDosVersion();      // 622 for 6.22
int GetMemoryKB();
int GetCountryCode();  // 49 Germany
int GetPrinterCount();
int GetSerialCount();
std::string GetDayName();

}  // namespace kit
