// DOS executables started by the programs: the MZ test, the DOSBox argument vector (checked
// with a dosbox script on the PATH that records its arguments) and the message without DOSBox.
#include "platform/dos/dos_program.h"

#include <sys/stat.h>

#include <cstdlib>

#include "dos_fixture.h"
#include "platform/dos/commands.h"
#include "platform/dos/drives.h"
#include "platform/dos/process.h"

using dostest::DosTest;

namespace {

class DosProgramTest : public DosTest {
  protected:
    void SetUp() override {
        DosTest::SetUp();
        const char* p = std::getenv("PATH");
        old_path = p ? p : "";
        Mkdir("bin");
        ::setenv("PATH", Host("bin").c_str(), 1);
        Mkdir("KAT");
        Mkdir("KAT/TXT");
        Put("KAT/TXT/DISK0001.TXT", "x");
        Put("KAT/KATALOG.EXE", std::string("MZ\x50\x01\0\0", 6));
        ::chmod(Host("KAT/KATALOG.EXE").c_str(), 0755);
    }
    void TearDown() override {
        ::setenv("PATH", old_path.c_str(), 1);
        DosTest::TearDown();
    }
    void FakeDosbox() {
        // Records the directory it started in, then one argument per line.
        Put("bin/dosbox",
            "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > " + Host("args") + "\n");
        ::chmod(Host("bin/dosbox").c_str(), 0755);
    }
    std::string old_path;
};

}  // namespace

TEST_F(DosTest, MzFilesAreKnownByTheirFirstTwoBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        bool mz;
    } cases[] = {
        {"A.EXE", std::string("MZ\0\0", 4), true},
        {"B.COM", "MZxyz", true},
        {"C.EXE", "ZM", false},
        {"D.EXE", "M", false},
        {"E",
         "\x7f"
         "ELF",
         false},
        {"F.BAT", "@ECHO OFF", false},
    };
    for (const auto& c : cases) {
        Put(c.name, c.bytes);
        EXPECT_EQ(dos::IsMzFile(Host(c.name)), c.mz) << c.name;
    }
    EXPECT_FALSE(dos::IsMzFile(Host("MISSING.EXE")));
}

// DOSBox mounts the directory it starts in: its own command line cannot hold a directory whose
// name has a quote, so the name never goes into it.
TEST_F(DosProgramTest, DosProgramRunsInDosboxWithItsDirectoryAsDriveC) {
    FakeDosbox();
    for (const std::string folder : {"KAT", "we\"ird > x; & y"}) {
        if (folder != "KAT") {
            Mkdir(folder);
            Mkdir(folder + "/TXT");
            Put(folder + "/KATALOG.EXE", std::string("MZ\x50\x01\0\0", 6));
            ::chmod(Host(folder + "/KATALOG.EXE").c_str(), 0755);
        }
        const std::string dos_dir = "D:\\" + folder + "\\";
        EXPECT_EQ(dos::RunCommand(dos::Quoted(dos_dir + "KATALOG.EXE") + " " +
                                  dos::Quoted(dos_dir + "TXT\\DISK0001.TXT") + " /X"),
                  0);
        std::vector<std::string> expect = {
            Host(folder), "-c",  "MOUNT C .", "-c", "C:", "-c", "KATALOG.EXE C:\\TXT\\DISK0001.TXT /X",
            "-c",         "EXIT"};
        std::string recorded;  // one argument per line, after the directory it started in
        for (const auto& a : expect) recorded += a + "\n";
        EXPECT_EQ(Get("args"), recorded) << folder;
    }
}

TEST_F(DosProgramTest, DosProgramFoundByItsNameInTheCurrentDirectory) {
    FakeDosbox();
    ASSERT_TRUE(dos::SetDrive('D'));
    dos::RunCommand("CD \\KAT");
    dos::RunChild("KATALOG");
    EXPECT_NE(Get("args").find("KATALOG.EXE\n-c\nEXIT\n"), std::string::npos) << Get("args");
}

TEST_F(DosProgramTest, WithoutDosboxTheMessageSaysWhatIsMissing) {
    EXPECT_EQ(dos::RunCommand("D:\\KAT\\KATALOG.EXE > D:\\OUT.TXT"), 127);
    const std::string out = Get("OUT.TXT");
    EXPECT_NE(out.find("KATALOG.EXE is a DOS program"), std::string::npos) << out;
    EXPECT_NE(out.find("dosbox"), std::string::npos) << out;
    EXPECT_FALSE(Has("args"));
}

TEST_F(DosProgramTest, HostProgramsStillRunNatively) {
    FakeDosbox();
    Put("KAT/HOST", "#!/bin/sh\necho native\n");
    ::chmod(Host("KAT/HOST").c_str(), 0755);
    EXPECT_EQ(dos::RunCommand("D:\\KAT\\HOST > D:\\OUT.TXT"), 0);
    EXPECT_EQ(Get("OUT.TXT"), "native\n");
    EXPECT_FALSE(Has("args"));
}
