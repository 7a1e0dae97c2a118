// A write that fails with "disk full" or an I/O error, at once or part-way, for every file the
// programs replace: the file keeps its old content, the error box says what failed, and the
// backups kept beside the files are unchanged. Without the fault the same step writes the file.
#include <functional>

#include "catalog/convert.h"
#include "catalog/handover.h"
#include "colours/data_file.h"
#include "colours/editor.h"
#include "colours/load_save.h"
#include "colours/tintorax_main.h"
#include "filter/filter_run.h"
#include "frame/keys.h"
#include "frame/leave.h"
#include "platform/dos/testing/faults.h"
#include "robust_fixture.h"
#include "setup/rigon_main.h"
#include "setup/settings.h"
#include "setup/setup_files.h"

namespace {

using robusttest::RobustTest;

const std::string kMarker = "TINTORAX";

std::string Block(char fill) {
    return kMarker + std::string(45, fill);
}

struct FaultCase {
    std::string file;                          // the file replaced (DOS name below C:\)
    std::string fault_on;                      // the file the failing write goes to
    std::vector<std::string> backups;          // files that must keep their content
    std::function<void(RobustTest&)> prepare;  // old files and loaded state
    std::function<void()> act;                 // the step that writes
    std::string message;                       // what the screen says on failure ("" error box)
    frame::Program program = frame::Program::kRigon;
    int writes = 1;  // failing writes (the filter probes its new file with an empty one first)
};

class Faults : public RobustTest {
  public:
    void Keys() {
        for (int i = 0; i < 6; ++i) con->Key(kit::key::kEsc);
        for (int i = 0; i < 6; ++i) con->Key(kit::key::kReturn);
    }
};

std::vector<FaultCase> Cases() {
    std::vector<FaultCase> cases;
    cases.push_back({"RIGON.DAT",
                     "RIGON.DAT",
                     {},
                     [](RobustTest& t) {
                         t.PutSample("RIGON.DAT");
                         setup::LoadSetupData();
                         setup::S().GeneralSettings[1] = "Neuer Name";
                     },
                     [] { setup::SaveSetupData(); },
                     ""});
    cases.push_back({"RIGON.INI",
                     "RIGON.INI",
                     {"RIGON.OLD"},
                     [](RobustTest& t) {
                         t.PutSample("RIGON.INI");
                         setup::LoadMenuFile();
                         setup::BackupMenuFile();
                         setup::S().MenuLines[1] = "geändert";
                     },
                     [] { setup::SaveMenuFile(); },
                     ""});
    cases.push_back({"RIGON.OLD",
                     "RIGON.OLD",
                     {"RIGON.INI"},
                     [](RobustTest& t) {
                         t.PutSample("RIGON.INI");
                         t.Put("RIGON.OLD", "vorige Sicherung\r\n");
                         setup::LoadMenuFile();
                     },
                     [] { setup::BackupMenuFile(); },
                     ""});
    cases.push_back({"KAT/DISK0001.KAT",
                     "DISK0001.KAT",
                     {"TXT/DISK0001.TXT"},
                     [](RobustTest& t) {
                         t.PutSample("TXT/DISK0001.TXT");
                         t.Put("KAT/DISK0001.KAT", "alter Katalog\xff");
                     },
                     [] { catalog::ConvertDescriptions(2, "DISK0001", 1); },
                     ""});
    cases.push_back({"RIGON.TAB",
                     "RIGON.TAB",
                     {"TXT/DISK0001.TXT"},
                     [](RobustTest& t) {
                         t.PutSample("TXT/DISK0001.TXT");
                         t.Put("KAT/DISK0001.KAT", "alter Katalog\xff");
                         t.Put("RIGON.TAB", "alte Tabelle\r\n");
                     },
                     [] { catalog::ConvertDescriptions(2, "DISK00*", 0); },
                     ""});
    cases.push_back({"TALLIMAX.TXT",
                     "TALLIMAX.TXT",
                     {"TALLIMAX.BAK"},
                     [](RobustTest& t) {
                         for (const char* n : {"DISK0001.TXT", "DISK0002.TXT", "ARTIKEL.TXT"})
                             t.PutSample(std::string("TXT/") + n);
                         t.Put("TALLIMAX.TXT", "altes Ergebnis\r\n");
                         t.Put("TALLIMAX.BAK", "alte Sicherung\r\n");
                         frame::F().program = frame::Program::kTallimax;
                     },
                     [] { filter::RunFilter('1'); },
                     "",
                     frame::Program::kTallimax,
                     2});
    cases.push_back({"RIGON.EXE",
                     "RIGON.EXE",
                     {},
                     [](RobustTest& t) {
                         t.Put("RIGON.EXE", std::string(300, 'M') + Block('a') + std::string(200, 'Z'));
                         colours::ResetEditor();
                         colours::Ed().Marker = kMarker;
                         colours::Ed().Target = "C:\\RIGON";
                         frame::F().ColourBlock = Block('b');
                     },
                     [] { colours::SaveTarget(); },
                     "konnten nicht gespeichert",
                     frame::Program::kTintorax});
    cases.push_back({"TINTORAX.VLX",
                     "TINTORAX.VLX",
                     {},
                     [](RobustTest& t) {
                         t.PutSample("TINTORAX.VLX");
                         colours::ResetEditor();
                         colours::Ed().Marker = kMarker;
                         colours::Ed().DataFileWhole =
                             colours::TakeDataFile(RobustTest::Sample("TINTORAX.VLX"), Block('c'));
                         colours::Ed().Settings = {7, 25, 2, 2, 2, 2};
                         frame::F().ProgramName = kMarker;
                         frame::F().ColourBlock = Block('c');
                     },
                     [] { colours::RunMainBar(); },
                     "nicht gespeichert",
                     frame::Program::kTintorax});
    cases.push_back({"KATALOG.VLX",
                     "KATALOG.VLX",
                     {"KATALOG.BAK"},
                     [](RobustTest& t) {
                         t.PutSample("RIGON.DAT");
                         t.PutSample("RIGON.INI");
                         setup::LoadSetupData();
                         setup::LoadMenuFile();
                         setup::TestMenuFile();
                         // The backup step copies the old file over KATALOG.BAK, so an earlier
                         // backup of the same content shows whether the copy went wrong.
                         t.PutSample("KATALOG.VLX");
                         t.Put("KATALOG.BAK", RobustTest::Sample("KATALOG.VLX"));
                     },
                     [] { catalog::WriteHandOverFile(setup::S(), &setup::TitleScreen); },
                     ""});
    return cases;
}

struct Fault {
    int error;        // 0: no fault
    long long after;  // bytes that go through first
};

TEST_F(Faults, EveryReplacedFileKeepsItsOldContent) {
    const Fault faults[] = {{0, 0}, {61, 0}, {61, 40}, {57, 0}, {57, 40}};
    for (const FaultCase& c : Cases()) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(c.file + " error " + std::to_string(fault.error) + " after " +
                         std::to_string(fault.after));
            std::filesystem::remove_all(dir_);
            std::filesystem::create_directories(dir_);
            Fresh(c.program);
            c.prepare(*this);
            const std::string old = Get(c.file);
            std::vector<std::string> kept;
            for (const auto& b : c.backups) kept.push_back(Get(b));
            con->shots.clear();
            frame::F().ErrorTrap = 0;
            if (c.program == frame::Program::kTintorax) {
                con->Key(kit::key::kLeft);  // the main bar's leaving item, for the colour editor
                con->Key(kit::key::kReturn);
            }
            Keys();
            if (fault.error) dos::InjectWriteFaultOn(c.fault_on, fault.error, fault.after, c.writes);
            c.act();

            if (fault.error == 0) {
                EXPECT_NE(Get(c.file), old) << "the step wrote nothing";
                continue;
            }
            EXPECT_EQ(Get(c.file), old);
            for (std::size_t i = 0; i < kept.size(); ++i)
                EXPECT_EQ(Get(c.backups[i]), kept[i]) << c.backups[i];
            if (c.message.empty()) {  // the run-time error box: number and explanation
                EXPECT_TRUE(con->Showed("FEHLER-NUMMER" + frame::Str(fault.error)));
                EXPECT_TRUE(con->Showed(frame::Msg(fault.error).substr(1))) << frame::Msg(fault.error);
            } else {
                EXPECT_TRUE(con->Showed(c.message)) << c.message;
            }
        }
    }
}

// Leaving on a full disk: the error box names the settings file that could not be saved, and
// the program does not end with the status of a run that went well.
TEST_F(Faults, SettingsThatCannotBeSavedAtTheEndAreNamed) {
    PutSample("RIGON.DAT");
    setup::LoadSetupData();
    setup::S().GeneralSettings[1] = "Neuer Name";
    frame::F().LeaveHook = &setup::SaveSetupData;
    const std::string old = Get("RIGON.DAT");
    con->Key(kit::key::kEsc);
    dos::InjectWriteFaultOn("RIGON.DAT", 61);
    int status = -1;
    try {
        frame::EndProgram();
    } catch (const frame::ProgramExit& e) {
        status = e.status;
    }
    EXPECT_EQ(status, frame::kExitFailed);
    EXPECT_EQ(Get("RIGON.DAT"), old);
    EXPECT_TRUE(con->Showed("FEHLER-NUMMER 61"));
    EXPECT_TRUE(con->Showed(setup::SetupPath("RIGON.DAT")));
    EXPECT_TRUE(frame::F().ErrorFile.empty());
}

}  // namespace
