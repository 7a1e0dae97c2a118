// Files through the stand-ins: atomic replacement under injected faults, appending, positioned
// reads and writes, the text-line reader and the DOS error numbers of failures.
#include "platform/dos/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "dos_fixture.h"
#include "platform/dos/attributes.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/file_ref.h"
#include "platform/dos/init.h"
#include "platform/dos/testing/faults.h"
#include "platform/dos/text_reader.h"
#include "platform/dos/write_batch.h"

using dostest::DosTest;
using dostest::Errors;

TEST_F(DosTest, FailedWriteLeavesTheOldFile) {
    Put("RIGON.DAT", "old settings");
    struct Case {
        int error;
        long long after;
    } cases[] = {{61, 0}, {61, 5}, {57, 3}};
    for (const auto& c : cases) {
        Errors().clear();
        dos::InjectWriteFault(c.error, c.after);
        EXPECT_FALSE(dos::WriteFile("D:\\RIGON.DAT", "new settings, longer than before"));
        EXPECT_EQ(Errors(), std::vector<int>{c.error});
        EXPECT_EQ(Get("RIGON.DAT"), "old settings");
        EXPECT_EQ(Names(), std::vector<std::string>{"RIGON.DAT"});  // nothing left beside it
    }
    EXPECT_TRUE(dos::WriteFile("D:\\RIGON.DAT", "new"));  // the fault was used up
    EXPECT_EQ(Get("RIGON.DAT"), "new");
}

// A new file is written in place; a write failing part-way removes it again, inside and
// outside a write batch, and the name stays free for the next write.
TEST_F(DosTest, FailedWriteOfANewFileLeavesNoFile) {
    for (bool batch : {false, true}) {
        for (long long after : {0LL, 7LL}) {
            Errors().clear();
            if (batch) dos::BeginWriteBatch();
            dos::InjectWriteFault(61, after);
            EXPECT_FALSE(dos::WriteFile("D:\\NEW.KAT", "new catalog bytes"));
            if (batch) dos::EndWriteBatch();
            EXPECT_EQ(Errors(), std::vector<int>{61});
            EXPECT_FALSE(dos::FileExists("D:\\NEW.KAT"));
            EXPECT_TRUE(Names().empty()) << "nothing left behind, batch " << batch << " after " << after;
        }
    }
    EXPECT_TRUE(dos::WriteFile("D:\\NEW.KAT", "bytes"));
    EXPECT_EQ(Get("NEW.KAT"), "bytes");
    EXPECT_EQ(Names(), std::vector<std::string>{"NEW.KAT"});
}

// In a batch each file's writeback runs on a background thread: many new and replaced files,
// one of them failing part-way, all come out whole (or not at all) once the batch has ended.
TEST_F(DosTest, BatchWritebackWithAFaultKeepsEveryOtherFile) {
    Put("OLD3.KAT", "old three");
    Put("OLD5.KAT", "old five");
    dos::BeginWriteBatch();
    dos::InjectWriteFaultOn("OLD5.KAT", 61, 4);
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        const std::string name = (i == 3 || i == 5 ? "OLD" : "NEW") + std::to_string(i) + ".KAT";
        const std::string bytes(1000 + 37 * i, static_cast<char>('A' + i % 26));
        EXPECT_EQ(dos::WriteFile("D:\\" + name, bytes), i != 5) << name;
        expected.push_back(name);
    }
    dos::EndWriteBatch();
    EXPECT_EQ(Errors(), std::vector<int>{61});
    EXPECT_EQ(Get("OLD5.KAT"), "old five");  // the failed write left the old file
    for (int i = 0; i < 40; ++i) {
        if (i == 5) continue;
        EXPECT_EQ(Get(expected[i]), std::string(1000 + 37 * i, static_cast<char>('A' + i % 26)));
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);                          // nothing left beside them
    EXPECT_TRUE(dos::WriteFile("D:\\OLD5.KAT", "after"));  // and writes outside a batch go on
    EXPECT_EQ(Get("OLD5.KAT"), "after");
}

