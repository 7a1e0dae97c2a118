// The UTF-8 round trip of a CP437 file through a host editor: the byte conversion both ways,
// the locale test and the temporary copy the editor works on.
#include "platform/dos/edit_convert.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "formats/capitals.h"
#include "platform/cp437.h"
#include "platform/dos/command_line.h"
#include "platform/dos/commands.h"
#include "platform/dos/dos_program.h"
#include "platform/dos/files.h"
#include "platform/dos/state.h"

namespace dos {

namespace {

bool HasCrLf(const std::string& bytes) {
    return bytes.find("\r\n") != std::string::npos;
}

// An editor that wrote Unix line ends into a file that had DOS ones gets them put back.
std::string RestoreCrLf(const std::string& text) {
    if (text.find('\r') != std::string::npos) return text;
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

std::string EditTextToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (unsigned char b : text) cp437::AppendUtf8(out, b < 0x80 ? b : cp437::kUnicode[b]);
    return out;
}

bool EditTextFromUtf8(std::string_view utf8, std::string& text, EditRefusal& where) {
    text.clear();
    text.reserve(utf8.size());
    std::size_t i = 0;
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    int line = 1, column = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        bool ok = cp437::DecodeUtf8(utf8, i, c);
        ++column;
        int code = ok ? cp437::FromUnicode(c) : -1;
        if (code < 0) {
            where.line = line;
            where.column = column;
            where.code = ok ? c : 0;
            return false;
        }
        text += static_cast<char>(code);
        if (c == '\n') ++line, column = 0;
    }
    return true;
}

bool LocaleIsUtf8() {
    const char* value = nullptr;
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        value = std::getenv(name);
        if (value && *value) break;
        value = nullptr;
    }
    if (!value) return false;
    std::string v = formats::Upper(value);
    return v.find("UTF-8") != std::string::npos || v.find("UTF8") != std::string::npos;
}

namespace {

constexpr const char* kEditPrefix = "rigon-edit-";
// Beside the copy: the host path of the file it is a copy of, so that a copy left by a run
// that never came back from the editor can be told at the next start.
constexpr const char* kOriginFile = ".origin";

// The folder of the editor's copies: $TMPDIR when it holds no blank, else /tmp.
std::string EditTempBase() {
    const char* tmp = std::getenv("TMPDIR");
    return (tmp && *tmp && std::string(tmp).find(' ') == std::string::npos) ? tmp : "/tmp";
}

}  // namespace

std::vector<std::string> LeftEditCopies(const std::string& dos_path) {
    std::vector<std::string> copies;
    std::string host;
    if (Resolve(dos_path, host) != 0) return copies;
    const std::string base = EditTempBase();
    DIR* d = ::opendir(base.c_str());
    if (!d) return copies;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.rfind(kEditPrefix, 0) != 0) continue;
        const std::string dir = base + "/" + name;
        std::string origin;
        struct stat sb;
        if (::lstat(dir.c_str(), &sb) != 0 || !S_ISDIR(sb.st_mode) || sb.st_uid != ::getuid()) continue;
        if (HostRead(dir + "/" + kOriginFile, origin) != 0 || origin != host) continue;
        const std::string copy = dir + "/" + HostBaseName(host);
        if (::lstat(copy.c_str(), &sb) == 0 && S_ISREG(sb.st_mode)) copies.push_back(copy);
    }
    ::closedir(d);
    std::sort(copies.begin(), copies.end());
    return copies;
}

EditSession BeginEdit(const std::string& editor_command, const std::string& dos_path) {
    EditSession s;
    s.dos_path = dos_path;
    // The path is one argument whatever it holds: a program directory on the host may have
    // blanks in its name.
    s.command_line = editor_command + " " + Quoted(dos_path);
    CommandLine cl = ParseCommandLine(editor_command);
    if (!LocaleIsUtf8() || cl.words.empty()) return s;
    const std::string program = FindProgram(cl.words[0]);
    if (program.empty() || IsMzFile(program)) return s;

    std::string host, bytes;
    if (Resolve(dos_path, host) != 0) return s;
    if (HostRead(host, bytes) != 0) bytes.clear();  // a new file starts empty
    std::string pattern = EditTempBase() + "/" + kEditPrefix + "XXXXXX";
    if (!::mkdtemp(pattern.data())) return s;
    s.temp_dir = pattern;
    s.temp_host = pattern + "/" + HostBaseName(host);
    s.offered = EditTextToUtf8(bytes);
    s.crlf = HasCrLf(bytes);
    const std::string origin = s.temp_dir + "/" + kOriginFile;
    if (HostWritePlain(origin, host) != 0 || HostWritePlain(s.temp_host, s.offered) != 0) {
        std::remove(origin.c_str());
        ::rmdir(s.temp_dir.c_str());
        s.temp_host.clear();
        return s;
    }
    s.command_line = editor_command + " " + Quoted(s.temp_host);
    return s;
}

EditOutcome EndEdit(EditSession& s, EditRefusal& where, std::string& kept_copy) {
    kept_copy.clear();
    if (s.temp_host.empty()) return EditOutcome::kSaved;
    auto remove_copy = [&]() {
        std::remove(s.temp_host.c_str());
        std::remove((s.temp_dir + "/" + kOriginFile).c_str());
        ::rmdir(s.temp_dir.c_str());
        s.temp_host.clear();
    };
    std::string edited;
    if (HostRead(s.temp_host, edited) != 0 || edited == s.offered) {
        remove_copy();
        return EditOutcome::kUnchanged;
    }
    std::string text;
    if (!EditTextFromUtf8(edited, text, where)) {
        kept_copy = s.temp_host;
        return EditOutcome::kRefused;
    }
    if (s.crlf) text = RestoreCrLf(text);
    if (!WriteFile(s.dos_path, text)) {
        kept_copy = s.temp_host;  // the error is reported; the vendor's work stays in the copy
        return EditOutcome::kNotWritten;
    }
    remove_copy();
    return EditOutcome::kSaved;
}

}  // namespace dos
