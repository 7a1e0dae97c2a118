// DEVICES.INI: the parser on its own, and Init applying a file in the program directory.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "dos_fixture.h"
#include "platform/dos/devices_ini.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "platform/dos/init.h"
#include "platform/dos/paths.h"
#include "platform/dos/printer.h"
#include "platform/dos/system.h"
#include "platform/dos/testing/faults.h"
#include "support/frame_env.h"

using dostest::DosTest;
using dostest::Errors;

// Of the fifteen lines, seven shape the result. The rest (the comment, the E: line without a
// capacity, LPT4:, the lines without a name or a value) must vanish without upsetting their
// neighbours.
TEST(DevicesIni, ParsesDrivesPortsAndSkipsTheRest) {
    dos::DevicesIni ini = dos::ParseDevicesIni(
        "; comment\r\n"
        "A: = /media/DISK## 368640 ; 360 KB disks\r\n"
        "b:=/x/FLOP##\t737280\n"
        "D: = /mnt/my data\n"
        "E: = /x/DISK## lots\n"  // disk set without a capacity: skipped
        "LPT1: = /tmp/print.out\n"
        "lpt3 = |lp -d office\n"
        "LPT4: = /no/such/port\n"
        "COM2: = /dev/ttyS1\n"
        "D: = /mnt/other\n"  // a later line for the same drive wins
        "garbage\n= value\nA: =\n");
    // Six lines name a drive but three entries remain: E: is dropped, the two D: lines share one
    // entry, and the empty A: at the end does not disturb the first A:. ASSERT stops the test here
    // because the lines below index the vector.
    ASSERT_EQ(ini.drives.size(), 3u);
    EXPECT_EQ(ini.drives[0].letter, 'A');
    EXPECT_TRUE(ini.drives[0].disk_set);
    EXPECT_EQ(ini.drives[0].path, "/media/DISK##");
    EXPECT_EQ(ini.drives[0].capacity, 368640);
    EXPECT_EQ(ini.drives[1].letter, 'B');
    EXPECT_EQ(ini.drives[1].capacity, 737280);
    EXPECT_EQ(ini.drives[2].letter, 'D');
    EXPECT_FALSE(ini.drives[2].disk_set);
    EXPECT_EQ(ini.drives[2].path, "/mnt/other");
    ASSERT_EQ(ini.printers.size(), 2u);
    EXPECT_EQ(ini.printers[0].number, 1);
    EXPECT_EQ(ini.printers[0].value, "/tmp/print.out");
    EXPECT_EQ(ini.printers[1].number, 3);
    EXPECT_EQ(ini.printers[1].value, "|lp -d office");
    EXPECT_EQ(ini.serial_ports, 1);
}

// Each quote character switches the quoted state, so a doubled quote closes and reopens it. In the
// third case the semicolon after "hi" follows three quotes and is therefore text. In the last two
// cases a quote never closes, and the whole line is refused rather than cut at the semicolon.
TEST(DevicesIni, SemicolonStartsACommentOnlyOutsideQuotes) {
    struct Case {
        const char* line;
        const char* value;  // of LPT1:, "" when the line is refused
    } cases[] = {
        {"LPT1: = |sh -c \"sleep 2; cat >/tmp/out\"", "|sh -c \"sleep 2; cat >/tmp/out\""},
        {"LPT1: = |lp -t \"a;b\" ; \"comment", "|lp -t \"a;b\""},
        {"LPT1: = |lp -t \"say \"\"hi;\"\"\" -n 2", "|lp -t \"say \"\"hi;\"\"\" -n 2"},
        {"LPT1: = |sh -c \"exit 3; x", ""},
        {"LPT1: = |lp \"; x", ""},
    };
    for (const auto& c : cases) {
        dos::DevicesIni ini = dos::ParseDevicesIni(c.line);
        EXPECT_EQ(ini.printers.empty() ? "" : ini.printers[0].value, c.value) << c.line;
    }
    // A refused line leaves the entry before it in force.
    dos::DevicesIni ini = dos::ParseDevicesIni("LPT1: = |lp\nLPT1: = |lp -t \"open\n");
    ASSERT_EQ(ini.printers.size(), 1u);
    EXPECT_EQ(ini.printers[0].value, "|lp");
}

