// Printer ports LPT1:-LPT3: as DEVICES.INI maps them: a host file (or device) that receives the
// bytes, or "|command" whose standard input does. The command is split into words and started
// without a shell; its own output is discarded so that it cannot disturb the screen. Its pipe
// is written without blocking, so that the program stays in charge while the command is slow,
// and a command that takes nothing for the printer time-out counts as a printer not ready.
// The command runs in a process group of its own, so that ending it ends all it started.
#include "platform/dos/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/dos/command_line.h"
#include "platform/dos/errors.h"
#include "platform/dos/state.h"
#include "platform/dos/system.h"
#include "platform/dos/testing/faults.h"

namespace dos {
namespace {

struct sigaction g_old_pipe;
bool g_pipe_ignored = false;  // SIGPIPE ignored while a port is open; g_old_pipe to restore

// Printer failures in DOS terms: the parallel-port driver answers ENOSPC when the paper is out.
int PrinterError(int e) {
    switch (e) {
        case ENOSPC:
            return Number(DosError::OutOfPaper);
        case ENOENT:
        case ENXIO:
        case ENODEV:
            return Number(DosError::DeviceUnavailable);
        case ETIMEDOUT:
        case EAGAIN:
        case EBUSY:
            return Number(DosError::DeviceTimeout);
        case EPIPE:
            return Number(DosError::DeviceFault);
        default:
            return ErrorFromErrno(e);
    }
}

long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Progress() {
    State().printer_idle_since = NowMs();
}

// True once the port made no progress for the printer time-out.
bool Expired() {
    auto& st = State();
    return NowMs() - st.printer_idle_since >= st.printer_timeout_ms;
}

// Expired, with 24 reported.
bool TimedOut() {
    if (!Expired()) return false;
    Fail(DosError::DeviceTimeout);
    return true;
}

// How long a command that was told to end (SIGTERM) gets before its group is killed.
constexpr int kEndGraceMs = 1000;

enum class CommandEnd { kRunning, kSucceeded, kFailed };

// Whether the port's command has ended and how, without collecting it: until it is collected its
// process id, the id of its group, cannot be taken by another process. One that is gone without
// a status (collected elsewhere) counts as ended well.
CommandEnd PeekCommand() {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(State().printer_pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return errno == EINTR ? CommandEnd::kRunning : CommandEnd::kSucceeded;
    if (info.si_pid == 0) return CommandEnd::kRunning;
    return info.si_code == CLD_EXITED && info.si_status == 0 ? CommandEnd::kSucceeded : CommandEnd::kFailed;
}

// The command is the printer: a non-zero exit status or a death by signal is the printer
// reporting a fault, 25, as the broken pipe of a command that stopped reading is; 57 stays for
// failures of the transfer itself.
void FailCommand() {
    Fail(DosError::DeviceFault);
}

// Ends the port's command, when it still runs, with all it started (its process group), and
// collects it. When the command outlives the grace after SIGTERM (or ignores it), the group is
// killed, so that the program is never held up by it.
void EndCommand(bool kill) {
    auto& st = State();
    if (st.printer_pid <= 0) return;
    if (kill) {
        ::kill(-st.printer_pid, SIGTERM);
        const long long deadline = NowMs() + kEndGraceMs;
        while (PeekCommand() == CommandEnd::kRunning && NowMs() < deadline) ::poll(nullptr, 0, 10);
        if (PeekCommand() == CommandEnd::kRunning) ::kill(-st.printer_pid, SIGKILL);
    }
    int status;
    while (::waitpid(st.printer_pid, &status, 0) < 0 && errno == EINTR) {
    }
    st.printer_pid = -1;
}

void ClosePort() {
    auto& st = State();
    st.printer_fd.Reset();
}

void RestorePipeSignal() {
    if (!g_pipe_ignored) return;
    ::sigaction(SIGPIPE, &g_old_pipe, nullptr);
    g_pipe_ignored = false;
}

}  // namespace

void MapPrinter(int port, const std::string& value) {
    if (port >= 1 && port <= 3) State().printers[port] = value;
}

bool PrinterOpen(int port) {
    auto& st = State();
    if (st.printer_fd.IsOpen()) PrinterClose();
    if (port < 1 || port > 3 || st.printers[port].empty()) {
        Fail(DosError::DeviceUnavailable);
        return false;
    }
    std::string v = st.printers[port];
    struct sigaction ign {};
    ign.sa_handler = SIG_IGN;
    ::sigemptyset(&ign.sa_mask);
    ::sigaction(SIGPIPE, &ign, &g_old_pipe);
    g_pipe_ignored = true;
    if (v[0] != '|') {
        int fd = ::open(v.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd >= 0) NoteHostChange(v);
        if (fd < 0) {
            int err = PrinterError(errno);
            RestorePipeSignal();
            Fail(err);
            return false;
        }
        st.printer_fd.Reset(fd);
        Progress();
        return true;
    }
    CommandLine cl = ParseCommandLine(v.substr(1));
    std::string program;
    if (cl.words.empty() ||
        !(cl.words[0].find('/') != std::string::npos
              ? (::access(cl.words[0].c_str(), X_OK) == 0 && !(program = cl.words[0]).empty())
              : FindOnPath(cl.words[0], program))) {
        RestorePipeSignal();
        Fail(DosError::DeviceUnavailable);
        return false;
    }
    std::vector<char*> argv;
    argv.push_back(program.data());
    for (std::size_t i = 1; i < cl.words.size(); ++i) argv.push_back(cl.words[i].data());
    argv.push_back(nullptr);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        RestorePipeSignal();
        Fail(PrinterError(errno));
        return false;
    }
    pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        ::dup2(fds[0], 0);
        int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        ::signal(SIGPIPE, SIG_DFL);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    if (pid > 0) ::setpgid(pid, pid);  // also here: the group must exist before it may be ended
    UniqueFd command_end(fds[0]), port_end(fds[1]);
    command_end.Reset();  // the command's end of the pipe is the child's alone
    if (pid < 0) {
        RestorePipeSignal();
        Fail(DosError::DeviceUnavailable);
        return false;
    }
    // The command may stop reading: writes must not block the program (see PrinterSend).
    ::fcntl(port_end.Get(), F_SETFL, ::fcntl(port_end.Get(), F_GETFL) | O_NONBLOCK);
    st.printer_fd = std::move(port_end);
    st.printer_pid = pid;
    Progress();
    return true;
}

PortState PrinterSend(const std::string& bytes, std::size_t& done, int wait_ms) {
    auto& st = State();
    if (!st.printer_fd.IsOpen()) {
        Fail(DosError::BadFileNumber);  // no port open
        return PortState::kFailed;
    }
    if (done >= bytes.size()) return PortState::kDone;
    long long allowed = 0;
    const std::size_t rest = bytes.size() - done;
    int fault = TakeWriteFault(static_cast<long long>(rest), allowed);
    const std::size_t end = fault ? done + static_cast<std::size_t>(allowed) : bytes.size();
    const long long deadline = NowMs() + std::max(wait_ms, 0);
    while (done < end) {
        ssize_t n = ::write(st.printer_fd.Get(), bytes.data() + done, end - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            Progress();
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            Fail(PrinterError(errno));
            return PortState::kFailed;
        }
        // The command does not take more now: wait for room, up to wait_ms. A command that
        // failed while what it started holds the pipe would never read it.
        if (st.printer_pid > 0 && PeekCommand() == CommandEnd::kFailed) {
            FailCommand();
            return PortState::kFailed;
        }
        if (TimedOut()) return PortState::kFailed;
        const long long left = deadline - NowMs();
        if (left <= 0) return PortState::kBusy;
        pollfd p{st.printer_fd.Get(), POLLOUT, 0};
        ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 100)));
    }
    if (fault) {
        Fail(fault);
        return PortState::kFailed;
    }
    return PortState::kDone;
}

