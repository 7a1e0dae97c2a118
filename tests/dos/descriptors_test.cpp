// Every way through the file services, successful or failed, gives back the descriptors it
// opened: a program that converts thousands of files would otherwise run out of them.
#include <dirent.h>

#include <functional>

#include "dos_fixture.h"
#include "platform/dos/commands.h"
#include "platform/dos/file_ref.h"
#include "platform/dos/file_stream.h"
#include "platform/dos/files.h"
#include "platform/dos/printer.h"
#include "platform/dos/testing/faults.h"

using dostest::DosTest;

namespace {

int OpenDescriptors() {
    int n = 0;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        while (::readdir(d)) ++n;
        ::closedir(d);
    }
    return n;
}

}  // namespace

TEST_F(DosTest, NoDescriptorStaysOpen) {
    Put("OLD.TXT", "old text\r\n");
    Mkdir("SUB");
    std::string bytes;
    struct Case {
        const char* what;
        std::function<void()> run;
    } cases[] = {
        {"write new", [] { dos::WriteFile("D:\\NEW.TXT", "new"); }},
        {"write unchanged", [] { dos::WriteFile("D:\\OLD.TXT", "old text\r\n"); }},
        {"write over", [] { dos::WriteFile("D:\\OLD.TXT", "other text\r\n"); }},
        {"write failing",
         [] {
             dos::InjectWriteFault(61, 2);
             dos::WriteFile("D:\\OLD.TXT", "lost");
         }},
        {"write onto a directory", [] { dos::WriteFile("D:\\SUB", "x"); }},
        {"append", [] { dos::AppendFile("D:\\OLD.TXT", "more\r\n"); }},
        {"append failing",
         [] {
             dos::InjectWriteFault(57, 1);
             dos::AppendFile("D:\\OLD.TXT", "lost");
         }},
        {"read", [&bytes] { dos::ReadFile("D:\\OLD.TXT", bytes); }},
        {"read missing", [&bytes] { dos::ReadFile("D:\\NONE.TXT", bytes); }},
        {"read a directory", [&bytes] { dos::ReadFile("D:\\SUB", bytes); }},
        {"read at", [&bytes] { dos::ReadAt("D:\\OLD.TXT", 2, 3, bytes); }},
        {"read at in a directory", [&bytes] { dos::ReadAt("D:\\SUB", 1, 3, bytes); }},
        {"write at", [] { dos::WriteAt("D:\\OLD.TXT", 1, "O"); }},
        {"write at failing",
         [] {
             dos::InjectWriteFault(61, 0);
             dos::WriteAt("D:\\OLD.TXT", 1, "X");
         }},
        {"probe", [] { dos::ProbeFile("D:\\OLD.TXT"); }},
        {"probe a directory", [] { dos::ProbeFile("D:\\SUB"); }},
        {"stream to its end",
         [] {
             dos::FileStream s;
             std::string piece;
             if (dos::OpenStream("D:\\OLD.TXT", s))
                 while (dos::ReadPiece(s, 4, piece) && !piece.empty()) {
                 }
             dos::CloseStream(s);
         }},
        {"stream left open",
         [] {
             dos::FileStream s;
             dos::OpenStream("D:\\OLD.TXT", s);
         }},
        {"stream of a directory",
         [] {
             dos::FileStream s;
             dos::OpenStream("D:\\SUB", s);
         }},
        {"pieces of a looked-up file",
         [] {
             std::string buffer;
             dos::ReadFileInPieces(dos::LookUpFile("D:\\OLD.TXT"), 4, buffer,
                                   [](std::string_view) { return true; });
         }},
        {"copy", [] { dos::RunCommand("COPY D:\\OLD.TXT D:\\SUB > NUL"); }},
        {"listing into a file", [] { dos::RunCommand("DIR D:\\ > D:\\LIST.TXT"); }},
        {"label", [] { dos::RunCommand("LABEL D:CATALOG > NUL"); }},
        {"child with redirections", [] { dos::RunCommand("cat < D:\\OLD.TXT > D:\\CAT.TXT"); }},
        {"printer port",
         [this] {
             dos::MapPrinter(1, Host("LPT1.TXT"));
             if (dos::PrinterOpen(1)) dos::PrinterWrite("line\r\n");
             dos::PrinterClose();
         }},
        {"printer command",
         [] {
             dos::MapPrinter(1, "|cat");
             if (dos::PrinterOpen(1)) dos::PrinterWrite("line\r\n");
             dos::PrinterClose();
         }},
    };
    for (const Case& c : cases) {
        const int before = OpenDescriptors();
        c.run();
        EXPECT_EQ(OpenDescriptors(), before) << c.what;
    }
    EXPECT_EQ(Get("CAT.TXT"), Get("OLD.TXT"));  // the child did run, with both redirections
    EXPECT_EQ(Get("LPT1.TXT"), "line\r\n");
}
