// The cache of path lookups: what is changed through the DOS functions shows at once (even within
// one tick of the file system's clock), what changes behind their back shows once the directory's
// time or identity changed, and a child process leaves nothing stale.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "dos_fixture.h"
#include "platform/dos/commands.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"

using dostest::DosTest;
using dostest::Errors;

namespace {

// Sets a directory's modification time to a fixed value, as a change by another program would
// move it (without depending on the clock's resolution).
void SetDirTime(const std::string& dir, long sec) {
    timespec times[2] = {{sec, 0}, {sec, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.c_str(), times, 0), 0);
}

// Puts a directory's modification time back to what it was, as a file system with a coarse
// clock leaves it for changes within one tick.
struct SameTick {
    explicit SameTick(std::string d) : dir(std::move(d)) { ::stat(dir.c_str(), &before); }
    ~SameTick() {
        timespec keep[2] = {before.st_mtim, before.st_mtim};
        ::utimensat(AT_FDCWD, dir.c_str(), keep, 0);
    }
    std::string dir;
    struct stat before {};
};

}  // namespace

TEST_F(DosTest, ChangesThroughDosShowAtOnce) {
    Mkdir("Kat");
    // A missing name: the lookup searches the directory, which is then kept.
    EXPECT_EQ(dos::HostPath("D:\\KAT\\Disk1.kat"), Host("Kat/Disk1.kat"));
    {
        SameTick tick(Host("Kat"));
        ASSERT_TRUE(dos::WriteFile("D:\\KAT\\Disk1.kat", "a"));
    }
    EXPECT_EQ(dos::HostPath("D:\\KAT\\DISK1.KAT"), Host("Kat/Disk1.kat"));
    {
        SameTick tick(Host("Kat"));
        ASSERT_TRUE(dos::AppendFile("D:\\KAT\\Second.Kat", "b"));
    }
    EXPECT_EQ(dos::HostPath("D:\\KAT\\SECOND.KAT"), Host("Kat/Second.Kat"));
    {
        SameTick tick(Host("Kat"));
        ASSERT_TRUE(dos::RenameFile("D:\\KAT\\SECOND.KAT", "D:\\KAT\\Third.Kat"));
    }
    EXPECT_EQ(dos::HostPath("D:\\KAT\\THIRD.KAT"), Host("Kat/Third.Kat"));
    EXPECT_FALSE(dos::FileExists("D:\\KAT\\SECOND.KAT"));
    EXPECT_EQ(dos::HostPath("D:\\KAT\\SECOND.KAT"), Host("Kat/SECOND.KAT"));
    {
        SameTick tick(Host("Kat"));
        ASSERT_TRUE(dos::DeleteFile("D:\\KAT\\DISK1.KAT"));
    }
    EXPECT_EQ(dos::HostPath("D:\\KAT\\DISK1.KAT"), Host("Kat/DISK1.KAT"));
    ASSERT_TRUE(dos::MakeDir("D:\\KAT\\Sub"));
    ASSERT_TRUE(dos::WriteFile("D:\\KAT\\SUB\\X.TXT", "x"));
    EXPECT_EQ(Get("Kat/Sub/X.TXT"), "x");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DosTest, RenamedOrRemovedDirectoryIsNotUsedFromTheCache) {
    Mkdir("old");
    Put("old/f.txt", "1");
    EXPECT_TRUE(dos::FileExists("D:\\OLD\\F.TXT"));
    ASSERT_TRUE(dos::RenameFile("D:\\OLD", "D:\\New"));
    EXPECT_FALSE(dos::FileExists("D:\\OLD\\F.TXT"));
    EXPECT_EQ(dos::HostPath("D:\\NEW\\F.TXT"), Host("New/f.txt"));
    // Behind the cache's back: the directory goes and another of the same name comes.
    ASSERT_EQ(std::remove(Host("New/f.txt").c_str()), 0);
    ASSERT_EQ(::rmdir(Host("New").c_str()), 0);
    Mkdir("NEW");
    Put("NEW/F.txt", "2");
    std::string bytes;
    ASSERT_TRUE(dos::ReadFile("D:\\NEW\\F.TXT", bytes));
    EXPECT_EQ(bytes, "2");
    EXPECT_EQ(dos::HostPath("D:\\New\\f.txt"), Host("NEW/F.txt"));
    // Through the command processor.
    EXPECT_EQ(dos::RunCommand("REN D:\\NEW\\F.TXT G.TXT"), 0);
    EXPECT_FALSE(dos::FileExists("D:\\NEW\\F.TXT"));
    EXPECT_TRUE(dos::FileExists("D:\\NEW\\G.TXT"));
    EXPECT_EQ(dos::RunCommand("DEL D:\\NEW\\G.TXT"), 0);
    EXPECT_EQ(dos::RunCommand("RD D:\\NEW"), 0);
    EXPECT_FALSE(dos::DirExists("D:\\NEW"));
    EXPECT_EQ(dos::RunCommand("MD D:\\Made"), 0);
    EXPECT_EQ(dos::HostPath("D:\\MADE"), Host("Made"));
}

TEST_F(DosTest, ChangesByOtherProgramsShowWhenTheDirectoryTimeMoves) {
    Mkdir("txt");
    EXPECT_EQ(dos::HostPath("D:\\TXT\\NOTES.TXT"), Host("txt/NOTES.TXT"));  // searched: kept
    Put("txt/notes.txt", "n");
    SetDirTime(Host("txt"), 1000000000);
    EXPECT_EQ(dos::HostPath("D:\\TXT\\NOTES.TXT"), Host("txt/notes.txt"));
    ASSERT_EQ(std::remove(Host("txt/notes.txt").c_str()), 0);
    SetDirTime(Host("txt"), 1000000001);
    EXPECT_EQ(dos::HostPath("D:\\TXT\\NOTES.TXT"), Host("txt/NOTES.TXT"));
}

TEST_F(DosTest, ChildProcessesLeaveNoStaleLookups) {
    Mkdir("out");
    EXPECT_EQ(dos::HostPath("D:\\OUT\\LIST.TXT"), Host("out/LIST.TXT"));
    // The child makes a lower-case name in the same tick of the clock: only dropping the
    // cache after it finds it.
    std::string script = Host("mk.sh");
    Put("mk.sh", "#!/bin/sh\n: > \"$1/list.txt\"\n");
    ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
    const std::string dir = Host("out");
    struct stat before;
    ASSERT_EQ(::stat(dir.c_str(), &before), 0);
    dos::RunCommand(script + " " + dir);
    ASSERT_TRUE(Has("out/list.txt"));
    timespec keep[2] = {before.st_mtim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.c_str(), keep, 0), 0);
    EXPECT_EQ(dos::HostPath("D:\\OUT\\LIST.TXT"), Host("out/list.txt"));
}
