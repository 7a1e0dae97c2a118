// The frame state and the small helpers every part of the programs uses: the field reader,
// trimming, BASIC's number texts and the window selector.
#include "frame/state.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "frame/boxes.h"
#include "frame/inputmask.h"
#include "frame/popup.h"
#include "frame/print.h"
#include "frame/reader.h"
#include "frame/textfile.h"
#include "screenkit/kit.h"

namespace frame {

namespace {
// Holds the one frame state of the process, which F() hands out by reference, and the helpers that
// work on it. NextField consumes FieldBuffer from the front, so the order of the calls decides
// which field a caller gets. SelectWindow derives Current from the window table, and the switch
// tests search CommandLine as start-up prepared it.
FrameState g_frame;
}

FrameState& F() {
    return g_frame;
}

void ResetFrame() {
    // Assigned in place, so references got from F() earlier stay valid and see the fresh values;
    // the program hooks become null again.
    g_frame = FrameState{};
    Boxes() = BoxState{};
    Loader() = LoaderCounters{};
    ResetMask();
    ResetMenu();
    ResetReader();
    ResetPrinter();
}

bool RunsFromFloppy() {
    const std::string& dir = g_frame.ProgramDir;
    if (dir.empty()) return false;
    const char d = static_cast<char>(std::toupper(static_cast<unsigned char>(dir[0])));
    return d == 'A' || d == 'B';
}

std::string NextField() {
    auto& f = g_frame;
    // An empty separator would be found at 0 and removed with length 0, so the buffer would never
    // shrink; the whole rest is taken instead.
    std::size_t at = f.FieldSeparator.empty() ? std::string::npos : f.FieldBuffer.find(f.FieldSeparator);
    std::string field;
    if (at == std::string::npos) {
        field = f.FieldBuffer;
        f.FieldBuffer.clear();
    } else {
        field = f.FieldBuffer.substr(0, at);
        f.FieldBuffer.erase(0, at + f.FieldSeparator.size());
    }
    return field;
}

std::string TrimLeft(const std::string& text) {
    std::size_t b = text.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : text.substr(b);
}

std::string TrimRight(const std::string& text) {
    std::size_t e = text.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : text.substr(0, e + 1);
}

std::string TrimBoth(const std::string& text) {
    return TrimLeft(TrimRight(text));
}

float NextFieldNumber() {
    std::string field = NextField();
    if (field.empty()) return 0.0f;
    // Bytes 12 and 5 give "12.5"; a field of one byte supplies both parts, so 7 gives "7.7".
    std::string text = std::to_string(static_cast<unsigned char>(field.front())) + "." +
                       std::to_string(static_cast<unsigned char>(field.back()));
    return std::strtof(text.c_str(), nullptr);
}

std::string ZeroPad(long value, int width) {
    if (width <= 0) return "";
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    // Keeps the last width digits, without a sign: 7 at width 3 gives "007", 1234 at width 2 gives
    // "34".
    return digits.substr(digits.size() - width);
}

int ColourFor(int colour, int mono_colour) {
    return g_frame.MonoDisplay == 1 ? mono_colour : colour;
}

void SelectWindow(int number) {
    auto& f = g_frame;
    // A number outside the table leaves the current window and the mouse range as they were.
    if (number < 0 || number >= static_cast<int>(f.Windows.size())) return;
    WindowRect w = f.Windows[number];
    w.top = std::max(w.top, 1);
    w.left = std::max(w.left, 1);
    // Window 0 starts as 0, 0, 27, 82 on 25 rows: top and left become 1, then height is cut to 25
    // and width to 80. Only the copy is clipped, not the table entry.
    if (w.top + w.height - 1 > f.ScreenRows) w.height = f.ScreenRows - w.top + 1;
    if (w.left + w.width - 1 > 80) w.width = 80 - w.left + 1;
    f.Current = w;
    kit::MouseRange(w.top, w.left, w.top + w.height - 1, w.left + w.width - 1);
}

std::string Str(long value) {
    // LanguageFor relies on the leading blank to match a country code at its start.
    return (value >= 0 ? " " : "") + std::to_string(value);
}

double Val(const std::string& text) {
    // BASIC ignores blanks, tabs and line feeds anywhere in the number.
    std::string t;
    for (char ch : text)
        if (ch != ' ' && ch != '\t' && ch != '\n') t += ch;
    std::size_t i = 0;
    std::string num;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) num += t[i++];
    bool digits = false;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) num += t[i++], digits = true;
    if (i < t.size() && t[i] == '.') {
        num += t[i++];
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) num += t[i++], digits = true;
    }
    if (!digits) return 0.0;
    // The exponent may be marked D as well as E and is written as "e" for strtod: "1.5D2" gives
    // 150. It counts only with digits after it, so "12E" is 12.
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        std::string exp = "e";
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) exp += t[j++];
        bool exp_digits = false;
        while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j])))
            exp += t[j++], exp_digits = true;
        if (exp_digits) num += exp;
    }
    return std::strtod(num.c_str(), nullptr);
}

bool HasSwitch(const std::string& sw) {
    return g_frame.CommandLine.find(sw) != std::string::npos;
}

bool HasWholeSwitch(const std::string& sw) {
    // The last switch is found too, as CommandLineFrom ends the line with "/".
    return g_frame.CommandLine.find(sw + "/") != std::string::npos;
}

}  // namespace frame