PortState PrinterFinish(int wait_ms) {
    auto& st = State();
    ClosePort();
    if (st.printer_pid <= 0) {
        PrinterCancel();
        return PortState::kDone;
    }
    const long long deadline = NowMs() + std::max(wait_ms, 0);
    for (;;) {
        const CommandEnd end = PeekCommand();
        if (end != CommandEnd::kRunning) {
            EndCommand(false);
            PrinterCancel();
            if (end == CommandEnd::kSucceeded) return PortState::kDone;
            FailCommand();
            return PortState::kFailed;
        }
        if (TimedOut()) {
            PrinterCancel();
            return PortState::kFailed;
        }
        if (NowMs() >= deadline) return PortState::kBusy;
        ::poll(nullptr, 0, 10);
    }
}

bool PrinterWrite(const std::string& bytes) {
    std::size_t done = 0;
    PortState s;
    while ((s = PrinterSend(bytes, done, 1000)) == PortState::kBusy) {
    }
    return s == PortState::kDone;
}

bool PrinterClose() {
    PortState s;
    while ((s = PrinterFinish(1000)) == PortState::kBusy) {
    }
    return s == PortState::kDone;
}

void PrinterCancel() {
    ClosePort();
    EndCommand(true);
    RestorePipeSignal();
}

void SetPrinterTimeout(int milliseconds) {
    State().printer_timeout_ms = milliseconds;
}

int PrinterCount() {
    int n = 0;
    for (int p = 1; p <= 3; ++p)
        if (!State().printers[p].empty()) ++n;
    return n;
}

int SerialCount() {
    return State().serial_count;
}

}  // namespace dos
