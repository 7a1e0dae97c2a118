// The in-process DOS commands and their redirection, read back the way the programs read them,
// and commands run as child processes with their DOS path arguments translated.
#include "platform/dos/commands.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "dos_fixture.h"
#include "platform/console/console.h"
#include "platform/dos/attributes.h"
#include "platform/dos/command_line.h"
#include "platform/dos/directory.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "platform/dos/process.h"
#include "platform/dos/testing/faults.h"
#include "platform/kit_state.h"
#include "screenkit/kit.h"

using dostest::DosTest;
using dostest::Errors;
using dostest::Lines;

namespace {
// Names of the file lines of a listing, as the filter reads them: lines whose first character
// is above a blank, name from columns 1-8.
std::vector<std::string> FileLines(const std::string& listing) {
    std::vector<std::string> out;
    for (const auto& l : Lines(listing))
        if (!l.empty() && static_cast<unsigned char>(l[0]) > 32) out.push_back(l);
    return out;
}
}  // namespace

TEST_F(DosTest, DirListsEightDotThreeNamesInNameOrder) {
    Mkdir("TXT");
    Put("TXT/zeta.txt", "12345");
    Put("TXT/DISK0001.TXT", "1");
    Put("TXT/a.txt", "");
    Put("TXT/longfilename.txt", "no 8.3 name");
    Put("TXT/two.dots.txt", "no 8.3 name");
    Put("TXT/other.doc", "other extension");
    dos::SetAttributes("D:\\TXT\\A.TXT", 0);  // leaves bookkeeping in the directory
    EXPECT_EQ(dos::RunCommand("DIR D:\\TXT\\*.TXT > D:\\RIGON.DIR"), 0);
    std::string listing = Get("RIGON.DIR");
    auto files = FileLines(listing);
    ASSERT_EQ(files.size(), 3u) << listing;
    EXPECT_EQ(files[0].substr(0, 12), "A        TXT");
    EXPECT_EQ(files[1].substr(0, 12), "DISK0001 TXT");
    EXPECT_EQ(files[2].substr(0, 12), "ZETA     TXT");
    EXPECT_NE(files[2].find(" 5 "), std::string::npos);
    // Every other line is empty or begins with a blank.
    for (const auto& l : Lines(listing)) {
        if (!l.empty() && l[0] != ' ') {
            EXPECT_TRUE(std::find(files.begin(), files.end(), l) != files.end()) << l;
        }
    }
    EXPECT_NE(listing.find(" Directory of D:\\TXT"), std::string::npos);
    EXPECT_NE(listing.find("3 file(s)"), std::string::npos);
    EXPECT_NE(listing.find("bytes free"), std::string::npos);
    EXPECT_TRUE(Errors().empty());
}

// What DIR cannot list is still named: host names without an 8.3 form that the pattern takes
// with "*" across dots, and a second spelling of a listed name; never hidden names, directories
// or names of another extension.
TEST_F(DosTest, UnlistedFilesAreWhatDirLeavesOut) {
    Mkdir("TXT");
    for (const char* name : {"DISK0001.TXT", "disk0001.txt", "NINECHARS.TXT", "A.B.TXT", "we ird.TXT",
                             "DISK00002.TXT", ".hidden.TXT", "other.doc", "LONGNAME.DOC.TXT.BAK"})
        Put(std::string("TXT/") + name, "x");
    Mkdir("TXT/LONGDIRNAME.TXT");
    struct Case {
        const char* pattern;
        std::vector<std::pair<std::string, std::string>> unlisted;  // name, listed as
    } cases[] = {
        {"D:\\TXT\\*.TXT",
         {{"A.B.TXT", ""},
          {"DISK00002.TXT", ""},
          {"NINECHARS.TXT", ""},
          {"disk0001.txt", "DISK0001.TXT"},
          {"we ird.TXT", ""}}},
        {"D:\\TXT\\DISK*.TXT", {{"DISK00002.TXT", ""}, {"disk0001.txt", "DISK0001.TXT"}}},
        {"D:\\TXT\\DISK0001.TXT", {{"disk0001.txt", "DISK0001.TXT"}}},
        {"D:\\TXT\\*.DOC", {}},
        {"D:\\NODIR\\*.TXT", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::string>> got;
        for (const dos::UnlistedFile& f : dos::UnlistedFiles(c.pattern))
            got.emplace_back(f.name, f.listed_as);
        EXPECT_EQ(got, c.unlisted) << c.pattern;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DosTest, DirNotFoundLineBeginsWithABlank) {
    Mkdir("TXT");
    dos::RunCommand("DIR D:\\TXT\\*.TXT > D:\\OUT.DIR");
    EXPECT_TRUE(FileLines(Get("OUT.DIR")).empty());
    EXPECT_NE(Get("OUT.DIR").find("\r\n File not found\r\n"), std::string::npos);
    dos::RunCommand("DIR D:\\NODIR\\*.TXT > D:\\OUT.DIR");
    EXPECT_TRUE(FileLines(Get("OUT.DIR")).empty());
    EXPECT_TRUE(Errors().empty());  // commands answer in their output, not through the error box
}

TEST_F(DosTest, Redirection) {
    Put("A.TXT", "hello");
    struct Case {
        const char* command;
        const char* file;
        const char* content;  // nullptr: the file must not exist
    } cases[] = {
        {"TYPE D:\\A.TXT > D:\\OUT1.TXT", "OUT1.TXT", "hello"},
        {"TYPE D:\\A.TXT>D:\\OUT2.TXT", "OUT2.TXT", "hello"},
        {"TYPE D:\\A.TXT >NUL", "NUL", nullptr},
        {"TYPE D:\\A.TXT > NUL", "NUL", nullptr},
        {"TYPE D:\\A.TXT > D:\\OUT1.TXT", "OUT1.TXT", "hello"},  // replaced, not appended
        {"TYPE D:\\A.TXT >> D:\\OUT1.TXT", "OUT1.TXT", "hellohello"},
    };
    for (const auto& c : cases) {
        dos::RunCommand(c.command);
        if (c.content) {
            EXPECT_EQ(Get(c.file), c.content) << c.command;
        } else {
            EXPECT_FALSE(Has(c.file)) << c.command;
        }
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"A.TXT", "OUT1.TXT", "OUT2.TXT"}));
}