TEST(DevicesIni, AnyBytesGiveAResult) {
    std::string junk;
    // 7919 leaves 239 modulo 256, an odd step, so any 256 consecutive rounds produce every byte
    // value once; 2000 rounds cover them all at least seven times.
    for (int i = 0; i < 2000; ++i) junk += static_cast<char>((i * 7919) % 256);
    // The length 13 is spelled out because the text starts with a NUL and holds another; without
    // it the string would come out empty.
    junk += std::string("\0A: = /x\0y 5\n", 13);
    dos::DevicesIni ini = dos::ParseDevicesIni(junk);
    // A letter has at most one entry, so even junk cannot give more than 26 drives.
    EXPECT_LE(ini.drives.size(), 26u);
    EXPECT_TRUE(dos::ParseDevicesIni("").drives.empty());
}

// The relative host names checked here (DISK01, data, printed.txt) all come out under the
// temporary directory that holds prog, so Init must resolve the file's paths against the program's
// directory. Both files have to exist before Init runs.
TEST_F(DosTest, InitReadsDevicesIniBesideTheProgram) {
    const std::string ini = support::ReadBytes(std::string(FIXTURES_DIR) + "/dos/DEVICES.INI");
    ASSERT_FALSE(ini.empty());
    Put("devices.ini", ini);  // found whatever its case
    Put("prog", "");
    Mkdir("data");
    dos::Init(Host("prog").c_str());
    EXPECT_TRUE(dos::IsDiskSet('A'));
    EXPECT_EQ(dos::DiskFree('A'), 368640);
    EXPECT_TRUE(dos::WriteFile("A:\\X.TXT", "12345"));
    // The test itself makes no DISK01 directory; disk 1 of the set gets its directory without the
    // test's help.
    EXPECT_EQ(Get("DISK01/X.TXT"), "12345");
    // Free space falls by the exact byte count, 368640 - 5 = 368635, with no rounding up to whole
    // clusters.
    EXPECT_EQ(dos::DiskFree('A'), 368640 - 5);
    EXPECT_EQ(dos::HostPath("D:\\NEW.TXT"), Host("data/NEW.TXT"));
    // The parent of drive B:'s disks does not exist: the drive is not ready.
    EXPECT_EQ(dos::HostPath("B:\\X.TXT"), "");
    EXPECT_EQ(Errors().back(), 71);
    EXPECT_EQ(dos::DiskFree('Q'), -1);
    EXPECT_EQ(dos::PrinterCount(), 2);
    EXPECT_EQ(dos::SerialCount(), 1);
    ASSERT_TRUE(dos::PrinterOpen(1));
    EXPECT_TRUE(dos::PrinterWrite("line 1\r\n"));
    dos::PrinterClose();
    EXPECT_EQ(Get("printed.txt"), "line 1\r\n");
    EXPECT_FALSE(dos::PrinterOpen(3));
    EXPECT_EQ(Errors().back(), 68);
}

TEST_F(DosTest, PrinterPipeAndFaults) {
    // tee copies what it reads into a file, which shows exactly which bytes went down the pipe.
    dos::MapPrinter(2, "|tee " + Host("piped.txt"));
    ASSERT_TRUE(dos::PrinterOpen(2));
    EXPECT_TRUE(dos::PrinterWrite("page\f"));
    dos::InjectWriteFault(27);  // out of paper
    // The injected fault serves one write: "more" is reported and lost, the port stays open, and
    // "again" goes through.
    EXPECT_FALSE(dos::PrinterWrite("more"));
    EXPECT_EQ(Errors().back(), 27);
    EXPECT_TRUE(dos::PrinterWrite("again"));
    // tee writes the file in its own process, so the check below relies on PrinterClose returning
    // only after tee has finished.
    dos::PrinterClose();
    EXPECT_EQ(Get("piped.txt"), "page\fagain");
    dos::MapPrinter(3, "|no-such-printer-command");
    // A command that cannot be started must already show when the port is opened, not at the first
    // write.
    EXPECT_FALSE(dos::PrinterOpen(3));
    EXPECT_EQ(Errors().back(), 68);
}

