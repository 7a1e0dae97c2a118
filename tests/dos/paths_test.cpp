// DOS paths on the host: case-insensitive lookup, drive mapping, disk sets, the .EXE answer of
// extensionless programs and the program directory taken from argv[0].
#include "platform/dos/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "dos_fixture.h"
#include "platform/dos/commands.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/files.h"
#include "platform/dos/init.h"

using dostest::DosTest;
using dostest::Errors;

TEST_F(DosTest, LookupIsCaseInsensitivePerComponent) {
    Mkdir("Cat");
    Mkdir("Cat/txt");
    Put("Cat/txt/disk0001.txt", "x");
    Put("Cat/rigon.dat", "y");
    struct Case {
        const char* dos;
        const char* host;  // relative to D:\ .
    } cases[] = {
        {"D:\\CAT\\RIGON.DAT", "Cat/rigon.dat"},
        {"d:\\cat\\TXT\\DISK0001.TXT", "Cat/txt/disk0001.txt"},
        {"D:/Cat/Txt/Disk0001.Txt", "Cat/txt/disk0001.txt"},
        {"D:\\CAT\\TXT\\..\\RIGON.DAT", "Cat/rigon.dat"},
        {"D:\\CAT\\NEW.TXT", "Cat/NEW.TXT"},  // created files keep the spelling of the program
        {"D:\\", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dos::HostPath(c.dos), root + (*c.host ? "/" : "") + c.host) << c.dos;
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DosTest, ExactSpellingWinsOverOtherCase) {
    Put("readme.txt", "lower");
    Put("README.TXT", "upper");
    EXPECT_EQ(dos::HostPath("D:\\README.TXT"), Host("README.TXT"));
    EXPECT_EQ(dos::HostPath("D:\\Readme.Txt"), Host("README.TXT"));  // first in name order
}

TEST_F(DosTest, ErrorsOfPaths) {
    Put("file", "x");
    struct Case {
        const char* dos;
        int error;
    } cases[] = {
        {"Q:\\X.TXT", 71},         // drive not mapped
        {"D:\\NODIR\\X.TXT", 76},  // directory missing
        {"D:\\FILE\\X.TXT", 76},   // a file used as a directory
    };
    for (const auto& c : cases) {
        Errors().clear();
        EXPECT_EQ(dos::HostPath(c.dos), "") << c.dos;
        EXPECT_EQ(Errors(), std::vector<int>{c.error}) << c.dos;
        EXPECT_EQ(dos::LastError(), c.error);
    }
    Errors().clear();
    EXPECT_EQ(dos::HostPath("Q:\\X", false), "");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DosTest, RelativePathsFollowCurrentDriveAndDirectory) {
    Mkdir("sub");
    Put("sub/a.txt", "a");
    ASSERT_TRUE(dos::SetDrive('d'));
    EXPECT_EQ(dos::CurrentDrive(), "D:");
    EXPECT_EQ(dos::CurrentDir(), "\\");
    dos::RunCommand("CD SUB");
    EXPECT_EQ(dos::CurrentDir(), "\\sub");
    EXPECT_EQ(dos::HostPath("A.TXT"), Host("sub/a.txt"));
    EXPECT_EQ(dos::HostPath("\\SUB\\A.TXT"), Host("sub/a.txt"));
    EXPECT_FALSE(dos::SetDrive('Q'));
    EXPECT_EQ(Errors().back(), 71);
    EXPECT_EQ(dos::CurrentDrive(), "D:");
}

TEST_F(DosTest, DosPathFromHostUsesTheDeepestDrive) {
    Mkdir("sub");
    EXPECT_EQ(dos::DosPathFromHost(Host("sub/x.txt")), "D:\\sub\\x.txt");
    EXPECT_EQ(dos::DosPathFromHost("/usr/bin"), "C:\\usr\\bin");
}

TEST_F(DosTest, DiskSetHasOneDirectoryPerDiskAndItsOwnCapacity) {
    dos::MapDiskSet('A', root + "/DISK##", 1000);
    EXPECT_TRUE(dos::IsDiskSet('A'));
    EXPECT_FALSE(dos::IsDiskSet('D'));
    EXPECT_TRUE(dos::WriteFile("A:\\ONE.TXT", std::string(300, 'x')));
    EXPECT_EQ(Get("DISK01/ONE.TXT"), std::string(300, 'x'));
    EXPECT_EQ(dos::DiskFree('A'), 700);
    // A file that does not fit reports a full disk and leaves nothing behind.
    EXPECT_FALSE(dos::WriteFile("A:\\BIG.TXT", std::string(800, 'y')));
    EXPECT_EQ(Errors().back(), 61);
    EXPECT_FALSE(Has("DISK01/BIG.TXT"));
    dos::SetDiskInDrive('A', 2);
    EXPECT_EQ(dos::DiskFree('A'), 1000);
    EXPECT_TRUE(dos::WriteFile("A:\\BIG.TXT", std::string(800, 'y')));
    EXPECT_TRUE(Has("DISK02/BIG.TXT"));
    EXPECT_FALSE(dos::FileExists("A:\\ONE.TXT"));
}

TEST_F(DosTest, ExtensionlessProgramAnswersToExeName) {
    Put("rigon",
        "\x7f"
        "ELF");
    ::chmod(Host("rigon").c_str(), 0755);
    Put("notes", "text");  // not executable: no .EXE answer
    EXPECT_EQ(dos::HostPath("D:\\RIGON.EXE"), Host("rigon"));
    EXPECT_EQ(dos::HostPath("D:\\NOTES.EXE"), Host("NOTES.EXE"));
    Put("rigon.exe", "real");  // a file of that very name comes first
    EXPECT_EQ(dos::HostPath("D:\\RIGON.EXE"), Host("rigon.exe"));
    // The doubled extension stays a name of its own.
    EXPECT_EQ(dos::HostPath("D:\\RIGON.EXE.EXE"), Host("RIGON.EXE.EXE"));
}

TEST_F(DosTest, ProgramDirFromArgv0WithoutResolvingLinks) {
    Mkdir("real");
    Mkdir("cat");
    Put("real/prog", "#!/bin/sh\n");
    ::chmod(Host("real/prog").c_str(), 0755);
    ASSERT_EQ(::symlink(Host("real/prog").c_str(), Host("cat/prog").c_str()), 0);
    dos::Init(Host("cat/prog").c_str());
    dos::MapDrive('D', root);
    EXPECT_EQ(dos::ProgramDir(), "D:\\cat\\");

    // Without a slash the program is searched on PATH.
    std::string old = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (Host("cat") + ":" + old).c_str(), 1);
    dos::Init("prog");
    dos::MapDrive('D', root);
    EXPECT_EQ(dos::ProgramDir(), "D:\\cat\\");
    ::setenv("PATH", old.c_str(), 1);
    dos::Reset();
}