TEST_F(DosTest, FaultCountAndOtherWrites) {
    Put("LOG.TXT", "a");
    dos::InjectWriteFault(61, 1, 2);
    EXPECT_FALSE(dos::AppendFile("D:\\LOG.TXT", "bc"));
    EXPECT_EQ(Get("LOG.TXT"), "a");  // a failed append leaves the file as it was
    EXPECT_FALSE(dos::WriteAt("D:\\LOG.TXT", 1, "XY"));
    EXPECT_EQ(Get("LOG.TXT"), "a");  // so does a failed write over it
    EXPECT_EQ(Errors(), (std::vector<int>{61, 61}));
    EXPECT_TRUE(dos::AppendFile("D:\\LOG.TXT", "d"));
    EXPECT_EQ(Get("LOG.TXT"), "ad");
}

TEST_F(DosTest, ReadAtAndWriteAtKeepTheLength) {
    Put("PROG.EXE", "0123456789");
    std::string b;
    EXPECT_TRUE(dos::ReadAt("D:\\PROG.EXE", 3, 4, b));
    EXPECT_EQ(b, "2345");
    EXPECT_TRUE(dos::ReadAt("D:\\PROG.EXE", 9, 5, b));
    EXPECT_EQ(b, "89");
    EXPECT_TRUE(dos::WriteAt("D:\\PROG.EXE", 2, "ab"));
    EXPECT_EQ(Get("PROG.EXE"), "0ab3456789");
    EXPECT_FALSE(dos::WriteAt("D:\\NONE.EXE", 1, "x"));
    EXPECT_FALSE(Has("NONE.EXE"));
    EXPECT_FALSE(dos::ReadAt("D:\\PROG.EXE", 0, 1, b));
    EXPECT_EQ(Errors(), (std::vector<int>{53, 63}));
}