namespace {

// Closes the printer port as the printing does: waits for its command while it runs.
dos::PortState Finished() {
    dos::PortState s;
    // The loop has no limit of its own. With a command that hangs it ends because the time-out set
    // by SetPrinterTimeout turns the state into kFailed.
    while ((s = dos::PrinterFinish(100)) == dos::PortState::kBusy) {
    }
    return s;
}

// True while the process runs (a zombie has ended).
bool Running(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    // A process that is gone has no stat file, so the read fails and it counts as not running.
    if (!std::getline(stat, line)) return false;
    // The command name stands in parentheses and may itself hold blanks or parentheses, so the
    // search runs from the end. In "1234 (sleep) S 1" the last parenthesis is at index 11 and the
    // state letter at 13.
    const std::size_t paren = line.rfind(')');
    return paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] != 'Z' &&
           line[paren + 2] != 'X';
}

}  // namespace

TEST_F(DosTest, APrinterCommandThatFailsIsADeviceFault) {
    struct Case {
        const char* command;
        std::size_t bytes;
        bool ok;
    } cases[] = {
        {"|cat", 100, true},
        {"|sh -c \"cat; exit 3\"", 100, false},  // reads all, then fails
        {"|sh -c \"exit 3\"", 100, false},       // ends unread; what it was sent fits the pipe
        {"|sh -c \"exit 3\"", 1 << 20, false},   // ... or fills it
        {"|sh -c \"kill -9 $$\"", 100, false},   // killed
        // Ends at once while a command it started holds the pipe and reads nothing.
        {"|sh -c \"exec 3<&0; sleep 30 <&3 & exit 3\"", 1 << 20, false},
    };
    // The last case must give 25, not the 24 of a time-out, so the shell's exit has to be noticed
    // although its sleep still holds the pipe.
    dos::SetPrinterTimeout(5000);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.bytes));
        Errors().clear();
        dos::MapPrinter(1, c.command);
        ASSERT_TRUE(dos::PrinterOpen(1));
        // A failure may surface in the write, when 1 << 20 bytes overfill the pipe, or only when
        // the command's exit status is collected. Either one makes the result false, and a failed
        // write skips Finished.
        const bool printed =
            dos::PrinterWrite(std::string(c.bytes, 'x')) && Finished() == dos::PortState::kDone;
        // Runs after success and failure alike, so the next case can map and open port 1 afresh.
        // It must add no error, as exactly one 25 is expected below.
        dos::PrinterCancel();
        EXPECT_EQ(printed, c.ok);
        EXPECT_EQ(Errors(), c.ok ? std::vector<int>{} : std::vector<int>{25});
    }
}

