// The installation on a temporary program directory: a hard-disk target, the copy list with
// its sorted and duplicate menu files, refused names, "N" at the first question, a set of
// 360 KB disks that takes two disks, copies that fail and disks that already hold files.
#include "catalog/install.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "catalog/testing/install_log.h"
#include "frame/errors.h"
#include "frame/keys.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/console/console.h"
#include "platform/cp437.h"
#include "platform/dos/drives.h"
#include "screenkit/kit.h"
#include "setup/rigon_main.h"
#include "setup/settings.h"
#include "support/frame_env.h"

namespace fs = std::filesystem;

namespace {

// The editor's side of the run, as the editor hands it over.
const catalog::EditorHooks kEditor{&setup::TitleScreen, &setup::StartCatalogAtEnd};

// Names relative to the program directory, in the order in which CopyList has to yield them,
// because its test compares element by element. A name without a backslash lands in the target
// directory itself, the others in a folder below it.
const std::vector<std::string> kFixed = {
    "KATALOG.EXE", "KATALOG.VLX", "KATALOG.ANL", "KATALOG.GUI",   "KATALOG.HIL",       "KATALOG.HEL",
    "KATALOG.MEN", "KATALOG.PIC", "KATALOG.END", "PRG\\VIEW.EXE", "PRG\\LUMINOSA.EXE", "PCX\\START.PCX"};

// Each case gets its own scratch directory, in which "c" plays drive C: and c/PROG holds the files
// to be copied. The fixture also puts settings into the shared setup state, so a case changes only
// what it is about.
class Install : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = support::ScratchDir("install_test");
        fs::create_directories(dir_ / "c" / "PROG");
        console_ = &support::InstallRecordingConsole();
        kit::KitInit();
        support::StartFrame(dir_ / "c");
        frame::F().ProgramDir = "C:\\PROG\\";

        auto& s = setup::S();
        // Entry 0 is the target drive, entry 3 the stem of the disk labels and entry 31 the
        // directory made on the target. Cases that install onto disks replace entry 0 by "A:" or
        // "D:".
        s.GeneralSettings[0] = "C:";
        s.GeneralSettings[3] = "KATALOG1";
        s.GeneralSettings[23] = "VIEW.EXE";
        s.GeneralSettings[31] = "\\CAT\\";
        // The lists count from 1, and slot 0 stays empty. ItemCounts decides how much of a list is
        // read, so a case can drop the last entries by lowering the count alone.
        s.ItemCounts[0] = 2;
        s.FileReferences[0][1] = "DISKS.KAT|NJ";
        s.FileReferences[0][2] = "BILDER.KAT|NJ";
        s.ItemCounts[1] = 3;
        // DISK0002 stands before DISK0001 so that an unsorted copy list shows. The third entry has
        // no name before its extension and must add nothing to the list.
        s.FileReferences[1] = {"", "DISK0002.KAT|NJ", "DISK0001.KAT|NJ", ".KAT|NJ"};
        s.ItemCounts[2] = 4;
        // DISK0001.KAT repeats an entry of the list above, which gives the duplicate. The last two
        // entries carry paths that climb with "..", and the installation must report them instead
        // of copying.
        s.FileReferences[2] = {"", "DEMO.PCX|NN", "DISK0001.KAT|NJ", "X\\..\\EVL.KAT|NJ", "..\\EVIL.KAT|NJ"};

