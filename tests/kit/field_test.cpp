// The field editors on the headless console: pictures, editing keys, moving between fields,
// mouse clicks and the ending keys.
#include <gtest/gtest.h>

#include "platform/console/console.h"
#include "platform/cp437.h"
#include "platform/screen/screen.h"
#include "screenkit/kit.h"

namespace {

using kit::key::kDel;
using kit::key::kDown;
using kit::key::kEnd;
using kit::key::kF1;
using kit::key::kHome;
using kit::key::kIns;
using kit::key::kLeft;
using kit::key::kRight;
using kit::key::kShiftTab;
using kit::key::kUp;

// Edits one field with picture from text by the keys (each a DOS key), ended by Enter.
std::string EditOne(const std::string& picture, const std::string& text,
                    const std::vector<std::string>& keys) {
    // Every call starts on a fresh console. The keys must not contain one that ends the input,
    // since Enter is added behind them and is expected as the ending key.
    auto& h = console::InstallHeadless();
    for (const auto& k : keys) h.Key(k);
    h.Key("\r");
    int current = 1;
    // Fields count from 1, so slot 0 of each list is a filler. The text comes back laid over the
    // picture and filled with blanks to its width.
    std::vector<std::string> texts = {"", text};
    std::string keycode;
    // The first attribute is for fields at rest, the second for the one being edited.
    kit::FieldInput(1, current, {0, 5}, {0, 10}, {"", picture}, texts, keycode, 0x1F, 0x70);
    EXPECT_EQ(keycode, "\r");
    return texts[1];
}

struct Case {
    const char* name;
    std::string picture, text;
    std::vector<std::string> keys;
    std::string expected;
};

// In a picture x takes a character as it is, L turns letters into capitals, l keeps small ones, #
// and @ take digits, and ? takes J, N or Y. Other characters are literals that the cursor skips.
TEST(FieldInput, PicturesAndEditingKeys) {
    // An amount over "##.@@" with "12.50": "4" gives "42.50", the typed point drops the 2 and
    // moves the 4 to the right, and "7" overwrites the first decimal, which ends as " 4.70".
    // Inserting works within one run between literals: "12.5" has a free decimal, so a 7 before
    // the 5 gives "12.75", while "12.50" is full and stays.
    const Case cases[] = {
        {"overwrite from the start", "xxxxx", "abc", {"X", "Y"}, "XYc  "},
        {"L makes capitals", "LLLL", "", {"a", "\x84", "z", "1"}, "A\x8EZ1"},
        {"L: umlauts and accents with a capital, sharp s stays",
         "LLLL",
         "",
         {"\x81", "\x82", "\xe1", "\xa4"},
         "\x9a\x90\xe1\xa5"},
        {"l keeps small letters", "lll", "", {"a", "b"}, "ab "},
        {"# refuses letters", "###", "", {"1", "a", "2"}, "12 "},
        {"@ takes a digit", "@", "0", {"1"}, "1"},
        {"? takes J N Y", "?", "N", {"y"}, "Y"},
        {"? refuses other letters", "?", "N", {"q"}, "N"},
        {"drive skips the colon", "L:", "C:", {"a", "b"}, "B:"},
        {"literal missing from the text is put in", "L:", "D", {}, "D:"},
        {"directory keeps its backslash", "\\LLLL", "\\CAT", {kEnd, "x"}, "\\CATX"},
        {"amount skips the point", "##.@@", "12.50", {"3", "4", "7", "5"}, "34.75"},
        {"typed point right-aligns the units", "##.@@", "", {"3", ".", "5", "0"}, " 3.50"},
        {"typed point clears the units after the cursor", "##.@@", "12.50", {"4", ".", "7"}, " 4.70"},
        {"typed point first leaves no units", "##.@@", "12.50", {".", "2", "5"}, "  .25"},
        {"second point is refused", "##.@@", "", {"1", ".", ".", "5"}, " 1.5 "},
        {"amount laid over a text without point", "##.@@", "1250", {}, "12.50"},
        {"a digit starts the units anew at the point", "##.@@", " 0.00", {"5"}, " 5.00"},
        {"units fill from the right", "##@.@@", "", {"7", "5"}, " 75.  "},
        {"full units go on to the decimals", "##.@@", "", {"1", "2", "5"}, "12.5 "},
        {"insert shifts the run", "xxxxx", "abc", {kIns, "Z"}, "Zabc "},
        {"insert into a full run is refused", "xxx", "abc", {kIns, "Z"}, "abc"},
        {"insert stops at a literal", "##.@@", "12.5", {kRight, kRight, kIns, "7"}, "12.75"},
        {"insert into a full run after the point", "##.@@", "12.50", {kRight, kRight, kIns, "7"}, "12.50"},
        {"del closes the gap", "xxxxx", "abcde", {kRight, kDel}, "acde "},
        {"backspace removes the one before", "xxxxx", "abcde", {kRight, kRight, "\b"}, "acde "},
        {"backspace at the start does nothing", "xxx", "abc", {"\b"}, "abc"},
        {"home and end", "xxxxxx", "ab", {kEnd, "c", kHome, "Z"}, "Zbc   "},
        {"left and right", "xxxx", "abcd", {kRight, kRight, kLeft, "Q"}, "aQcd"},
        {"long text is cut to the width", "xx", "abcd", {}, "ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(EditOne(c.picture, c.text, c.keys), c.expected) << c.name;
}

TEST(FieldInput, RefusedCharacterRingsTheBell) {
    auto& h = console::InstallHeadless();
    // Keys takes each character as a key of its own; special keys go in whole, one by one, through
    // Key.
    h.Keys("a\r");
    int current = 1;
    std::vector<std::string> texts = {"", " 1"};
    std::string keycode;
    kit::FieldInput(1, current, {0, 3}, {0, 3}, {"", "##"}, texts, keycode, 7, 0x70);
    EXPECT_EQ(h.bells(), 1);
    EXPECT_EQ(texts[1], " 1");
}

// Three fields on rows 2 to 4, all from column 10. The texts and the current field stay in the
// form after Run, so a second Run goes on where the first one ended.
struct Form {
    std::vector<int> rows = {0, 2, 3, 4};
    std::vector<int> cols = {0, 10, 10, 10};
    std::vector<std::string> pictures = {"", "xxx", "###", "L:"};
    std::vector<std::string> texts = {"", "abc", "123", "C:"};
    std::string keycode;
    int current = 1;
    void Run() { kit::FieldInput(3, current, rows, cols, pictures, texts, keycode, 0x1F, 0x70); }
};

TEST(FieldInput, MovesBetweenFieldsAndWraps) {
    auto& h = console::InstallHeadless();
    // Down leads to field 2, where "9" makes "923"; Tab leads to field 3, where "d" becomes "D". A
    // field is entered at its first position, so the later "7" overwrites the "Q".
    for (const auto& k : {kDown, std::string("9"), std::string("\t"), std::string("d"), kDown,
                          std::string("Q"), kUp, kUp, kShiftTab, std::string("7")})
        h.Key(k);
    h.Key("\r");
    Form f;
    f.Run();
    // Down from field 3 wraps to 1 ("Q"); Up, Up, Shift-Tab go 1 -> 3 -> 2 -> 1, where "7" lands.
    EXPECT_EQ(f.texts[1], "7bc");
    EXPECT_EQ(f.texts[2], "923");
    EXPECT_EQ(f.texts[3], "D:");
    EXPECT_EQ(f.current, 1);
    EXPECT_EQ(kit::GetLastKey(), 13);
}

TEST(FieldInput, ShowsFieldsAndCurrentFieldColours) {
    auto& h = console::InstallHeadless();
    h.Key(kDown);
    h.Key(kDown);
    h.Key("\x1b");
    Form f;
    f.Run();
    EXPECT_EQ(kit::ScreenReadText(2, 10, 3), "abc");
    EXPECT_EQ(kit::ScreenReadText(4, 10, 2), "C:");
    EXPECT_EQ(kit::ScreenReadAttr(2, 10), 0x1F);
    EXPECT_EQ(kit::ScreenReadAttr(4, 11), 0x1F);  // back in attr once the input ended
    // Two steps down from field 1 end in field 3, and Escape reports the field it was pressed in.
    EXPECT_EQ(f.current, 3);
    EXPECT_EQ(f.keycode, "\x1b");
    EXPECT_EQ(kit::GetLastKey(), 27);
}

TEST(FieldInput, ExitKeysEndOnlyTheNextInput) {
    auto& h = console::InstallHeadless();
    // Escape is given as two bytes with an explicit length, because a plain literal would end at
    // the zero byte.
    kit::FieldInputExitKeys(kF1 + std::string("\x1b\0", 2));
    h.Key(kDown);
    h.Key(kF1);
    Form f;
    f.Run();
    EXPECT_EQ(f.keycode, kF1);
    // F1 has no character, so its scan code 59 is reported, where Enter and Escape give 13 and 27.
    EXPECT_EQ(kit::GetLastKey(), 59);
    EXPECT_EQ(f.current, 2);
    // The next input ignores F1 and goes on to Enter.
    h.Key(kF1);
    h.Key("\r");
    f.Run();
    EXPECT_EQ(f.keycode, "\r");
}

TEST(FieldInput, ClickMovesToFieldAndPosition) {
    auto& h = console::InstallHeadless();
    // Row 3 is field 2, and column 12 is the third of its cells from column 10. The "5" therefore
    // replaces the 3 of "123".
    h.Click(3, 12);
    h.Keys("5\r");
    Form f;
    f.Run();
    EXPECT_EQ(f.texts[2], "125");
    EXPECT_EQ(f.current, 2);
}

TEST(FieldInput, ClickOnAFieldOverAZoneOfTheScreenUnderTheForm) {
    // A form in a box over a page whose text rows are one zone: the click is the form's.
    auto& h = console::InstallHeadless();
    // The zone lies under the fields as well as under the second click at (10, 40). A click on a
    // field must go to the field first, or "5" would land in field 1.
    kit::MouseFieldAdd(2, 1, 24, 80, 0, 200);
    h.Click(3, 12);
    h.Keys("5");
    h.Click(10, 40);  // beside the form: the page's zone, which ends nothing
    h.Keys("\r");
    Form f;
    f.Run();
    EXPECT_EQ(f.texts[2], "125");
    EXPECT_EQ(f.current, 2);
    EXPECT_EQ(f.keycode, "\r");
}

TEST(FieldInput, RightButtonActsAsEscape) {
    auto& h = console::InstallHeadless();
    h.Keys("Z");
    // Button 2 is the right one. The place does not matter: no field lies at (20, 20).
    h.Click(20, 20, 2);
    Form f;
    f.Run();
    EXPECT_EQ(f.keycode, "\x1b");
    // What was typed before the input was left stays in the text; Escape does not bring back the
    // old one.
    EXPECT_EQ(f.texts[1], "Zbc");
}

TEST(FieldInput, EndOfScriptedKeysEndsAsCtrlBreak) {
    console::InstallHeadless();
    Form f;
    // With no keys queued the input must still end, since it would otherwise wait for a key that
    // cannot come. Two zero bytes and a last key of 0 stand for Ctrl-Break.
    f.Run();
    EXPECT_EQ(f.keycode, std::string(2, '\0'));
    EXPECT_EQ(kit::GetLastKey(), 0);
}

TEST(LineEdit, EditsInPlaceAndEndsOnEscape) {
    auto& h = console::InstallHeadless();
    // End puts the cursor behind "alt", so the typed text is added and overwrites nothing.
    h.Key(kEnd);
    h.Keys(" neu");
    h.Key(kDown);  // no other fields: ignored
    h.Key("\x1b");
    std::string text = "alt";
    kit::LineEdit(5, 3, 10, text, 0x1B);
    // Seven characters are filled with blanks to the width of 10, and the edited text is kept
    // although Escape ended the input.
    EXPECT_EQ(text, "alt neu   ");
    EXPECT_EQ(kit::GetLastKey(), 27);
    EXPECT_EQ(kit::ScreenReadText(5, 3, 10), "alt neu   ");
    EXPECT_EQ(kit::ScreenReadAttr(5, 3), 0x1B);
}

}  // namespace
