// The kit's field editors: FieldInput edits the fields of a form in place, LineEdit one line.
// A field is a picture (one character per position) and a value of the same width; literal
// positions of the picture show themselves and the cursor skips them. The picture characters
// are described in kit.h.
#include <algorithm>
#include <string>
#include <vector>

#include "formats/capitals.h"
#include "platform/kit_state.h"
#include "platform/screen/screen.h"
#include "screenkit/kit.h"

namespace kit {

namespace {

bool IsPictureChar(char p) {
    return p == 'x' || p == 'l' || p == 'L' || p == '#' || p == '@' || p == '?';
}

// The character a picture position takes for a typed character, or -1 when it refuses it.
int Admit(char picture, unsigned char c) {
    bool printable = c >= 32 && c != 127;
    switch (picture) {
        case 'x':
        case 'l':
            return printable ? c : -1;
        case 'L':
            return printable ? formats::Capital(c) : -1;
        case '#':
        case '@':
            return (c >= '0' && c <= '9') || c == ' ' ? c : -1;
        case '?': {
            unsigned char u = formats::Capital(c);
            return u == 'J' || u == 'N' || u == 'Y' || u == ' ' ? u : -1;
        }
        default:
            return -1;
    }
}

// One field being edited.
struct Field {
    std::string picture;
    std::string value;          // picture.size() characters, literals at their positions
    std::vector<int> editable;  // indices of the input positions, ascending
    bool units_entry = false;   // the units of an amount are being typed in from the right

