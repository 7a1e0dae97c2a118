// Files the vendor edits with a host editor are CP437. A terminal editor under a UTF-8 locale
// gets a UTF-8 copy of the file and the result is converted back; the conversion keeps every
// byte below 128 as itself (CR LF, control bytes, DEL), so an unedited file comes back
// byte-identical, and refuses characters that CP437 cannot hold, leaving the file unchanged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dos {

// Bytes 0-127 stay as they are, bytes 128-255 become their UTF-8 characters.
std::string EditTextToUtf8(std::string_view cp437);

// Where the edited text cannot go back to CP437: 1-based line and column (in characters) of
// the first offending character, its code point (0 for a malformed UTF-8 sequence).
struct EditRefusal {
    int line = 0;
    int column = 0;
    char32_t code = 0;
};
// The reverse of EditTextToUtf8. Also takes the PC glyphs of codes 1-31 and 127 (☺ ... ⌂) as
// those codes and drops a leading byte-order mark. False and *where set when refused.
bool EditTextFromUtf8(std::string_view utf8, std::string& cp437, EditRefusal& where);

// The locale's character set is UTF-8 (LC_ALL, else LC_CTYPE, else LANG).
bool LocaleIsUtf8();

// One editor run on one file. BeginEdit decides whether the file is offered converted: the
// locale is UTF-8 and the editor is a host program (a DOS editor reads CP437 itself).
struct EditSession {
    std::string command_line;  // the editor command with the file (or its UTF-8 copy)
    std::string dos_path;
    std::string temp_host;  // the UTF-8 copy, "" when the file itself is edited
    std::string temp_dir;
    std::string offered;  // the UTF-8 text as written to the copy
    bool crlf = false;    // the file's lines end in CR LF
};
EditSession BeginEdit(const std::string& editor_command, const std::string& dos_path);

enum class EditOutcome { kUnchanged, kSaved, kRefused, kNotWritten };
// Converts the copy back into the file (only when it changed) and removes the copy. Refused
// (a character CP437 lacks) or not written (the write failed and was reported): the file is as
// it was and the copy is kept for the vendor (its host path in kept_copy).
EditOutcome EndEdit(EditSession& session, EditRefusal& where, std::string& kept_copy);

// Host paths of the edited copies of the file dos_path that earlier runs left in the temporary
// folder (a run that never came back from the editor, or a copy kept after a refusal): they
// hold the vendor's work and are only named, never removed.
std::vector<std::string> LeftEditCopies(const std::string& dos_path);

}  // namespace dos
