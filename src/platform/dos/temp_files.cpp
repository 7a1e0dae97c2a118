// The registry of a run's temporary files and the clearing of earlier runs' leftovers. The
// conversion's workers write beside their targets on other threads, so the registry is locked.
#include "platform/dos/temp_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <mutex>
#include <set>

#include "platform/dos/errors.h"
#include "platform/dos/state.h"
#include "platform/dos/unique_fd.h"

namespace dos {

namespace {

std::mutex g_mutex;
std::set<std::string> g_noted;  // host paths
std::string g_tag = "tmp";
mode_t g_mode = 0644;  // what a file made with open(..., 0666) gets

constexpr std::size_t kUnique = 6;  // the characters mkstemp fills in

// ".NAME.EXT.tag-XXXXXX": one of this program's temporary names.
bool IsTempName(const std::string& name, const std::string& tag) {
    const std::string mark = "." + tag + "-";
    if (name.size() < 2 + mark.size() + kUnique || name[0] != '.') return false;
    const std::size_t at = name.size() - kUnique - mark.size();
    if (name.compare(at, mark.size(), mark) != 0) return false;
    for (std::size_t i = name.size() - kUnique; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

}  // namespace

std::string NameBehindTemp(const std::string& name) {
    std::string tag;
    {
        std::lock_guard<std::mutex> hold(g_mutex);
        tag = g_tag;
    }
    if (!IsTempName(name, tag)) return name;
    return name.substr(1, name.size() - kUnique - tag.size() - 3);
}

void SetTempTag(const std::string& tag) {
    std::lock_guard<std::mutex> hold(g_mutex);
    g_tag = tag;
    // The file-creation mask can only be read by setting it: done once, here on the program's
    // thread, as workers make files too.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    g_mode = 0666 & ~mask;
}

std::string TempTemplate(const std::string& host) {
    std::lock_guard<std::mutex> hold(g_mutex);
    return HostJoin(HostDirName(host), "." + HostBaseName(host) + "." + g_tag + "-XXXXXX");
}

int MakeTempFile(const std::string& host, std::string& temp_host) {
    std::string name = TempTemplate(host);
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    ::fchmod(fd, g_mode);  // mkstemp makes it private; it becomes a file like any other
    temp_host = name;
    NoteTempHost(temp_host);
    return fd;
}

void NoteTempHost(const std::string& host) {
    std::lock_guard<std::mutex> hold(g_mutex);
    g_noted.insert(host);
}

void DropTempHost(const std::string& host) {
    std::lock_guard<std::mutex> hold(g_mutex);
    g_noted.erase(host);
}

std::string CreateTempBeside(const std::string& dos_path) {
    std::string host, temp;
    if (int err = Resolve(dos_path, host)) {
        Fail(err);
        return "";
    }
    if (!UniqueFd(MakeTempFile(host, temp)).IsOpen()) {
        Fail(ErrorFromErrno(errno));
        return "";
    }
    NoteHostChange(temp);
    std::string dir, name;
    SplitDosPath(dos_path, dir, name);
    return dir + HostBaseName(temp);
}

void NoteTempFile(const std::string& dos_path) {
    std::string host;
    if (Resolve(dos_path, host) == 0) NoteTempHost(host);
}

void DropTempFile(const std::string& dos_path) {
    std::string host;
    if (Resolve(dos_path, host) == 0) DropTempHost(host);
}

void RemoveTempFiles() {
    std::set<std::string> noted;
    {
        std::lock_guard<std::mutex> hold(g_mutex);
        noted.swap(g_noted);
    }
    for (const std::string& host : noted)
        if (::unlink(host.c_str()) == 0) NoteHostChange(host);
}

int RemoveLeftovers(const std::string& dos_dir, const std::vector<std::string>& names) {
    std::string host_dir;
    if (Resolve(dos_dir, host_dir) != 0) return 0;
    std::string tag;
    {
        std::lock_guard<std::mutex> hold(g_mutex);
        tag = g_tag;
    }
    std::vector<std::string> gone;
    if (DIR* d = ::opendir(host_dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            bool named = false;
            for (const std::string& want : names) named = named || ShortName(n) == want;
            if (named || IsTempName(n, tag)) gone.push_back(HostJoin(host_dir, n));
        }
        ::closedir(d);
    }
    int removed = 0;
    for (const std::string& host : gone) {
        struct stat sb;
        if (::lstat(host.c_str(), &sb) != 0 || !S_ISREG(sb.st_mode) || ::unlink(host.c_str()) != 0) continue;
        NoteHostChange(host);
        ++removed;
    }
    return removed;
}

}  // namespace dos