        for (const std::string& f : kFixed) Source(f, 100);
        for (const char* f :
             {"KAT\\DISKS.KAT", "KAT\\BILDER.KAT", "KAT\\DISK0001.KAT", "KAT\\DISK0002.KAT", "PCX\\DEMO.PCX"})
            Source(f, 100);
        // Both files lie where the two paths lead once ".." is folded away: PROG\KAT\..\EVIL.KAT
        // is PROG\EVIL.KAT. With no such files, their absence from the target would say nothing
        // about refused names.
        Put(dir_ / "c" / "PROG" / "EVIL.KAT", "reached through ..");
        Put(dir_ / "c" / "PROG" / "KAT" / "EVL.KAT", "reached through X\\..");
    }
    void TearDown() override { support::StopFrame(dir_); }
    // A fresh program directory for the next case of a table.
    void Restart() {
        // TearDown comes first so that each SetUp is matched by one TearDown; gtest itself runs
        // the last one. Settings, drive mappings and paths that a case needs have to be made after
        // this call.
        TearDown();
        SetUp();
    }

    // Turns "KAT\DISKS.KAT" into base/KAT/DISKS.KAT. The name must not begin with a backslash: it
    // would become an absolute path, and the / operator would then drop base.
    static fs::path Host(const fs::path& base, const std::string& dos_relative) {
        std::string p = dos_relative;
        std::replace(p.begin(), p.end(), '\\', '/');
        return base / p;
    }
    static void Put(const fs::path& p, const std::string& bytes) { support::WriteBytes(p, bytes); }
    void Source(const std::string& relative, std::size_t size) {
        std::string bytes(size, 'x');
        // KATALOG.VLX ends in two bytes that the tests look at, the first being the number of
        // disks. The file keeps the requested size, which must be at least 2 because the
        // subtraction is unsigned. With 100 bytes the number sits at offset 98.
        if (relative == "KATALOG.VLX") bytes = std::string(size - 2, 'v') + "\x01\xff";
        Put(Host(dir_ / "c" / "PROG", relative), bytes);
    }
    static std::string Read(const fs::path& p) { return support::ReadBytes(p); }
    // A missing root gives an empty list, where the iterator would throw. Names that begin with a
    // dot are left out, which hides .doslabel, and the result is sorted because directory order is
    // not defined.
    static std::vector<std::string> FilesBelow(const fs::path& root) {
        std::vector<std::string> out;
        if (!fs::exists(root)) return out;
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file() && e.path().filename().string()[0] != '.')
                out.push_back(fs::relative(e.path(), root).generic_string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Counts the printed lines that contain the text, not its occurrences, so a line naming a file
    // twice counts once.
    int Count(const std::string& text) const {
        const auto& p = catalog::PrintedLines();
        return static_cast<int>(std::count_if(
            p.begin(), p.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    // The keys are queued before the installation starts, since it asks its questions while it
    // runs. A key left over means that a question did not come. The check is not reached when the
    // call leaves by an exception, so such a case queues its keys itself.
    void Run(const std::string& keys) {
        console_->Keys(keys);
        catalog::InstallCatalog(setup::S(), kEditor);
        EXPECT_TRUE(console_->pending().empty()) << "keys left over";
    }

    // Every file below root (bookkeeping files too) with its bytes.
    static std::map<std::string, std::string> Tree(const fs::path& root) {
        // Folders are recorded as "<dir>", so that even an empty folder that appears or goes away
        // makes two trees differ. The root has to exist, or the iterator throws.
        std::map<std::string, std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(root))
            out[fs::relative(e.path(), root).generic_string()] =
                e.is_regular_file() ? Read(e.path()) : "<dir>";
        return out;
    }

    fs::path dir_;
    // Belongs to the test support, not to the fixture; SetUp fetches it anew each time.
    support::RecordingConsole* console_ = nullptr;
};

// The installation prints this line with two blanks in front, so comparisons with a whole line add
// them.
const char* const kPause = "Nicht alle Dateien sind angekommen. Weiter mit einer Taste...";

TEST_F(Install, CopyListHasTheFixedEntriesThenTheSortedMenuFiles) {
    std::vector<std::string> expected = kFixed;
    // The menu files of all three lists are sorted together after their folder is put in front,
    // and "." sorts before the letters. The duplicate and the two refused paths are still in the
    // list; they are dealt with only when copying.
    for (const char* f : {"KAT\\..\\EVIL.KAT", "KAT\\BILDER.KAT", "KAT\\DISK0001.KAT", "KAT\\DISK0001.KAT",
                          "KAT\\DISK0002.KAT", "KAT\\DISKS.KAT", "KAT\\X\\..\\EVL.KAT", "PCX\\DEMO.PCX"})
        expected.push_back(f);
    EXPECT_EQ(catalog::CopyList(setup::S()), expected);
}

TEST_F(Install, HardDiskTargetCopiesEverythingBelowItsDirectory) {
    Run("J N");  // the blank: the key after the list, which names two files as not there
    std::vector<std::string> expected = {"KAT/BILDER.KAT",   "KAT/DISK0001.KAT", "KAT/DISK0002.KAT",
                                         "KAT/DISKS.KAT",    "PCX/DEMO.PCX",     "PCX/START.PCX",
                                         "PRG/LUMINOSA.EXE", "PRG/VIEW.EXE"};
    // The three fixed names with a folder are already spelled out above with forward slashes. The
    // rest lie directly in CAT.
    for (const std::string& f : kFixed)
        if (f.find('\\') == std::string::npos) expected.push_back(f);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesBelow(dir_ / "c" / "CAT"), expected);
    // A hard disk is never changed, so there is no request for a disk, no writing of the disk
    // number and no closing warning. The volume label checked below stays empty for the same
    // reason.
    EXPECT_EQ(Count("Bitte die"), 0);
    EXPECT_EQ(Count("Schreibe Disknummer"), 0);
    EXPECT_EQ(Count("ACHTUNG"), 0);
    EXPECT_EQ(Count("Kopiere...C:\\PROG\\KAT\\DISK0001.KAT"), 1);    // named twice, copied once
    EXPECT_EQ(Count("Nicht da..C:\\PROG\\KAT\\X\\..\\EVL.KAT"), 1);  // a path in a menu entry
    // The report is the only line with this name, so no attempt to copy it was printed either.
    EXPECT_EQ(Count("EVL.KAT"), 1);
    EXPECT_EQ(Count("Nicht da..C:\\PROG\\KAT\\..\\EVIL.KAT"), 1);
    EXPECT_FALSE(fs::exists(dir_ / "c" / "CAT" / "KAT" / "EVIL.KAT"));
    EXPECT_FALSE(fs::exists(dir_ / "c" / "CAT" / "KAT" / "EVL.KAT"));
    EXPECT_EQ(dos::VolumeLabel('C'), "");
    EXPECT_EQ(Read(dir_ / "c" / "CAT" / "KATALOG.VLX").substr(98), "\x01\xff");
    EXPECT_FALSE(setup::S().StartCatalog);
    EXPECT_EQ(dos::CurrentDrive(), "C:");
    // Two names were reported, yet the list waits just once, at its end.
    EXPECT_EQ(Count(kPause), 1);
}

TEST_F(Install, MissingFilesAreReportedAndSkipped) {
    fs::remove(dir_ / "c" / "PROG" / "KATALOG.PIC");
    Run("J N");
    EXPECT_EQ(Count("Nicht da..C:\\PROG\\KATALOG.PIC"), 1);
    // KATALOG.END comes after KATALOG.PIC in the copy list, so its arrival shows that the run went
    // on past the gap.
    EXPECT_TRUE(fs::exists(dir_ / "c" / "CAT" / "KATALOG.END"));
    EXPECT_EQ(frame::F().ErrorTrap, 0);
    // The list waits for the key with its last line on the screen.
    EXPECT_EQ(catalog::PrintedLines().back(), std::string("  ") + kPause);
    EXPECT_TRUE(console_->Showed("Nicht da..C:\\PROG\\KATALOG.PIC"));
}

TEST_F(Install, EveryFileThereEndsWithoutWaiting) {
    setup::S().ItemCounts[2] = 2;  // without the two entries that name paths
    // No blank between the two keys: with nothing missing there is no wait, and "N" goes straight
    // to the last question.
    Run("JN");
    EXPECT_EQ(Count("Nicht da.."), 0);
    EXPECT_EQ(Count(kPause), 0);
}

// On a hard-disk target: a disk that is full, a read-only file in the way and a folder that is
// a file. The run stops at that file with the error box naming it, copies nothing more and
// leaves the disk count at 1; the list stays until a key.
TEST_F(Install, AFailedCopyStopsTheInstallation) {
    // prepare runs on the fresh directory just before the installation. file is the source name at
    // which the run has to stop, and box is the UTF-8 text of the error box, converted to CP437
    // before it is looked for on the screen.
    struct Case {
        const char* what;
        void (*prepare)(const fs::path& dir);
        std::string target, file, box;
        int error;
    } cases[] = {
        {"disk full",
         [](const fs::path& dir) {
             // Seven fixed files of 100 bytes come before KATALOG.PIC and take 700 of the 1500
             // bytes. The 1000 bytes of the picture file would make 1700, so the disk is full
             // exactly there.
             dos::MapDiskSet('D', (dir / "d" / "DISK##").string(), 1500);
             fs::create_directories(dir / "d" / "DISK01");
             support::WriteBytes(dir / "c" / "PROG" / "KATALOG.PIC", std::string(1000, 'p'));
         },
         "D:", "KATALOG.PIC", "D:\\CAT\\KATALOG.PIC - DER DATENTRÄGER IST VOLL", 61},
        {"read-only file",
         [](const fs::path& dir) {
             support::WriteBytes(dir / "c" / "CAT" / "KATALOG.HIL", "old");
             fs::permissions(dir / "c" / "CAT" / "KATALOG.HIL", fs::perms::owner_read);
         },
         "C:", "KATALOG.HIL", "C:\\CAT\\KATALOG.HIL - DATEI GEGEN ZUGRIFF GESPERRT", 75},
        {"folder is a file", [](const fs::path& dir) { support::WriteBytes(dir / "c" / "CAT" / "KAT", "x"); },
         "C:", "KAT\\BILDER.KAT", "C:\\CAT\\KAT\\BILDER.KAT - SUCHWEG EXISTIERT NICHT", 76},
    };
    for (const Case& c : cases) {
        // gtest has already set up the first case. c refers into the array, so its address tells
        // whether this is the first round.
        if (&c != cases) Restart();
        setup::S().GeneralSettings[0] = c.target;
        c.prepare(dir_);
        Run("J\x1b N");  // build; close the error box; the key after the list; do not start
        EXPECT_TRUE(console_->Showed("FEHLER-NUMMER " + std::to_string(c.error))) << c.what;
        EXPECT_TRUE(console_->Showed(cp437::FromUtf8(c.box))) << c.what;
        const auto& p = catalog::PrintedLines();
        // Finds the last copy that was started. The abort message must be the very next line,
        // which shows that no other file was tried after the failure.
        std::size_t last = 0;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (p[i].find("Kopiere...") != std::string::npos) last = i;
        EXPECT_NE(p[last].find("PROG\\" + c.file), std::string::npos) << c.what << ": " << p[last];
        EXPECT_EQ(p[last + 1], "  Die Installation wurde abgebrochen.") << c.what;
        EXPECT_EQ(p.back(), std::string("  ") + kPause) << c.what;
        // Drive D: is a disk set whose first disk is the folder DISK01; C: is the plain folder c.
        // KATALOG.VLX is second in the copy list, so it has arrived before any of the three
        // failures.
        const fs::path vlx = c.target == "D:" ? dir_ / "d" / "DISK01" / "CAT" / "KATALOG.VLX"
                                              : dir_ / "c" / "CAT" / "KATALOG.VLX";
        EXPECT_EQ(Read(vlx).substr(98), "\x01\xff") << c.what;
        EXPECT_EQ(catalog::Installation().DiskNumber, 1) << c.what;
        // Gives back the rights taken by the read-only case before the scratch directory goes to
        // StopFrame.
        if (fs::exists(dir_ / "c" / "CAT" / "KATALOG.HIL"))
            fs::permissions(dir_ / "c" / "CAT" / "KATALOG.HIL", fs::perms::owner_all);
    }
}

// A disk set whose first disk holds an earlier catalog and a stray file: "J" empties the disk
// before anything goes onto it; "N" stops with the disk as it was.
TEST_F(Install, ADiskThatHoldsFilesIsEmptiedFirst) {
    for (const char* answer : {"J", "N"}) {
        if (*answer == 'N') Restart();
        setup::S().GeneralSettings[0] = "A:";
        // Built inside the loop because Restart sets dir_ again.
        const fs::path disk = dir_ / "a" / "DISK01";
        dos::MapDiskSet('A', (dir_ / "a" / "DISK##").string(), 368640);
        Put(disk / "KATALOG.VLX", "earlier run\x03\xff");
        Put(disk / "KAT" / "DISK0009.KAT", std::string(300000, 'o'));  // would not leave room
        Put(disk / "NOTIZ.TXT", "stray");
        Put(disk / ".doslabel", "OLD-01\n");
        // Tree also sees .doslabel, so the comparison after "N" covers the old volume label too.
        const auto before = Tree(disk);
        // With "N" the list stops and waits for a key before the last question.
        Run(std::string("J\r") + answer + (*answer == 'N' ? " " : "") + "N");
        EXPECT_TRUE(
            console_->Showed("Die Diskette 1 im Laufwerk (A:) enthält schon Dateien. Alle löschen ?"_cp))
            << answer;
        if (*answer == 'N') {
            EXPECT_EQ(Tree(disk), before);
            EXPECT_EQ(Count("Kopiere..."), 0);
            EXPECT_EQ(Count("Schreibe Disknummer"), 0);
            const auto& p = catalog::PrintedLines();
            // The index below subtracts 3 from an unsigned size, so a shorter list has to stop the
            // test here.
            ASSERT_GE(p.size(), 3u);
            EXPECT_EQ(p[p.size() - 3], "  Die Installation wurde abgebrochen.");
            EXPECT_EQ(p.back(), std::string("  ") + kPause);
        } else {
            EXPECT_EQ(Count("Bitte die  2. Diskette"), 0);  // everything fits on the emptied disk
            EXPECT_FALSE(fs::exists(disk / "NOTIZ.TXT"));
            EXPECT_FALSE(fs::exists(disk / "KAT" / "DISK0009.KAT"));
            // The old file ended in a disk count of 3. Equality with the source means that the
            // count is now 1, for the one disk used.
            EXPECT_EQ(Read(disk / "KATALOG.VLX"), Read(dir_ / "c" / "PROG" / "KATALOG.VLX"));
            EXPECT_EQ(Read(disk / ".doslabel"), "KATALOG1-01\n");
            EXPECT_TRUE(fs::exists(disk / "KAT" / "DISK0001.KAT"));
        }
    }
}

TEST_F(Install, SafeCatalogPaths) {
    // Each refused path breaks one rule: climbing, a second folder level, an empty name, a
    // character that is not allowed, a drive, or a folder that is not accepted. TXT\A.TXT has the
    // form of the good ones and fails by its folder alone.
    struct Case {
        std::string path;
        bool safe;
    } cases[] = {
        {"KATALOG.EXE", true},        {"KAT\\DISK0001.KAT", true}, {"PRG\\VIEW.EXE", true},
        {"KAT\\..\\EVIL.KAT", false}, {"KAT\\A\\B.KAT", false},    {"PRG\\", false},
        {"KAT\\A>B.KAT", false},      {"KAT\\A B.KAT", false},     {"C:\\X.KAT", false},
        {"KAT\\A/B.KAT", false},      {"TXT\\A.TXT", false},
    };
    for (const Case& c : cases) EXPECT_EQ(catalog::SafeCatalogPath(c.path), c.safe) << c.path;
}

TEST_F(Install, NoAtTheFirstQuestionGoesStraightToTheLast) {
    // The keys are queued without Run, because "J" at the last question ends the program by an
    // exception that passes through InstallCatalog.
    console_->Keys("NJ");
    EXPECT_THROW(catalog::InstallCatalog(setup::S(), kEditor), frame::ProgramExit);
    EXPECT_FALSE(fs::exists(dir_ / "c" / "CAT"));
    EXPECT_TRUE(catalog::PrintedLines().empty());
    EXPECT_TRUE(setup::S().StartCatalog);  // "J" at the last question; the program ended
}

TEST_F(Install, DiskSetOfSmallDisksTakesTwoDisksAndRecordsTheCount) {
    setup::S().GeneralSettings[0] = "A:";
    // A third disk is ready, so the check that it stays without KATALOG.EXE shows that the
    // installation did not ask for more than it needs.
    for (const char* d : {"DISK01", "DISK02", "DISK03"}) fs::create_directories(dir_ / "a" / d);
    dos::MapDiskSet('A', (dir_ / "a" / "DISK##").string(), 368640);
    // About 600 KB of catalog: the third catalog file no longer fits on the first disk.
    Source("KAT\\DISKS.KAT", 150 * 1024);
    Source("KAT\\BILDER.KAT", 150 * 1024);
    Source("KAT\\DISK0001.KAT", 150 * 1024);
    Source("KAT\\DISK0002.KAT", 150 * 1024);
    // Build the catalog, RETURN for disk 1, RETURN for disk 2, RETURN for disk 1 once more, then
    // do not start.
    Run(std::string("J") + "\r" + "\r" + "\r" + "N");

    const std::vector<std::string> want = {
        "  Bitte die  1. Diskette ins Laufwerk (A:) einlegen !!! (RETURN=START)",
        "  Bitte die  2. Diskette ins Laufwerk (A:) einlegen !!! (RETURN=START)"};
    const auto& p = catalog::PrintedLines();
    std::vector<std::string> prompts;
    for (const std::string& l : p)
        if (l.find("Bitte die") != std::string::npos || l.find("ACHTUNG") != std::string::npos)
            prompts.push_back(l);
    // Disk 1 is wanted again at the end because the number of disks is known only after the last
    // file, while KATALOG.VLX, which records it, went onto the first disk.
    EXPECT_EQ(prompts,
              (std::vector<std::string>{want[0], want[1], "  ACHTUNG - ACHTUNG - ACHTUNG", want[0]}));
    EXPECT_EQ(Count("Schreibe Disknummer"), 2);
    EXPECT_EQ(Read(dir_ / "a" / "DISK01" / ".doslabel"), "KATALOG1-01\n");
    EXPECT_EQ(Read(dir_ / "a" / "DISK02" / ".doslabel"), "KATALOG1-02\n");
    EXPECT_FALSE(fs::exists(dir_ / "a" / "DISK03" / "KATALOG.EXE"));

    const std::string vlx = Read(dir_ / "a" / "DISK01" / "KATALOG.VLX");
    // The count is replaced in place, so the file keeps its 100 bytes. A much shorter file would
    // make substr throw.
    ASSERT_EQ(vlx.size(), 100u);
    EXPECT_EQ(vlx.substr(98), "\x02\xff");
    // The twelve fixed files take 1,200 bytes and two catalog files 307,200, together 308,400 of
    // 368,640. A third would make 462,000, so in sorted order BILDER and DISK0001 stay here, and
    // DISK0002 and DISKS go to disk 2.
    EXPECT_TRUE(fs::exists(dir_ / "a" / "DISK01" / "KAT" / "BILDER.KAT"));
    EXPECT_TRUE(fs::exists(dir_ / "a" / "DISK01" / "KAT" / "DISK0001.KAT"));
    EXPECT_TRUE(fs::exists(dir_ / "a" / "DISK02" / "KAT" / "DISK0002.KAT"));
    EXPECT_TRUE(fs::exists(dir_ / "a" / "DISK02" / "KAT" / "DISKS.KAT"));
    EXPECT_TRUE(fs::exists(dir_ / "a" / "DISK02" / "PCX" / "DEMO.PCX"));
    EXPECT_EQ(catalog::Installation().DiskNumber, 2);
}

TEST_F(Install, DiskLabels) {
    // Letters become capitals, and the blank and ">" are dropped, which leaves KAT1. The disk
    // number follows with two digits. An eight-letter stem gives eleven characters, the full
    // length of a DOS volume label.
    setup::S().GeneralSettings[3] = "ka>t 1";
    EXPECT_EQ(catalog::DiskLabel(setup::S(), 2), "KAT1-02");
    setup::S().GeneralSettings[3] = "KATALOG1";
    EXPECT_EQ(catalog::DiskLabel(setup::S(), 12), "KATALOG1-12");
}

}  // namespace
