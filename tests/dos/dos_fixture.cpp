// Temporary directories and the recording error sink for the DOS stand-in tests.
#include "dos_fixture.h"

#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/init.h"
#include "platform/dos/printer.h"
#include "support/frame_env.h"

namespace dostest {

std::vector<int>& Errors() {
    // The sink is a plain function without access to the fixture object, so the list is a static
    // shared by all tests in the process; SetUp empties it.
    static std::vector<int> e;
    return e;
}

namespace {
void Record(int e) {
    Errors().push_back(e);
}
int RemoveOne(const char* p, const struct stat*, int, struct FTW*) {
    ::chmod(p, 0700);
    // Removes files and empty directories alike; a non-zero result ends the walk.
    return ::remove(p);
}
}  // namespace

void DosTest::SetUp() {
    // mkdtemp writes the final name into this array, so it cannot be a string literal.
    char tmpl[] = "/tmp/dostest.XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root = tmpl;
    // Comes before the sink and drive D: are set, so the reset cannot undo them.
    support::ResetSession();
    dos::SetErrorSink(Record);
    Errors().clear();
    dos::MapDrive('D', root);
}

// The printer closes before its output directory goes. The first walk visits parents first,
// opening each directory before entering it; the second visits children first, as only empty
// directories can be removed.
void DosTest::TearDown() {
    dos::PrinterClose();
    dos::SetErrorSink(nullptr);
    dos::Reset();
    // Read-only files and directories must become writable before they can go.
    ::nftw(
        root.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return ::chmod(p, 0700), 0; },
        16, FTW_PHYS);
    ::nftw(root.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
}

void DosTest::Put(const std::string& rel, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes can be read back at
    // once.
    std::ofstream(Host(rel), std::ios::binary) << bytes;
}

std::string DosTest::Get(const std::string& rel) const {
    return support::ReadBytes(Host(rel));
}

bool DosTest::Has(const std::string& rel) const {
    struct stat sb;
    // lstat does not follow links, so a dangling link counts as present.
    return ::lstat(Host(rel).c_str(), &sb) == 0;
}

void DosTest::Mkdir(const std::string& rel) {
    ::mkdir(Host(rel).c_str(), 0777);
}

std::vector<std::string> DosTest::Names(const std::string& rel) const {
    std::vector<std::string> out;
    if (DIR* d = ::opendir(rel.empty() ? root.c_str() : Host(rel).c_str())) {
        while (dirent* e = ::readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") out.push_back(e->d_name);
        ::closedir(d);
    }
    // readdir promises no order.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t e = text.find("\r\n", pos);
        // The last line may lack its CR LF: "a\r\nb" gives "a" and "b", while a final CR LF adds
        // no empty line.
        if (e == std::string::npos) e = text.size();
        out.push_back(text.substr(pos, e - pos));
        pos = e + 2;
    }
    return out;
}

}  // namespace dostest