    bool Editable() const { return !editable.empty(); }
    int Width() const { return static_cast<int>(picture.size()); }
};

// Lays the text over the picture: literal positions show the literal (a text character equal to
// it is taken as that literal, so "A:" and "A" both give "A:" for "L:"), the other positions take
// the text's characters in turn; the rest is blank.
Field MakeField(const std::string& picture, const std::string& text) {
    Field f;
    f.picture = picture;
    f.value.assign(picture.size(), ' ');
    std::size_t t = 0;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        if (!IsPictureChar(picture[i])) {
            f.value[i] = picture[i];
            if (t < text.size() && text[t] == picture[i]) ++t;
        } else {
            f.editable.push_back(static_cast<int>(i));
            if (t < text.size()) f.value[i] = text[t++];
        }
    }
    return f;
}

// Position in f.editable of the cursor index (or of the nearest input position after it).
int Slot(const Field& f, int pos) {
    auto it = std::lower_bound(f.editable.begin(), f.editable.end(), pos);
    if (it == f.editable.end()) return static_cast<int>(f.editable.size()) - 1;
    return static_cast<int>(it - f.editable.begin());
}

// The run of adjacent input positions holding pos: [first, last] picture indices.
void Segment(const Field& f, int pos, int& first, int& last) {
    first = last = pos;
    while (first > 0 && IsPictureChar(f.picture[first - 1])) --first;
    while (last + 1 < f.Width() && IsPictureChar(f.picture[last + 1])) ++last;
}

int NextPos(const Field& f, int pos) {
    int s = Slot(f, pos);
    return s + 1 < static_cast<int>(f.editable.size()) ? f.editable[s + 1] : pos;
}

int PrevPos(const Field& f, int pos) {
    int s = Slot(f, pos);
    return s > 0 ? f.editable[s - 1] : pos;
}

// Position after the last non-blank input character, at most the last input position.
int EndPos(const Field& f) {
    for (int s = static_cast<int>(f.editable.size()) - 1; s >= 0; --s)
        if (f.value[f.editable[s]] != ' ')
            return s + 1 < static_cast<int>(f.editable.size()) ? f.editable[s + 1] : f.editable[s];
    return f.editable.front();
}

// Removes the character at pos; the rest of its segment moves left and a blank fills the end.
void DeleteAt(Field& f, int pos) {
    int first, last;
    Segment(f, pos, first, last);
    for (int i = pos; i < last; ++i) f.value[i] = f.value[i + 1];
    f.value[last] = ' ';
}

// Types c at pos; false when the position refuses it or a full segment has no room to insert.
bool TypeAt(Field& f, int& pos, unsigned char c, bool insert) {
    int a = Admit(f.picture[pos], c);
    if (a < 0) return false;
    if (insert) {
        int first, last;
        Segment(f, pos, first, last);
        if (f.value[last] != ' ') return false;
        for (int i = last; i > pos; --i)
            if (Admit(f.picture[i], static_cast<unsigned char>(f.value[i - 1])) < 0) return false;
        for (int i = last; i > pos; --i) f.value[i] = f.value[i - 1];
    }
    f.value[pos] = static_cast<char>(a);
    pos = NextPos(f, pos);
    return true;
}

// Typing a literal of the picture (the point of an amount) before it ends the input part in
// front of it: a digit run is right-aligned there and the cursor goes past the literal, so that
// "3.50" typed into "##.@@" gives " 3.50". False when no such literal follows the cursor.
bool JumpPastLiteral(Field& f, int& pos, unsigned char c) {
    int literal = pos + 1;
    while (literal < f.Width() &&
           (IsPictureChar(f.picture[literal]) || f.picture[literal] != static_cast<char>(c)))
        ++literal;
    if (literal >= f.Width()) return false;
    int first, last;
    Segment(f, literal - 1, first, last);
    if (IsPictureChar(f.picture[literal - 1]) && pos >= first) {
        for (int i = pos; i <= last; ++i) f.value[i] = ' ';
        bool digits = true;
        for (int i = first; i <= last; ++i) digits = digits && (f.picture[i] == '#' || f.picture[i] == '@');
        if (digits) {
            std::string run = f.value.substr(first, last - first + 1);
            std::erase(run, ' ');
            run.insert(0, (last - first + 1) - run.size(), ' ');
            f.value.replace(first, run.size(), run);
        }
    }
    const int next = Slot(f, literal);
    if (next < static_cast<int>(f.editable.size()) && f.editable[next] > literal) pos = f.editable[next];
    return true;
}

// The units of an amount: the digit positions right before its point. first and last receive the
// run around pos; false when pos is not in such a run.
bool UnitsRun(const Field& f, int pos, int& first, int& last) {
    if (f.picture[pos] != '#' && f.picture[pos] != '@') return false;
    Segment(f, pos, first, last);
    if (last + 1 >= f.Width() || f.picture[last + 1] != '.') return false;
    for (int i = first; i <= last; ++i)
        if (f.picture[i] != '#' && f.picture[i] != '@') return false;
    return true;
}

// Typing the units of an amount as on an adding machine: a digit at the first position starts
// the units anew at the point (" 5" in "##.@@", whatever the field showed), each further digit
// moves them one place left, and once the units are full or the point is typed the cursor goes
// on to the decimals. False when c is not taken this way.
bool TypeUnits(Field& f, int& pos, unsigned char c) {
    int first = 0, last = 0;
    const bool in_units = UnitsRun(f, pos, first, last);
    if (c == '.' && f.units_entry && in_units) {
        f.units_entry = false;
        pos = NextPos(f, last);
        return true;
    }
    if (!in_units || c < '0' || c > '9') return false;
    if (f.units_entry && pos == last && f.value[first] == ' ') {
        f.value.erase(first, 1);
        f.value.insert(last, 1, static_cast<char>(c));
    } else if (pos == first) {
        for (int i = first; i < last; ++i) f.value[i] = ' ';
        f.value[last] = static_cast<char>(c);
    } else {
        return false;
    }
    f.units_entry = f.value[first] == ' ';
    pos = f.units_entry ? last : NextPos(f, last);
    return true;
}

// Draws a field in attr; blanks of free-text fields show as blanks.
void DrawField(int row, int col, const Field& f, int attr) {
    PrintAt(row, col, f.value, attr);
}

struct Form {
    std::vector<Field> fields;  // index 0 unused
    std::vector<int> rows, cols;
};

// The field hit by a click, 0 when none.
int FieldAt(const Form& form, int row, int col, int& pos) {
    for (std::size_t i = 1; i < form.fields.size(); ++i) {
        const Field& f = form.fields[i];
        if (!f.Editable() || row != form.rows[i]) continue;
        if (col >= form.cols[i] && col < form.cols[i] + f.Width()) {
            pos = f.editable[Slot(f, col - form.cols[i])];
            return static_cast<int>(i);
        }
    }
    return 0;
}

// Next field in direction step (+1/-1) that has input positions; cur when none.
int Neighbour(const Form& form, int cur, int step) {
    int n = static_cast<int>(form.fields.size()) - 1;
    int i = cur;
    for (int k = 0; k < n; ++k) {
        i += step;
        if (i > n) i = 1;
        if (i < 1) i = n;
        if (form.fields[i].Editable()) return i;
    }
    return cur;
}

// Runs the editor over the form until an ending key; returns that key. current is in and out.
std::string Edit(Form& form, int& current, int attr, int current_attr, bool move_between_fields,
                 const std::vector<std::string>& exit_keys) {
    auto& st = State();
    auto& scr = screen::Current();
    bool cursor_was = scr.cursor_visible;
    int n = static_cast<int>(form.fields.size()) - 1;
    for (int i = 1; i <= n; ++i) DrawField(form.rows[i], form.cols[i], form.fields[i], attr);
    if (n < 1) {
        current = 0;
    } else {
        current = std::clamp(current, 1, n);
        if (!form.fields[current].Editable()) current = Neighbour(form, current, 1);
    }
    bool insert = false;
    int pos = current >= 1 && form.fields[current].Editable() ? form.fields[current].editable.front() : 0;
    int seen_clicks = st.clicks;
    st.right_pressed = false;
    st.form_fields.clear();
    for (int i = 1; i <= n; ++i)
        if (form.fields[i].Editable())
            st.form_fields.push_back(
                {form.rows[i], form.cols[i], form.rows[i], form.cols[i] + form.fields[i].Width() - 1, 0, 0});
    std::string key;
    ShowCursor(true);
    for (;;) {
        bool editable = current >= 1 && form.fields[current].Editable();
        if (editable) {
            DrawField(form.rows[current], form.cols[current], form.fields[current], current_attr);
            Locate(form.rows[current], form.cols[current] + pos);
        }
        if (st.keys.empty() && st.clicks == seen_clicks) Pump(-1);
        if (st.right_pressed && st.keys.empty()) {  // the right button acts as Escape
            st.right_pressed = false;
            key = key::kEsc;
            break;
        }
        if (st.keys.empty()) {
            if (st.clicks == seen_clicks) continue;
            seen_clicks = st.clicks;
            int p = 0;
            int hit = FieldAt(form, st.click_row, st.click_col, p);
            if (hit == 0) continue;
            if (editable) DrawField(form.rows[current], form.cols[current], form.fields[current], attr);
            if (editable) form.fields[current].units_entry = false;
            current = hit;
            pos = p;
            continue;
        }
        key = ReadKey(0);
        if (key == key::kAltX || key == key::kCtrlBreak) {
            if (!st.quit_key_live || st.quit_key_live(key)) break;
            continue;  // switched off: the key does nothing here
        }
        if (key == key::kReturn || key == key::kEsc ||
            std::find(exit_keys.begin(), exit_keys.end(), key) != exit_keys.end())
            break;
        int target = 0;
        if (move_between_fields && (key == key::kUp || key == key::kShiftTab))
            target = Neighbour(form, current, -1);
        else if (move_between_fields && (key == key::kDown || key == key::kTab))
            target = Neighbour(form, current, 1);
        if (target != 0) {
            if (editable) DrawField(form.rows[current], form.cols[current], form.fields[current], attr);
            if (editable) form.fields[current].units_entry = false;
            current = target;
            pos = form.fields[current].editable.front();
            continue;
        }
        if (!editable) continue;
        Field& f = form.fields[current];
        const bool typed = key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 && key[0] != 127;
        if (!typed) f.units_entry = false;
        if (typed) {
            const auto c = static_cast<unsigned char>(key[0]);
            if (TypeUnits(f, pos, c)) continue;
            f.units_entry = false;
            if (!TypeAt(f, pos, c, insert) && !JumpPastLiteral(f, pos, c)) Bell();
        } else if (key == key::kBackspace) {
            int prev = PrevPos(f, pos);
            if (prev == pos) {
                Bell();
            } else {
                pos = prev;
                DeleteAt(f, pos);
            }
        } else if (key == key::kDel) {
            DeleteAt(f, pos);
        } else if (key == key::kIns) {
            insert = !insert;
        } else if (key == key::kLeft) {
            pos = PrevPos(f, pos);
        } else if (key == key::kRight) {
            pos = NextPos(f, pos);
        } else if (key == key::kHome) {
            pos = f.editable.front();
        } else if (key == key::kEnd) {
            pos = EndPos(f);
        }
    }
    st.form_fields.clear();
    if (current >= 1) DrawField(form.rows[current], form.cols[current], form.fields[current], attr);
    ShowCursor(cursor_was);
    return key;
}

}  // namespace

