// The command processor stand-in: DIR, COPY, XCOPY, LABEL, DEL, REN, TYPE, CD, MD, RD, ECHO and
// drive changes run in-process with their output redirected as asked; anything else is handed
// to process.cpp as a child process. In-process commands report their failures as messages in
// their output, as the DOS commands do, never through the error sink. Only a redirection target
// that cannot be written is reported there: that is the command processor's own failure, and a
// caller must not take an old or missing file for the command's output.
#include "platform/dos/commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include "formats/capitals.h"
#include "platform/dos/builtins.h"
#include "platform/dos/command_line.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "platform/dos/printer.h"
#include "platform/dos/process.h"
#include "platform/dos/screen_output.h"
#include "platform/dos/state.h"

namespace dos {
namespace {

ScreenOutput g_screen_output = nullptr;  // SetScreenOutput

// Writes the output of an in-process command to its redirection target. Output that is not
// redirected lands on the program's screen while the kit runs it, as the DOS commands wrote
// into the text screen; with the terminal handed over it goes to stdout. False when the output
// could not be written to its file or printer (the error went to the sink).
bool Deliver(const CommandLine& cl, const std::string& out, bool interactive) {
    if ((cl.out.empty() || formats::Upper(cl.out) == "CON") && !interactive && g_screen_output &&
        g_screen_output(out))
        return true;
    if (cl.out.empty() || formats::Upper(cl.out) == "CON") {
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fflush(stdout);
        return true;
    }
    if (IsNulDevice(cl.out)) return true;
    std::string u = formats::Upper(cl.out);
    if (u == "PRN" || u == "LPT1" || u == "LPT2" || u == "LPT3" || u == "LPT1:" || u == "LPT2:" ||
        u == "LPT3:") {
        int port = u == "PRN" ? 1 : u[3] - '0';
        if (!PrinterOpen(port)) return false;
        if (PrinterWrite(out)) return PrinterClose();
        PrinterCancel();  // the error is reported: the command is not waited for
        return false;
    }
    return cl.append ? AppendFile(cl.out, out) : WriteCommandOutput(cl.out, out);
}

using Builtin = int (*)(const Args&, std::string&);
struct BuiltinName {
    const char* name;
    Builtin fn;
};
const BuiltinName kBuiltins[] = {
    {"DIR", Dir},   {"COPY", Copy}, {"XCOPY", Xcopy}, {"LABEL", Label}, {"DEL", Del},
    {"ERASE", Del}, {"REN", Ren},   {"RENAME", Ren},  {"TYPE", Type},   {"CD", Cd},
    {"CHDIR", Cd},  {"MD", Md},     {"MKDIR", Md},    {"RD", Rd},       {"RMDIR", Rd},
};

Builtin FindBuiltin(const std::string& word, std::string& rest) {
    std::string u = formats::Upper(word);
    std::size_t cut = u.find_first_of("\\/.");
    std::string head = u.substr(0, cut);
    for (const auto& b : kBuiltins)
        if (head == b.name) {
            rest = cut == std::string::npos ? "" : word.substr(cut);
            return b.fn;
        }
    return nullptr;
}

}  // namespace

int Execute(const std::string& line, bool interactive) {
    CommandLine cl = ParseCommandLine(line);
    if (cl.words.empty()) {
        if (!interactive) return 0;
        CommandLine shell;
        shell.words.push_back(ShellPath());
        return RunExternal(shell, false);
    }
    std::string first = cl.words[0];
    auto& st = State();
    // "A:" alone changes the drive.
    if (first.size() == 2 && first[1] == ':' && std::isalpha(static_cast<unsigned char>(first[0])) &&
        cl.words.size() == 1) {
        ++st.quiet;
        bool ok = SetDrive(first[0]);
        --st.quiet;
        if (!ok) Deliver(cl, std::string(" Invalid drive") + kEol, interactive);
        return ok ? 0 : 1;
    }
    std::string u = formats::Upper(first);
    if (u == "ECHO" || u.rfind("ECHO.", 0) == 0) {
        std::string text;
        for (std::size_t i = 1; i < cl.words.size(); ++i) text += (i > 1 ? " " : "") + cl.words[i];
        if (u == "ECHO" && cl.words.size() == 1) text = "ECHO is on";
        Deliver(cl, text + kEol, interactive);
        return 0;
    }
    std::string rest;
    if (Builtin fn = FindBuiltin(first, rest)) {
        std::vector<std::string> words = cl.words;
        if (!rest.empty()) words.insert(words.begin() + 1, rest);
        Args a = SplitArgs(words, 1);
        std::string out;
        ++st.quiet;
        st.quiet_error = 0;
        // DOS creates the redirection file before the command runs.
        if (!cl.out.empty() && !cl.append && !IsNulDevice(cl.out) && u.rfind("DIR", 0) == 0)
            CreateEmpty(cl.out);
        int status = fn(a, out);
        --st.quiet;
        return Deliver(cl, out, interactive) ? status : -1;
    }
    return RunExternal(cl, false);
}

int RunCommand(const std::string& command_line) {
    return Execute(command_line, false);
}

int LastCommandError() {
    return State().quiet_error;
}

int RunChild(const std::string& command_line) {
    return Execute(command_line, true);
}

void SetScreenOutput(ScreenOutput output) {
    g_screen_output = output;
}

}  // namespace dos
