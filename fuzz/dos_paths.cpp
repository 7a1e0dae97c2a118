// The cached DOS path resolution against an uncached one: a sequence of file and directory
// operations (names that differ only in case or in CP437 letters above 127) on a scratch drive,
// and now and then every path of the sequence resolved with the cache and again without it.
#include <cstdlib>
#include <filesystem>

#include "fuzz_env.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/files.h"
#include "platform/dos/init.h"
#include "platform/dos/state.h"

namespace {

// A DOS path of one or two components from two input bytes.
std::string PathFrom(std::uint8_t a, std::uint8_t b) {
    static const char* const kNames[] = {"a", "A", "b.txt", "B.TXT", "\x84", "\x8e", "ab", "Ab.Exe"};
    std::string p = "C:\\";
    p += kNames[a & 7];
    if (a & 8) p = p + "\\" + kNames[b & 7];
    if (a & 16) p = kNames[b >> 5];  // relative to the current directory
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path root = fuzzenv::Scratch() / "drive";
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    std::filesystem::create_directories(root);
    dos::Reset();
    dos::SetErrorSink(nullptr);
    dos::MapDrive('C', root.string());
    dos::SetDrive('C');
    dos::ForgetHostPaths();

    std::vector<std::string> seen;
    for (std::size_t i = 0; i + 2 < size && i < 3 * 40; i += 3) {
        const std::string p = PathFrom(data[i + 1], data[i + 2]);
        seen.push_back(p);
        switch (data[i] & 7) {
            case 0:
                (void)dos::WriteFile(p, "x");
                break;
            case 1:
                (void)dos::DeleteFile(p);
                break;
            case 2:
                (void)dos::MakeDir(p);
                break;
            case 3:
                (void)dos::RenameFile(p, PathFrom(data[i + 2], data[i + 1]));
                seen.push_back(PathFrom(data[i + 2], data[i + 1]));
                break;
            case 4:
                (void)dos::FileExists(p);
                (void)dos::DirExists(p);
                break;
            case 5: {
                std::string host;
                (void)dos::Resolve(p, host, true);
                break;
            }
            case 6:
                (void)dos::ChangeDir(p);
                break;
            default:
                break;
        }
        if ((data[i] & 8) == 0) continue;
        for (const std::string& q : seen) {
            std::string cached, fresh;
            const int a = dos::Resolve(q, cached);
            const bool fa = dos::FileExists(q), da = dos::DirExists(q);
            dos::ForgetHostPaths();
            const int b = dos::Resolve(q, fresh);
            if (a != b || cached != fresh) std::abort();
            if (fa != dos::FileExists(q) || da != dos::DirExists(q)) std::abort();
        }
    }
    dos::Reset();
    return 0;
}