// A quoted path comes back from the command line as it was, whatever it holds: the characters
// that end quoting, redirect, pipe or chain commands stay part of the word.
TEST_F(DosTest, QuotedPathsComeBackWhole) {
    const std::string paths[] = {
        "C:\\WE\"IRD > X; & Y\\TXT\\*.TXT",
        "C:\\A\"",
        "\"",
        "\"\"",
        "C:\\IN<PUT|PIPE\\",
        "C:\\A\" > B.TXT \"",
        "C:\\MEIN KAT\\RIGON.DIR",
        "",
    };
    for (const std::string& p : paths) {
        const std::string line = "DIR " + dos::Quoted(p) + " > " + dos::Quoted(p + ".DIR");
        const dos::CommandLine cl = dos::ParseCommandLine(line);
        EXPECT_EQ(cl.words, (std::vector<std::string>{"DIR", p})) << line;
        EXPECT_EQ(cl.out, p + ".DIR") << line;
        EXPECT_FALSE(cl.append) << line;
        EXPECT_TRUE(cl.in.empty()) << line;
    }
}

// DIR of a folder whose name holds every character with a meaning of its own on a command line
// writes its listing where it was asked to, and nothing anywhere else.
TEST_F(DosTest, DirInAFolderWithCommandCharacters) {
    const std::string folder = "we\"ird > x; & y";
    Mkdir(folder);
    Mkdir(folder + "/TXT");
    Put(folder + "/TXT/DISK0001.TXT", "1");
    const std::string dir = "D:\\" + folder + "\\";
    EXPECT_EQ(
        dos::RunCommand("DIR " + dos::Quoted(dir + "TXT\\*.TXT") + " > " + dos::Quoted(dir + "RIGON.DIR")),
        0);
    EXPECT_NE(Get(folder + "/RIGON.DIR").find("DISK0001 TXT"), std::string::npos);
    EXPECT_EQ(Names(), (std::vector<std::string>{folder}));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"RIGON.DIR", "TXT"}));
    EXPECT_TRUE(Errors().empty());
}

