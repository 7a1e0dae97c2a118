// Signal handlers only set a note or write what was prepared beforehand: nothing else is safe
// inside one.
#include "platform/console/signals.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace console {

namespace {

volatile sig_atomic_t g_quit_signal = 0;

constexpr int kQuitSignals[] = {SIGHUP, SIGTERM};
bool g_looked = false;
bool g_ignored[2] = {false, false};

void NoteQuit(int sig) {
    g_quit_signal = sig;
}

constexpr int kInterrupts[] = {SIGINT, SIGQUIT};
struct sigaction g_previous[2];
bool g_giving_back = false;
char g_bytes[256];
std::size_t g_length = 0;
termios g_modes;
bool g_have_modes = false;

void GiveBackTerminal(int sig) {
    const ssize_t written = ::write(STDOUT_FILENO, g_bytes, g_length);
    (void)written;
    if (g_have_modes) ::tcsetattr(STDIN_FILENO, TCSANOW, &g_modes);
    // The handler there was before (ncurses' own, or the default) ends the program.
    for (int i = 0; i < 2; ++i)
        if (kInterrupts[i] == sig) ::sigaction(sig, &g_previous[i], nullptr);
    ::raise(sig);
}

}  // namespace

void CatchQuitSignals() {
    for (int i = 0; i < 2; ++i) {
        if (!g_looked) {
            struct sigaction now {};
            ::sigaction(kQuitSignals[i], nullptr, &now);
            g_ignored[i] = now.sa_handler == SIG_IGN;
        }
        if (g_ignored[i]) continue;
        struct sigaction action {};
        action.sa_handler = NoteQuit;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;  // no restart: a wait for input returns at once and looks
        ::sigaction(kQuitSignals[i], &action, nullptr);
    }
    g_looked = true;
}

int QuitSignal() {
    return g_quit_signal;
}

void ResetQuitSignal() {
    g_quit_signal = 0;
}

void GiveBackOnInterrupt(const std::string& bytes, const termios* modes) {
    g_length = std::min(bytes.size(), sizeof g_bytes);
    std::memcpy(g_bytes, bytes.data(), g_length);
    g_have_modes = modes != nullptr;
    if (modes) g_modes = *modes;
    if (g_giving_back) return;
    struct sigaction action {};
    action.sa_handler = GiveBackTerminal;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 2; ++i) ::sigaction(kInterrupts[i], &action, &g_previous[i]);
    g_giving_back = true;
}

void StopGivingBack() {
    if (!g_giving_back) return;
    for (int i = 0; i < 2; ++i) ::sigaction(kInterrupts[i], &g_previous[i], nullptr);
    g_giving_back = false;
}

}  // namespace console