void FieldInput(int count, int& current, const std::vector<int>& rows, const std::vector<int>& cols,
                const std::vector<std::string>& pictures, std::vector<std::string>& texts,
                std::string& keycode, int attr, int current_attr) {
    auto& st = State();
    const std::vector<std::string> exit_keys = KeysOfPairs(st.exit_keys);
    st.exit_keys.clear();  // the exit keys count for this one input
    int n = count;
    n = std::min<int>(n, static_cast<int>(rows.size()) - 1);
    n = std::min<int>(n, static_cast<int>(cols.size()) - 1);
    n = std::min<int>(n, static_cast<int>(pictures.size()) - 1);
    n = std::max(n, 0);
    if (texts.size() < static_cast<std::size_t>(n) + 1) texts.resize(n + 1);
    Form form;
    form.fields.resize(n + 1);
    form.rows.assign(rows.begin(), rows.begin() + n + 1);
    form.cols.assign(cols.begin(), cols.begin() + n + 1);
    for (int i = 1; i <= n; ++i) form.fields[i] = MakeField(pictures[i], texts[i]);
    keycode = Edit(form, current, attr & 0xFF, current_attr & 0xFF, true, exit_keys);
    for (int i = 1; i <= n; ++i) texts[i] = form.fields[i].value;
}

void LineEdit(int row, int col, int length, std::string& text, int attr) {
    Form form;
    form.fields.resize(2);
    form.rows = {0, row};
    form.cols = {0, col};
    form.fields[1] = MakeField(std::string(std::max(length, 0), 'l'), text);
    int current = 1;
    Edit(form, current, attr & 0xFF, attr & 0xFF, false, {});
    text = form.fields[1].value;
}

}  // namespace kit
