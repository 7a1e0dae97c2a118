// The files of a run: the catalog lock between processes, and the temporary files, unique per
// run and removed at its end.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dos_fixture.h"
#include "platform/dos/catalog_lock.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "platform/dos/init.h"
#include "platform/dos/temp_files.h"
#include "platform/dos/testing/faults.h"

using dostest::DosTest;

namespace {

class RunFilesTest : public DosTest {
  protected:
    void SetUp() override {
        DosTest::SetUp();
        dos::Init((root + "/rigon").c_str());  // the program directory is the test's directory
        dos::MapDrive('D', root);
        dos::SetTempTag("rigon");
    }
    void TearDown() override {
        dos::ReleaseCatalogLock();
        dos::SetTempTag("tmp");
        DosTest::TearDown();
    }
};

// Another process holds the lock: it is named; the lock of another program is free; once the
// holder is killed (no chance to clean up) the lock is free at once.
TEST_F(RunFilesTest, TheLockNamesItsHolderAndDiesWithIt) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int got = dos::TakeCatalogLock("rigon");
        (void)!::write(ready[1], &got, sizeof got);
        ::pause();
        ::_exit(0);
    }
    int got = -2;
    ASSERT_EQ(::read(ready[0], &got, sizeof got), static_cast<ssize_t>(sizeof got));
    EXPECT_EQ(got, 0);
    EXPECT_EQ(dos::TakeCatalogLock("rigon"), child);
    EXPECT_FALSE(dos::HoldsCatalogLock());
    EXPECT_EQ(dos::TakeCatalogLock("tallimax"), 0);
    EXPECT_TRUE(dos::HoldsCatalogLock());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(dos::TakeCatalogLock("rigon"), 0);
    EXPECT_TRUE(dos::HoldsCatalogLock());
    ::close(ready[0]);
    ::close(ready[1]);
}

// Two temporary files for one name never share a name; the end of the run removes them and
// the files noted by name, and nothing else.
TEST_F(RunFilesTest, TemporaryFilesAreUniqueAndGoAtTheEnd) {
    Put("TALLIMAX.TXT", "result");
    const std::string a = dos::CreateTempBeside("D:\\TALLIMAX.TXT");
    const std::string b = dos::CreateTempBeside("D:\\TALLIMAX.TXT");
    EXPECT_EQ(a.rfind("D:\\.TALLIMAX.TXT.rigon-", 0), 0u) << a;
    EXPECT_NE(a, b);
    EXPECT_TRUE(dos::AppendFile(a, "new"));
    Put("TALLIMAX.DIR", "listing");
    dos::NoteTempFile("D:\\TALLIMAX.DIR");
    EXPECT_EQ(Names().size(), 4u);
    dos::RemoveTempFiles();
    EXPECT_EQ(Names(), std::vector<std::string>{"TALLIMAX.TXT"});
    EXPECT_EQ(Get("TALLIMAX.TXT"), "result");
}

// A whole-file write that fails leaves no temporary file, and one that succeeds leaves none
// noted either (the end of the run would otherwise remove a file it does not own).
TEST_F(RunFilesTest, WritesBesideAFileLeaveNothingNoted) {
    Put("RIGON.DAT", "old");
    dos::InjectWriteFault(61, 1);
    EXPECT_FALSE(dos::WriteFile("D:\\RIGON.DAT", "new settings"));
    EXPECT_TRUE(dos::WriteFile("D:\\RIGON.DAT", "new settings"));
    Put(".RIGON.DAT.rigon-Kept01", "someone else's file of that form");
    dos::RemoveTempFiles();
    EXPECT_EQ(Names(), (std::vector<std::string>{".RIGON.DAT.rigon-Kept01", "RIGON.DAT"}));
    EXPECT_EQ(dos::RemoveLeftovers("D:\\"), 1);  // a leftover of an earlier run, at the next start
    EXPECT_EQ(Names(), std::vector<std::string>{"RIGON.DAT"});
}

}  // namespace
