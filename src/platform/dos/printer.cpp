// Printer ports LPT1:-LPT3: as DEVICES.INI maps them: a host file (or device) that receives the
// bytes, or "|command" whose standard input does. The command is split into words and started
// without a shell; its own output is discarded so that it cannot disturb the screen.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/dos/command_line.h"
#include "platform/dos/state.h"

namespace dos {
namespace {

struct sigaction g_old_pipe;

// Printer failures in DOS terms: the parallel-port driver answers ENOSPC when the paper is out.
int PrinterError(int e) {
    switch (e) {
        case ENOSPC:
            return 27;
        case ENOENT:
        case ENXIO:
        case ENODEV:
            return 68;
        case ETIMEDOUT:
        case EAGAIN:
        case EBUSY:
            return 24;
        case EPIPE:
            return 25;
        default:
            return ErrorFromErrno(e);
    }
}

}  // namespace

void MapPrinter(int port, const std::string& value) {
    if (port >= 1 && port <= 3) State().printers[port] = value;
}

bool PrinterOpen(int port) {
    auto& st = State();
    if (st.printer_fd >= 0) PrinterClose();
    if (port < 1 || port > 3 || st.printers[port].empty()) {
        Fail(68);
        return false;
    }
    std::string v = st.printers[port];
    struct sigaction ign {};
    ign.sa_handler = SIG_IGN;
    ::sigemptyset(&ign.sa_mask);
    ::sigaction(SIGPIPE, &ign, &g_old_pipe);
    if (v[0] != '|') {
        int fd = ::open(v.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd >= 0) NoteHostChange(v);
        if (fd < 0) {
            int err = PrinterError(errno);
            ::sigaction(SIGPIPE, &g_old_pipe, nullptr);
            Fail(err);
            return false;
        }
        st.printer_fd = fd;
        return true;
    }
    CommandLine cl = ParseCommandLine(v.substr(1));
    std::string program;
    if (cl.words.empty() ||
        !(cl.words[0].find('/') != std::string::npos
              ? (::access(cl.words[0].c_str(), X_OK) == 0 && !(program = cl.words[0]).empty())
              : FindOnPath(cl.words[0], program))) {
        ::sigaction(SIGPIPE, &g_old_pipe, nullptr);
        Fail(68);
        return false;
    }
    std::vector<char*> argv;
    argv.push_back(program.data());
    for (std::size_t i = 1; i < cl.words.size(); ++i) argv.push_back(cl.words[i].data());
    argv.push_back(nullptr);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        ::sigaction(SIGPIPE, &g_old_pipe, nullptr);
        Fail(PrinterError(errno));
        return false;
    }
    pid_t pid = ::fork();
    if (pid == 0) {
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
    ::close(fds[0]);
    if (pid < 0) {
        ::close(fds[1]);
        ::sigaction(SIGPIPE, &g_old_pipe, nullptr);
        Fail(68);
        return false;
    }
    st.printer_fd = fds[1];
    st.printer_pid = pid;
    return true;
}

bool PrinterWrite(const std::string& bytes) {
    auto& st = State();
    if (st.printer_fd < 0) {
        Fail(52);  // no port open
        return false;
    }
    long long allowed = 0;
    int fault = TakeWriteFault(static_cast<long long>(bytes.size()), allowed);
    std::size_t limit = fault ? static_cast<std::size_t>(allowed) : bytes.size();
    std::size_t done = 0;
    while (done < limit) {
        ssize_t n = ::write(st.printer_fd, bytes.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(PrinterError(errno));
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (fault) {
        Fail(fault);
        return false;
    }
    return true;
}

void PrinterClose() {
    auto& st = State();
    if (st.printer_fd < 0) return;
    ::close(st.printer_fd);
    st.printer_fd = -1;
    if (st.printer_pid > 0) {
        int status;
        while (::waitpid(st.printer_pid, &status, 0) < 0 && errno == EINTR) {
        }
        st.printer_pid = -1;
    }
    ::sigaction(SIGPIPE, &g_old_pipe, nullptr);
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