TEST_F(DosTest, StoppingOrTimingOutAPrinterCommandEndsAllItStarted) {
    for (bool time_out : {false, true}) {
        SCOPED_TRACE(time_out ? "time-out" : "stopped");
        Errors().clear();
        const std::string name = time_out ? "t.pid" : "s.pid";  // the pid of a command it started
        // The pid is written under a .new name and then renamed, so the file never appears half
        // written under its final name. The closing wait keeps the shell alive as long as its
        // sleep.
        dos::MapPrinter(1, "|sh -c \"sleep 30 & echo $! >" + Host(name) + ".new && mv " + Host(name) +
                               ".new " + Host(name) + "; wait\"");
        dos::SetPrinterTimeout(time_out ? 300 : 60000);
        ASSERT_TRUE(dos::PrinterOpen(1));
        // Polls for up to 500 * 10 ms = 5 seconds until the command has started its child.
        for (int i = 0; i < 500 && !Has(name); ++i) ::usleep(10000);
        const int sleeper = std::atoi(Get(name).c_str());
        // A missing or empty file gives 0, and kill with pid 0 would signal the test's own process
        // group.
        ASSERT_GT(sleeper, 0);
        ASSERT_TRUE(Running(sleeper));
        if (time_out) {
            EXPECT_EQ(Finished(), dos::PortState::kFailed);
            EXPECT_EQ(Errors(), std::vector<int>{24});
        } else {
            dos::PrinterCancel();  // the user stopped the printing: no error
            EXPECT_TRUE(Errors().empty());
        }
        bool gone = false;
        // The child's end is not immediate, so it gets up to 200 * 10 ms = 2 seconds.
        for (int i = 0; i < 200 && !(gone = !Running(sleeper)); ++i) ::usleep(10000);
        EXPECT_TRUE(gone);
        // Keeps a surviving sleep from outliving a failed test.
        if (!gone) ::kill(sleeper, SIGKILL);
    }
}

// The territory decides, not the language: de_DE, de_AT and de_CH differ, and a bare "de" falls
// back to 1 like an unknown territory. Whatever follows a dot or an @ is ignored.
TEST(DosSystem, CountryCodeFromTheLocale) {
    struct Case {
        const char* locale;
        int code;
    } cases[] = {
        {"de_DE.UTF-8", 49},
        {"de_AT", 43},
        {"de_CH.UTF-8", 41},
        {"nl_NL.UTF-8", 31},
        {"it_IT@euro", 39},
        {"da_DK.ISO-8859-1", 45},
        {"pl_PL", 48},
        {"en_GB.UTF-8", 44},
        {"en_US.UTF-8", 1},
        {"fr_FR", 33},
        {"C", 1},
        {"POSIX", 1},
        {"de", 1},
        {"xx_QQ", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(dos::CountryFromLocale(c.locale), c.code) << c.locale;
}

TEST(DosSystem, LocaleVariablesInOrder) {
    auto save = [](const char* v) {
        // The "\x01" marks a variable that was not set, which the restore must tell apart from one
        // set to an empty string.
        return std::getenv(v) ? std::string(std::getenv(v)) : std::string("\x01");
    };
    std::string all = save("LC_ALL"), msg = save("LC_MESSAGES"), lang = save("LANG");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::unsetenv("LANG");
    // The variables are added from weakest to strongest while the earlier ones stay set, so each
    // new answer proves that LC_MESSAGES overrides LANG and LC_ALL overrides both.
    EXPECT_EQ(dos::CountryCode(), 1);
    ::setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(dos::CountryCode(), 49);
    ::setenv("LC_MESSAGES", "nl_NL.UTF-8", 1);
    EXPECT_EQ(dos::CountryCode(), 31);
    ::setenv("LC_ALL", "en_GB.UTF-8", 1);
    EXPECT_EQ(dos::CountryCode(), 44);
    // The environment belongs to the whole test process, so later tests need the old values back.
    for (auto [v, s] : {std::pair{"LC_ALL", all}, std::pair{"LC_MESSAGES", msg}, std::pair{"LANG", lang}}) {
        if (s == "\x01")
            ::unsetenv(v);
        else
            ::setenv(v, s.c_str(), 1);
    }
}

TEST(DosSystem, FixedAnswers) {
    EXPECT_EQ(dos::BiosVideoMode(true), 7);
    EXPECT_EQ(dos::BiosVideoMode(false), 3);
    EXPECT_EQ(dos::DosVersion(), 622);
    EXPECT_EQ(dos::MemoryKB(), 640);
    // The name depends on the day of the run, so any of the seven English names passes.
    std::string day = dos::DayName();
    EXPECT_TRUE(day == "Monday" || day == "Tuesday" || day == "Wednesday" || day == "Thursday" ||
                day == "Friday" || day == "Saturday" || day == "Sunday")
        << day;
}
