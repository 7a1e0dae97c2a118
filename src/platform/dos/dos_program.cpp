// Runs DOS executables in DOSBox: the MZ test, the translation of DOS path arguments into
// paths on the mounted drive, and the argument vector (no shell between).
#include "platform/dos/dos_program.h"

#include <fcntl.h>
#include <unistd.h>

#include "formats/capitals.h"
#include "platform/dos/state.h"
#include "platform/dos/unique_fd.h"

namespace dos {

namespace {

// DOS name of one host component: its 8.3 form, else its upper-case spelling.
std::string DosComponent(const std::string& host_name) {
    std::string s = ShortName(host_name);
    return s.empty() ? formats::Upper(host_name) : s;
}

// "C:\..." on the mounted drive for a host path below mount_dir; "" when it lies outside.
std::string OnMountedDrive(const std::string& host, const std::string& mount_dir) {
    std::string prefix = mount_dir.back() == '/' ? mount_dir : mount_dir + "/";
    if (host == mount_dir) return "C:\\";
    if (host.compare(0, prefix.size(), prefix) != 0) return "";
    std::string rest = host.substr(prefix.size()), out = "C:";
    std::size_t pos = 0;
    while (pos <= rest.size()) {
        std::size_t slash = rest.find('/', pos);
        if (slash == std::string::npos) slash = rest.size();
        if (slash > pos) out += "\\" + DosComponent(rest.substr(pos, slash - pos));
        pos = slash + 1;
    }
    return out;
}

}  // namespace

bool IsMzFile(const std::string& host_path) {
    const UniqueFd fd(::open(host_path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.IsOpen()) return false;
    char sig[2] = {0, 0};
    const ssize_t n = ::read(fd.Get(), sig, 2);
    return n == 2 && sig[0] == 'M' && sig[1] == 'Z';
}

bool DosboxArguments(const std::string& host_program, const std::vector<std::string>& words,
                     std::vector<std::string>& argv, std::string& run_dir) {
    std::string dosbox;
    if (!FindOnPath("dosbox", dosbox)) return false;
    const std::string dir = HostDirName(host_program);
    std::string command = DosComponent(HostBaseName(host_program));
    for (std::size_t i = 1; i < words.size(); ++i) {
        std::string word = words[i], host;
        if (LooksLikeDosPath(word) && Resolve(word, host) == 0) {
            std::string mounted = OnMountedDrive(host, dir);
            if (!mounted.empty()) word = mounted;
        }
        command += " " + word;
    }
    argv = {dosbox, "-c", "MOUNT C .", "-c", "C:", "-c", command, "-c", "EXIT"};
    run_dir = dir;
    return true;
}

std::string DosboxMissingText(const std::string& host_program) {
    return DosComponent(HostBaseName(host_program)) +
           " is a DOS program. Running it needs DOSBox, which is not installed"
           " (Debian package: dosbox).\r\n";
}

}  // namespace dos
