// Child processes for the command processor stand-in: finding the program of a command word
// (current DOS directory, then PATH; DOS names with .EXE/.COM answer to host programs without
// extension), translating DOS path arguments into host paths, redirection, batch files, the
// interactive shell, replacing the process and the user's editor. Argument vectors go straight
// to execv: no command text ever passes through a shell.
#include "platform/dos/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "formats/capitals.h"
#include "platform/dos/command_line.h"
#include "platform/dos/dos_program.h"
#include "platform/dos/errors.h"
#include "platform/dos/files.h"
#include "platform/dos/state.h"
#include "platform/dos/temp_files.h"
#include "platform/dos/unique_fd.h"

namespace dos {
namespace {

bool IsExec(const std::string& p) {
    struct stat sb;
    return ::stat(p.c_str(), &sb) == 0 && S_ISREG(sb.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

bool IsFile(const std::string& p) {
    struct stat sb;
    return ::stat(p.c_str(), &sb) == 0 && S_ISREG(sb.st_mode);
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

bool HasExt(const std::string& w, const char* ext) {
    std::string u = formats::Upper(w);
    std::size_t n = std::strlen(ext);
    return u.size() > n && u.compare(u.size() - n, n, ext) == 0;
}

}  // namespace

std::string FindProgram(const std::string& word) {
    if (LooksLikeDosPath(word)) {
        std::string host;
        if (Resolve(word, host) == 0 && IsFile(host)) return host;
        for (const char* ext : {".EXE", ".COM", ".BAT"})
            if (Resolve(word + ext, host) == 0 && IsFile(host)) return host;
        return "";
    }
    if (word.find('/') != std::string::npos) return IsFile(word) ? word : "";
    // The current DOS directory first, as the command processor searches.
    std::string host;
    if (Resolve(word, host) == 0 && IsExec(host)) return host;
    for (const char* ext : {".EXE", ".COM", ".BAT"})
        if (!HasExt(word, ext) && Resolve(word + ext, host) == 0 && IsFile(host)) return host;
    std::vector<std::string> names = {word, Lower(word)};
    for (const char* ext : {".EXE", ".COM"})
        if (HasExt(word, ext)) {
            std::string base = word.substr(0, word.size() - 4);
            names.push_back(base);
            names.push_back(Lower(base));
        }
    for (auto& n : names) {
        std::string found;
        if (FindOnPath(n, found)) return found;
    }
    return "";
}

namespace {

std::string CurrentHostDir() {
    std::string host;
    if (Resolve(".", host) == 0) return host;
    return "/";
}

// A redirection that cannot be opened sends the output nowhere rather than onto the screen.
int OpenRedirect(const std::string& target, bool out, bool append) {
    int fd = -1;
    std::string host;
    if (!IsNulDevice(target) && Resolve(target, host) == 0)
        fd = out ? ::open(host.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0666)
                 : ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && out) NoteHostChange(host);
    if (fd < 0) fd = ::open("/dev/null", (out ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    return fd;
}

int RunBatch(const std::string& host) {
    std::string bytes;
    if (HostRead(host, bytes) != 0) return 1;
    int status = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(pos, end - pos);
        pos = end + 1;
        while (!line.empty() && (line[0] == ' ' || line[0] == '@')) line.erase(0, 1);
        std::string u = formats::Upper(line);
        if (line.empty() || u.rfind("REM", 0) == 0 || u == "ECHO OFF" || u == "ECHO ON" || line[0] == ':')
            continue;
        status = Execute(line, false);
    }
    return status;
}

// A DOS program goes to DOSBox: args becomes its argument vector. Without DOSBox the message
// says what is missing (on the terminal, waiting for Enter there, or in the redirection file).
bool RunsInDosbox(const std::string& program, const CommandLine& cl, bool replace,
                  std::vector<std::string>& args, std::string& run_dir) {
    if (DosboxArguments(program, cl.words, args, run_dir)) return true;
    const std::string msg = DosboxMissingText(program);
    if (!cl.out.empty()) {
        if (!IsNulDevice(cl.out)) {
            ++State().quiet;
            cl.append ? AppendFile(cl.out, msg) : WriteFile(cl.out, msg);
            --State().quiet;
        }
    } else {
        std::fputs(msg.c_str(), stdout);
        if (::isatty(0) && ::isatty(1)) {
            std::fputs("Press Enter.", stdout);
            std::fflush(stdout);
            int c;
            while ((c = std::getchar()) != EOF && c != '\n') {
            }
        }
        std::fflush(stdout);
    }
    if (replace) Fail(DosError::FileNotFound);
    return false;
}

}  // namespace

std::string ShellPath() {
    const char* sh = std::getenv("SHELL");
    if (sh && sh[0] == '/' && IsExec(sh)) return sh;
    return "/bin/sh";
}

int RunExternal(const CommandLine& cl, bool replace) {
    std::string program = FindProgram(cl.words[0]);
    if (program.empty()) {
        if (replace) {
            Fail(DosError::FileNotFound);
            return -1;
        }
        if (!cl.out.empty() && !IsNulDevice(cl.out)) {
            ++State().quiet;
            std::string msg = "Bad command or file name\r\n";
            if (cl.append)
                AppendFile(cl.out, msg);
            else
                WriteFile(cl.out, msg);
            --State().quiet;
        } else if (cl.out.empty()) {
            // Said on the program's own screen once it is back, not on the terminal meanwhile.
            Fail(DosError::FileNotFound);
        }
        return 127;
    }
    if (HasExt(program, ".BAT")) {
        int status = RunBatch(program);
        if (replace) std::exit(status);
        return status;
    }
    std::vector<std::string> args;
    args.push_back(program);
    for (std::size_t i = 1; i < cl.words.size(); ++i) {
        const std::string& w = cl.words[i];
        std::string host;
        if (LooksLikeDosPath(w) && Resolve(w, host, true) == 0)
            args.push_back(host);
        else
            args.push_back(w);
    }
    std::string run_dir;  // where DOSBox must start: it mounts its working directory
    if (IsMzFile(program) && !RunsInDosbox(program, cl, replace, args, run_dir)) return replace ? -1 : 127;
    program = args[0];  // dosbox for a DOS program
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string dir = run_dir.empty() ? CurrentHostDir() : run_dir;

    UniqueFd out_fd, in_fd;
    if (!cl.out.empty()) out_fd.Reset(OpenRedirect(cl.out, true, cl.append));
    if (!cl.in.empty()) in_fd.Reset(OpenRedirect(cl.in, false, false));
    // False only when DOSBox could not start in the directory it mounts.
    auto child_setup = [&]() {
        if (::chdir(dir.c_str()) != 0 && !run_dir.empty()) return false;
        if (out_fd.IsOpen()) ::dup2(out_fd.Get(), 1);
        if (in_fd.IsOpen()) ::dup2(in_fd.Get(), 0);
        return true;
    };
    if (replace) {
        std::fflush(nullptr);
        if (child_setup()) ::execv(program.c_str(), argv.data());
        Fail(ErrorFromErrno(errno));
        return -1;
    }
    struct sigaction ign {
    }, old_int{}, old_quit{};
    ign.sa_handler = SIG_IGN;
    ::sigemptyset(&ign.sa_mask);
    ::sigaction(SIGINT, &ign, &old_int);
    ::sigaction(SIGQUIT, &ign, &old_quit);
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::sigaction(SIGINT, &old_int, nullptr);
        ::sigaction(SIGQUIT, &old_quit, nullptr);
        if (child_setup()) ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = -1;
    if (pid > 0) {
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    ::sigaction(SIGINT, &old_int, nullptr);
    ::sigaction(SIGQUIT, &old_quit, nullptr);
    ForgetHostPaths();  // the child may have changed any file
    out_fd.Reset();
    in_fd.Reset();
    if (pid < 0) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

void ExecProgram(const std::string& command_line) {
    RemoveTempFiles();  // the program that takes over knows nothing of them
    CommandLine cl = ParseCommandLine(command_line);
    if (cl.words.empty()) cl.words.push_back(ShellPath());
    std::string u = formats::Upper(cl.words[0]);
    for (const char* b : {"DIR", "COPY", "XCOPY", "LABEL", "DEL", "ERASE", "REN", "RENAME", "TYPE", "ECHO"})
        if (u == b) std::exit(Execute(command_line, false));
    RunExternal(cl, true);
}

std::string EditorCommand(const std::string& configured) {
    CommandLine cl = ParseCommandLine(configured);
    if (cl.words.empty() || formats::Upper(cl.words[0]) != "EDIT") return configured;
    std::string found;
    if (FindOnPath("EDIT", found) || FindOnPath("edit", found)) return configured;
    std::string editor;
    const char* v = std::getenv("VISUAL");
    const char* e = std::getenv("EDITOR");
    if (v && *v)
        editor = v;
    else if (e && *e)
        editor = e;
    else if (FindOnPath("editor", found))
        editor = "editor";
    else
        editor = "vi";
    std::size_t start = configured.find_first_not_of(" \t");
    std::string rest = configured.substr(start + 4);
    return editor + rest;
}

}  // namespace dos
