// The host launcher script of an installed program. POSIX single quotes take every byte as it
// is; a quote itself is ended, escaped and reopened ('\'').
#include "platform/dos/launcher.h"

#include "platform/dos/commands.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"

namespace dos {

namespace {

std::string ShellQuote(const std::string& s) {
    std::string out = "'";
    for (char ch : s) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return out + "'";
}

}  // namespace

std::string LauncherScript(const std::string& program_dos_path, const std::string& options) {
    std::string line = "#!/bin/sh\nexec " + ShellQuote(HostPath(program_dos_path, false));
    std::size_t i = 0;
    while (i < options.size()) {
        std::size_t start = options.find_first_not_of(' ', i);
        if (start == std::string::npos) break;
        std::size_t end = options.find(' ', start);
        if (end == std::string::npos) end = options.size();
        line += " " + ShellQuote(options.substr(start, end - start));
        i = end;
    }
    return line + " \"$@\"\n";
}

bool WriteLauncher(const std::string& script_dos_path, const std::string& program_dos_path,
                   const std::string& options) {
    if (!WriteFile(script_dos_path, LauncherScript(program_dos_path, options))) return false;
    RunCommand("CHMOD 755 " + script_dos_path);
    return true;
}

}  // namespace dos