TEST_F(DosTest, TextLinesEndInCrLfLfOrCr) {
    Put("T.TXT", "one\r\ntwo\nthree\rfour\r\n\r\nlast\x1agarbage");
    dos::TextReader r;
    ASSERT_TRUE(dos::OpenText("D:\\T.TXT", r));
    std::vector<std::string> lines;
    std::string line;
    while (!r.Eof() && dos::ReadLine(r, line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four", "", "last"}));
    EXPECT_TRUE(Errors().empty());
    EXPECT_FALSE(dos::ReadLine(r, line));
    EXPECT_EQ(Errors(), std::vector<int>{62});
}

TEST_F(DosTest, FileOperationErrors) {
    Put("A.TXT", "a");
    Put("B.TXT", "b");
    Mkdir("DIR");
    std::string bytes;
    struct Case {
        const char* what;
        bool ok;
        int error;
    } cases[] = {
        {"probe missing", dos::ProbeFile("D:\\NONE.VLX"), 53},
        {"probe missing dir", dos::ProbeFile("D:\\NODIR\\X.VLX"), 76},
        {"probe unmapped", dos::ProbeFile("Q:\\X.VLX"), 71},
        {"read missing", dos::ReadFile("D:\\NONE.VLX", bytes), 53},
        {"length missing", dos::FileLength("D:\\NONE.VLX") >= 0, 53},
        {"delete missing", dos::DeleteFile("D:\\NONE.VLX"), 53},
        {"rename onto existing", dos::RenameFile("D:\\A.TXT", "D:\\B.TXT"), 58},
        {"rename missing", dos::RenameFile("D:\\NONE.TXT", "D:\\C.TXT"), 53},
        {"make existing dir", dos::MakeDir("D:\\DIR"), 75},
        {"write into missing dir", dos::WriteFile("D:\\NODIR\\X.TXT", "x"), 76},
    };
    ASSERT_EQ(Errors().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(cases[i].ok) << cases[i].what;
        EXPECT_EQ(Errors()[i], cases[i].error) << cases[i].what;
    }
    EXPECT_EQ(Get("B.TXT"), "b");
    EXPECT_EQ(dos::FileLength("D:\\A.TXT"), 1);
    EXPECT_TRUE(dos::ProbeFile("D:\\a.txt"));
}

TEST(DosErrors, HostErrorsMapOntoDosNumbers) {
    struct Case {
        int host, dos;
    } cases[] = {
        {ENOENT, 53}, {ENOTDIR, 76}, {EEXIST, 58}, {ENOSPC, 61},       {EDQUOT, 61}, {EACCES, 75},
        {EROFS, 70},  {EIO, 57},     {EMFILE, 67}, {ENAMETOOLONG, 64}, {ENXIO, 68},  {12345, 57},
    };
    for (const auto& c : cases) EXPECT_EQ(dos::ErrorFromErrno(c.host), c.dos) << c.host;
}

TEST(DosErrors, SinkAndLastError) {
    // The sink is a plain function pointer, so what it saw lives in a static: emptied for each run.
    static std::vector<int> seen;
    seen.clear();  // the sink is a plain function, so the list outlives the test's repeats
    dos::SetErrorSink([](int e) { seen.push_back(e); });
    dos::Report(27);
    EXPECT_EQ(seen, std::vector<int>{27});
    EXPECT_EQ(dos::LastError(), 27);
    dos::SetErrorSink(nullptr);
    dos::Report(24);  // remembered only
    EXPECT_EQ(dos::LastError(), 24);
    EXPECT_EQ(seen.size(), 1u);
    dos::Reset();
    EXPECT_EQ(dos::LastError(), 0);
}

// A write prepared here and carried out on other threads: new and replaced files come out as
// WriteFile writes them (the old file's permissions kept), are known to the DOS lookups after
// CompleteWrite, and nothing is ready where the write itself must run here (an injected fault,
// a disk set) or would be refused (read-only), so WriteFile reports as usual.
TEST_F(DosTest, PreparedWritesFromOtherThreads) {
    Put("OLD.KAT", "old");
    ::chmod(Host("OLD.KAT").c_str(), 0640);
    Put("LOCKED.KAT", "locked");
    ASSERT_TRUE(dos::SetAttributes("D:\\LOCKED.KAT", 1));
    Mkdir("SET01");
    dos::MapDiskSet('A', root + "/SET##", 1000);
    dos::SetDiskInDrive('A', 1);

    dos::BeginWriteBatch();
    std::vector<dos::PreparedWrite> plans;
    for (int i = 0; i < 12; ++i)
        plans.push_back(dos::PrepareWrite(dos::LookUpFile("D:\\new" + std::to_string(i) + ".kat")));
    plans.push_back(dos::PrepareWrite(dos::LookUpFile("D:\\old.kat")));
    for (const dos::PreparedWrite& plan : plans) EXPECT_TRUE(plan.ready) << plan.host;
    std::vector<std::thread> threads;
    std::vector<char> written(plans.size());
    for (std::size_t i = 0; i < plans.size(); ++i)
        threads.emplace_back(
            [&, i] { written[i] = dos::WritePrepared(plans[i], "bytes " + std::to_string(i)); });
    for (std::thread& t : threads) t.join();
    for (std::size_t i = 0; i < plans.size(); ++i) {
        EXPECT_TRUE(written[i]);
        dos::CompleteWrite(plans[i]);
    }
    dos::EndWriteBatch();
    EXPECT_TRUE(dos::FileExists("D:\\NEW11.KAT"));  // spelled as the program spelled it
    EXPECT_EQ(Get("new11.kat"), "bytes 11");
    EXPECT_EQ(Get("OLD.KAT"), "bytes 12");
    struct stat sb;
    ASSERT_EQ(::stat(Host("OLD.KAT").c_str(), &sb), 0);
    EXPECT_EQ(sb.st_mode & 0777, 0640u);

    EXPECT_FALSE(dos::PrepareWrite(dos::LookUpFile("D:\\LOCKED.KAT")).ready);
    EXPECT_FALSE(dos::PrepareWrite(dos::LookUpFile("A:\\CAT.KAT")).ready);
    dos::InjectWriteFault(61, 0);
    const dos::PreparedWrite faulted = dos::PrepareWrite(dos::LookUpFile("D:\\FAULT.KAT"));
    EXPECT_FALSE(faulted.ready);
    EXPECT_FALSE(dos::WritePrepared(faulted, "x"));
    EXPECT_FALSE(Has("FAULT.KAT"));
    EXPECT_FALSE(dos::WriteFile("D:\\FAULT.KAT", "x"));  // the fault is still there for WriteFile
    EXPECT_EQ(Errors(), std::vector<int>{61});
}

// Writing the bytes a file already holds keeps the file (no new file, no flush) but renews its
// time as a rewrite does, so its archive attribute shows the write; other bytes of the same
// length replace it; an injected fault still meets a real write, and read-only stays refused.
TEST_F(DosTest, WriteOfUnchangedBytesRenewsOnlyTheTime) {
    Put("RIGON.INI", "menu lines");
    ASSERT_TRUE(dos::SetAttributes("D:\\RIGON.INI", 0));
    const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Host("RIGON.INI").c_str(), past, 0), 0);
    struct stat before, after;
    ASSERT_EQ(::stat(Host("RIGON.INI").c_str(), &before), 0);
    EXPECT_TRUE(dos::WriteFile("D:\\RIGON.INI", "menu lines"));
    ASSERT_EQ(::stat(Host("RIGON.INI").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_GT(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    int attributes = 0;
    ASSERT_TRUE(dos::GetAttributes("D:\\RIGON.INI", attributes));
    EXPECT_EQ(attributes, 32);

    EXPECT_TRUE(dos::WriteFile("D:\\RIGON.INI", "menu LINES"));
    EXPECT_EQ(Get("RIGON.INI"), "menu LINES");
    dos::InjectWriteFault(61, 0);
    EXPECT_FALSE(dos::WriteFile("D:\\RIGON.INI", "menu LINES"));
    EXPECT_EQ(Errors(), std::vector<int>{61});
    ASSERT_TRUE(dos::SetAttributes("D:\\RIGON.INI", 1));
    EXPECT_FALSE(dos::WriteFile("D:\\RIGON.INI", "menu LINES"));
    EXPECT_EQ(Errors(), (std::vector<int>{61, 75}));
    EXPECT_EQ(Names(), (std::vector<std::string>{".dosattr", "RIGON.INI"}));  // nothing left beside it
}

// Only regular files are data: a FIFO (no writer), /dev/zero behind a link and a link to a FIFO
// are refused at once by every read, with the file named to the error sink, and never block.
TEST_F(DosTest, FifosAndDevicesAreRefusedByEveryRead) {
    ASSERT_EQ(::mkfifo(Host("PIPE.TXT").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("/dev/zero", Host("ZERO.TXT").c_str()), 0);
    ASSERT_EQ(::symlink(Host("PIPE.TXT").c_str(), Host("LINK.TXT").c_str()), 0);
    static std::vector<std::string> named;
    dos::SetErrorSink([](int e) {
        Errors().push_back(e);
        named.push_back(dos::ErrorFile());
    });
    for (const std::string name : {"PIPE.TXT", "ZERO.TXT", "LINK.TXT"}) {
        const std::string path = "D:\\" + name;
        std::string bytes = "old";
        dos::TextReader reader;
        const std::vector<std::pair<const char*, bool>> reads = {
            {"ReadFile", dos::ReadFile(path, bytes)},
            {"ReadFile ref", dos::ReadFile(dos::LookUpFile(path), bytes)},
            {"ProbeFile", dos::ProbeFile(path)},
            {"FileLength", dos::FileLength(path) >= 0},
            {"ReadAt", dos::ReadAt(path, 1, 10, bytes)},
            {"OpenText", dos::OpenText(path, reader)},
        };
        for (const auto& [what, ok] : reads) EXPECT_FALSE(ok) << what << " " << name;
        EXPECT_EQ(Errors(), std::vector<int>(reads.size(), dos::kNotAFile)) << name;
        EXPECT_EQ(named, std::vector<std::string>(reads.size(), path)) << name;
        EXPECT_EQ(dos::ReadFileSilently(dos::LookUpFile(path), bytes), dos::kNotAFile) << name;
        EXPECT_TRUE(bytes.empty());
        int pieces = 0;
        EXPECT_EQ(dos::ReadFileInPieces(dos::LookUpFile(path), 16, bytes,
                                        [&](std::string_view) { return ++pieces < 4; }),
                  dos::kNotAFile)
            << name;
        EXPECT_EQ(pieces, 0) << name;
        // What a silent read met is reported as the reading forms report it, the file named.
        dos::ReportReadError(path, dos::kNotAFile);
        EXPECT_EQ(named, std::vector<std::string>(reads.size() + 1, path)) << name;
        Errors().clear();
        named.clear();
    }
    EXPECT_TRUE(dos::ErrorFile().empty());
    // Writing replaces the FIFO with a file instead of waiting for a reader.
    EXPECT_TRUE(dos::WriteFile("D:\\PIPE.TXT", "now a file"));
    EXPECT_EQ(Get("PIPE.TXT"), "now a file");
}