// The command's own failures are its output; a redirection file that cannot be written is the
// command processor's failure and is reported, so a caller never reads an old listing as new.
TEST_F(DosTest, RedirectionThatCannotBeWrittenIsReported) {
    Mkdir("TXT");
    Put("TXT/DISK0001.TXT", "1");
    Put("OUT.DIR", "old listing");
    dos::InjectWriteFaultOn("OUT.DIR", 75, 0, 2);  // the file made before the command, and its output
    EXPECT_EQ(dos::RunCommand("DIR D:\\TXT\\*.TXT > D:\\OUT.DIR"), -1);
    EXPECT_EQ(Errors(), (std::vector<int>{75}));
    EXPECT_EQ(Get("OUT.DIR"), "old listing");
    Errors().clear();
    EXPECT_EQ(dos::RunCommand("DIR D:\\NODIR\\*.TXT > D:\\OUT.DIR"), 1);  // "Path not found" is output
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DosTest, CopyWithVerifyKeepsContentAndDate) {
    Put("katalog.vlx", std::string("data\xff", 5));
    struct stat before;
    ::stat(Host("katalog.vlx").c_str(), &before);
    EXPECT_EQ(dos::RunCommand("COPY D:\\KATALOG.VLX D:\\KATALOG.BAK /V >NUL"), 0);
    EXPECT_EQ(Get("KATALOG.BAK"), std::string("data\xff", 5));
    struct stat after;
    ::stat(Host("KATALOG.BAK").c_str(), &after);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    // Once more: the backup is replaced, not duplicated in another case.
    Put("katalog.vlx", "new");
    dos::RunCommand("COPY D:\\KATALOG.VLX D:\\katalog.bak /V >NUL");
    EXPECT_EQ(Get("KATALOG.BAK"), "new");
    EXPECT_FALSE(Has("katalog.bak"));
    // A missing source copies nothing and raises no error box.
    EXPECT_NE(dos::RunCommand("COPY D:\\NONE.VLX D:\\NONE.BAK /V >NUL"), 0);
    EXPECT_FALSE(Has("NONE.BAK"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DosTest, CopyPatternIntoDirectoryAndWithTemplate) {
    Put("A.TXT", "a");
    Put("B.TXT", "b");
    Mkdir("OUT");
    dos::RunCommand("COPY D:\\*.TXT D:\\OUT > D:\\COPY.LOG");
    EXPECT_EQ(Names("OUT"), (std::vector<std::string>{"A.TXT", "B.TXT"}));
    EXPECT_NE(Get("COPY.LOG").find("2 file(s) copied"), std::string::npos);
    dos::RunCommand("COPY D:\\*.TXT D:\\OUT\\*.BAK >NUL");
    EXPECT_EQ(Names("OUT"), (std::vector<std::string>{"A.BAK", "A.TXT", "B.BAK", "B.TXT"}));
}

TEST_F(DosTest, XcopyCreatesTheTargetDirectory) {
    Mkdir("KAT");
    Put("KAT/one.kat", "1");
    Put("KAT/TWO.KAT", "22");
    Put("KATALOG.EXE", "exe");
    dos::RunCommand("XCOPY D:\\KAT\\*.KAT D:\\TARGET\\CAT\\KAT\\*.* /V >NUL");
    EXPECT_EQ(Names("TARGET/CAT/KAT"), (std::vector<std::string>{"ONE.KAT", "TWO.KAT"}));
    EXPECT_EQ(Get("TARGET/CAT/KAT/TWO.KAT"), "22");
    dos::RunCommand("XCOPY D:\\KATALOG.EXE D:\\TARGET\\CAT\\*.* /V > NUL");
    EXPECT_EQ(Get("TARGET/CAT/KATALOG.EXE"), "exe");
    dos::RunCommand("XCOPY D:\\KAT D:\\COPY > D:\\X.LOG");
    EXPECT_EQ(Names("COPY"), (std::vector<std::string>{"ONE.KAT", "TWO.KAT"}));
    EXPECT_NE(Get("X.LOG").find("2 File(s) copied"), std::string::npos);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DosTest, XcopyOntoAFullDiskStopsWithoutErrorBox) {
    dos::MapDiskSet('A', root + "/DISK##", 100);
    Put("BIG.DAT", std::string(150, 'b'));
    dos::RunCommand("XCOPY D:\\BIG.DAT A:\\*.* /V >NUL");
    EXPECT_FALSE(dos::FileExists("A:\\BIG.DAT"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DosTest, LabelIsKeptBesideTheFilesAndOutOfListings) {
    dos::MapDiskSet('A', root + "/DISK##", 368640);
    EXPECT_EQ(dos::VolumeLabel('A'), "");
    dos::RunCommand("LABEL A: KATALOG1-02");
    EXPECT_EQ(dos::VolumeLabel('A'), "KATALOG1-02");
    dos::RunCommand("LABEL A: averyverylonglabel");
    EXPECT_EQ(dos::VolumeLabel('A'), "AVERYVERYLO");
    EXPECT_TRUE(dos::ListDir("A:\\*.*").empty());
    dos::RunCommand("DIR A:\\ > D:\\A.DIR");
    EXPECT_NE(Get("A.DIR").find(" Volume in drive A is AVERYVERYLO"), std::string::npos);
    EXPECT_TRUE(FileLines(Get("A.DIR")).empty());
    dos::SetDiskInDrive('A', 2);
    EXPECT_EQ(dos::VolumeLabel('A'), "");
}

TEST_F(DosTest, DelRenTypeCdMd) {
    Put("A.TXT", "a");
    Put("B.TXT", "b");
    dos::RunCommand("REN D:\\A.TXT C.TXT");
    EXPECT_EQ(Names(), (std::vector<std::string>{"B.TXT", "C.TXT"}));
    dos::RunCommand("DEL D:\\B.TXT");
    EXPECT_EQ(Names(), (std::vector<std::string>{"C.TXT"}));
    dos::RunCommand("MD D:\\NEW");
    EXPECT_TRUE(dos::DirExists("D:\\NEW"));
    dos::RunCommand("D:");
    dos::RunCommand("CD \\NEW");
    EXPECT_EQ(dos::CurrentDir(), "\\NEW");
    dos::RunCommand("TYPE ..\\C.TXT > COPY.TXT");
    EXPECT_EQ(Get("NEW/COPY.TXT"), "a");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DosTest, ChildProcessGetsHostPathsAndNoShell) {
    Mkdir("Sub");
    Put("Sub/file.txt", "x");
    dos::RunCommand("env echo D:\\SUB\\FILE.TXT /V $HOME;true > D:\\OUT.TXT");
    EXPECT_EQ(Get("OUT.TXT"), Host("Sub/file.txt") + " /V $HOME;true\n");
    EXPECT_EQ(dos::RunCommand("NOSUCHPROGRAM_X > D:\\BAD.TXT"), 127);
    EXPECT_NE(Get("BAD.TXT").find("Bad command or file name"), std::string::npos);
}

TEST_F(DosTest, BatchFileRunsLineByLine) {
    Put("A.TXT", "a");
    Put("GO.BAT", "@ECHO OFF\r\nCOPY D:\\A.TXT D:\\B.TXT >NUL\r\nREM done\r\n");
    dos::RunCommand("D:\\GO");
    EXPECT_EQ(Get("B.TXT"), "a");
}

TEST_F(DosTest, EditorForEdit) {
    struct Case {
        const char* visual;
        const char* editor;
        const char* expect;
    } cases[] = {
        {"myvisual", "myeditor", "myvisual D:\\RIGON.INI"},
        {nullptr, "myeditor", "myeditor D:\\RIGON.INI"},
    };
    std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", root.c_str(), 1);  // no EDIT, no editor on the PATH
    for (const auto& c : cases) {
        if (c.visual)
            ::setenv("VISUAL", c.visual, 1);
        else
            ::unsetenv("VISUAL");
        ::setenv("EDITOR", c.editor, 1);
        EXPECT_EQ(dos::EditorCommand("EDIT D:\\RIGON.INI"), c.expect);
    }
    ::unsetenv("VISUAL");
    ::unsetenv("EDITOR");
    EXPECT_EQ(dos::EditorCommand("EDIT D:\\RIGON.INI"), "vi D:\\RIGON.INI");
    EXPECT_EQ(dos::EditorCommand("NOTEPAD X"), "NOTEPAD X");
    ::setenv("PATH", old_path.c_str(), 1);
}

TEST_F(DosTest, ProgramsWithoutExtensionRunUnderTheirDosName) {
    Put("hello", "#!/bin/sh\necho \"hi $1\"\n");
    ::chmod(Host("hello").c_str(), 0755);
    EXPECT_EQ(dos::RunCommand("D:\\HELLO.EXE there > D:\\OUT.TXT"), 0);
    EXPECT_EQ(Get("OUT.TXT"), "hi there\n");
    dos::RunCommand("D:");
    EXPECT_EQ(dos::RunCommand("HELLO you > OUT2.TXT"), 0);  // the current directory first
    EXPECT_EQ(Get("OUT2.TXT"), "hi you\n");
}

TEST_F(DosTest, EmptyCommandStartsTheUsersShell) {
    Put("fakesh", "#!/bin/sh\necho shell > \"$MARK\"\n");
    ::chmod(Host("fakesh").c_str(), 0755);
    std::string old = std::getenv("SHELL") ? std::getenv("SHELL") : "";
    ::setenv("SHELL", Host("fakesh").c_str(), 1);
    ::setenv("MARK", Host("mark").c_str(), 1);
    dos::RunChild("");
    EXPECT_EQ(Get("mark"), "shell\n");
    ::setenv("SHELL", old.c_str(), 1);
    ::unsetenv("MARK");
}

TEST_F(DosTest, ExecProgramReplacesTheProcess) {
    pid_t pid = ::fork();
    if (pid == 0) {
        dos::ExecProgram("env echo D:\\X.TXT > " + Host("exec.txt"));
        ::_exit(99);  // reached only when the exec failed
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Get("exec.txt"), Host("X.TXT") + "\n");
    // A program that does not exist reports 53 and returns.
    dos::ExecProgram("NO_SUCH_PROGRAM_Y");
    EXPECT_EQ(Errors(), std::vector<int>{53});
}

TEST_F(DosTest, OutputWithoutRedirectionLandsOnTheProgramsScreen) {
    Put("A.TXT", "first\r\nsecond\r\n");
    console::InstallHeadless();
    kit::KitInit();
    kit::Locate(3, 1);
    dos::RunCommand("TYPE D:\\A.TXT");
    EXPECT_EQ(kit::ScreenReadText(3, 1, 6), "first ");
    EXPECT_EQ(kit::ScreenReadText(4, 1, 6), "second");
    console::Uninstall();
    kit::ResetState();
}
