// File attributes: archive for new and changed files, read-only from the owner's write bit,
// attribute 0 clearing both, and the bookkeeping staying out of listings.
#include "platform/dos/attributes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "dos_fixture.h"
#include "platform/dos/directory.h"
#include "platform/dos/file_ref.h"
#include "platform/dos/files.h"
#include "platform/dos/testing/faults.h"
#include "platform/dos/write_batch.h"

using dostest::DosTest;
using dostest::Errors;

namespace {
int Attr(const std::string& dos_path) {
    int a = -1;
    dos::GetAttributes(dos_path, a);
    return a;
}
}  // namespace

TEST_F(DosTest, ArchiveForNewAndChangedFiles) {
    Put("desc.txt", "first");
    EXPECT_EQ(Attr("D:\\DESC.TXT"), 32);  // new
    ASSERT_TRUE(dos::SetAttributes("D:\\DESC.TXT", 0));
    EXPECT_EQ(Attr("D:\\DESC.TXT"), 0);  // cleared
    Put("desc.txt", "first and more");
    EXPECT_EQ(Attr("D:\\DESC.TXT"), 32);  // changed (size)
    dos::SetAttributes("D:\\DESC.TXT", 0);
    struct timespec ts[2] = {{0, UTIME_OMIT}, {1234567, 0}};
    ::utimensat(AT_FDCWD, Host("desc.txt").c_str(), ts, 0);
    EXPECT_EQ(Attr("D:\\DESC.TXT"), 32);  // changed (time only)
    dos::SetAttributes("D:\\DESC.TXT", 32);
    EXPECT_EQ(Attr("D:\\DESC.TXT"), 32);  // set explicitly
    dos::SetAttributes("D:\\DESC.TXT", 0);
    ASSERT_TRUE(dos::WriteFile("D:\\DESC.TXT", "rewritten"));
    EXPECT_EQ(Attr("D:\\DESC.TXT"), 32);  // written through the stand-ins
}

TEST_F(DosTest, ReadOnlyIsTheMissingOwnerWriteBit) {
    Put("ro.txt", "x");
    ::chmod(Host("ro.txt").c_str(), 0444);
    EXPECT_EQ(Attr("D:\\RO.TXT"), 1 | 32);
    // A read-only file refuses to be replaced or deleted, and stays as it was.
    EXPECT_FALSE(dos::WriteFile("D:\\RO.TXT", "new"));
    EXPECT_EQ(Errors().back(), 75);
    EXPECT_FALSE(dos::DeleteFile("D:\\RO.TXT"));
    EXPECT_EQ(Get("ro.txt"), "x");
    ASSERT_TRUE(dos::SetAttributes("D:\\RO.TXT", 0));
    EXPECT_EQ(Attr("D:\\RO.TXT"), 0);
    struct stat sb;
    ::stat(Host("ro.txt").c_str(), &sb);
    EXPECT_TRUE(sb.st_mode & S_IWUSR);
    ASSERT_TRUE(dos::SetAttributes("D:\\RO.TXT", 1));
    ::stat(Host("ro.txt").c_str(), &sb);
    EXPECT_FALSE(sb.st_mode & S_IWUSR);
    EXPECT_EQ(Attr("D:\\RO.TXT"), 1);
}

TEST_F(DosTest, AttributeBookkeepingStaysOutOfListings) {
    Put("A.TXT", "a");
    Put("B.TXT", "b");
    dos::SetAttributes("D:\\A.TXT", 0);
    auto entries = dos::ListDir("D:\\*.*");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "A.TXT");
    EXPECT_EQ(entries[1].name, "B.TXT");
    // Renaming keeps the attributes; deleting forgets them.
    ASSERT_TRUE(dos::RenameFile("D:\\A.TXT", "D:\\C.TXT"));
    EXPECT_EQ(Attr("D:\\C.TXT"), 0);
    ASSERT_TRUE(dos::DeleteFile("D:\\C.TXT"));
    Put("C.TXT", "c");
    EXPECT_EQ(Attr("D:\\C.TXT"), 32);
}

TEST_F(DosTest, AttributesOfMissingFile) {
    int a = 0;
    EXPECT_FALSE(dos::GetAttributes("D:\\NONE.TXT", a));
    EXPECT_EQ(Errors(), std::vector<int>{53});
}

// In a write batch the files are written at once and the attributes show at once, but the
// attribute records reach the disk only at the end of the batch.
TEST_F(DosTest, WriteBatchStoresAttributesAtItsEnd) {
    Put("a.txt", "one");
    Put("b.txt", "two");
    dos::BeginWriteBatch();
    ASSERT_TRUE(dos::WriteFile("D:\\A.KAT", "catalog"));
    EXPECT_EQ(Get("A.KAT"), "catalog");
    ASSERT_TRUE(dos::SetAttributes("D:\\A.TXT", 0));
    ASSERT_TRUE(dos::SetAttributes("D:\\B.TXT", 0));
    EXPECT_EQ(Attr("D:\\A.TXT"), 0);
    EXPECT_EQ(Attr("D:\\B.TXT"), 0);
    ASSERT_TRUE(dos::RenameFile("D:\\B.TXT", "D:\\C.TXT"));
    EXPECT_EQ(Attr("D:\\C.TXT"), 0);  // the record moved with the file
    // Not yet on disk: a run that stops here finds both files still to be converted.
    EXPECT_FALSE(Has(".dosattr"));
    dos::EndWriteBatch();
    EXPECT_EQ(Attr("D:\\A.TXT"), 0);
    EXPECT_EQ(Attr("D:\\C.TXT"), 0);
    Put("a.txt", "changed");
    EXPECT_EQ(Attr("D:\\A.TXT"), 32);
    dos::EndWriteBatch();  // without a batch: nothing happens
    EXPECT_EQ(Attr("D:\\C.TXT"), 0);
}

// A flush made while the batch goes on (of the latest of every so many files written) that
// fails is reported at the batch's end and keeps the records off the disk, as a failed flush
// at the end does; the next batch stores them.
TEST_F(DosTest, FailedFlushDuringTheBatchKeepsTheRecords) {
    Put("a.txt", "one");
    dos::InjectFlushAheadFault(57);
    dos::BeginWriteBatch();
    for (int i = 0; i < 64; ++i) ASSERT_TRUE(dos::WriteFile("D:\\F" + std::to_string(i) + ".KAT", "catalog"));
    // The flush comes on a thread of its own: the batch goes on until it has failed.
    for (int i = 0; i < 3000 && dos::FlushAheadFaultPending(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(dos::FlushAheadFaultPending());
    ASSERT_TRUE(dos::SetAttributes("D:\\A.TXT", 0));
    EXPECT_TRUE(Errors().empty());
    dos::EndWriteBatch();
    EXPECT_EQ(Errors(), std::vector<int>{57});
    EXPECT_FALSE(Has(".dosattr"));
    EXPECT_EQ(Attr("D:\\A.TXT"), 32);
    EXPECT_EQ(Get("F63.KAT"), "catalog");
    dos::BeginWriteBatch();
    ASSERT_TRUE(dos::WriteFile("D:\\F0.KAT", "again"));
    ASSERT_TRUE(dos::SetAttributes("D:\\A.TXT", 0));
    dos::EndWriteBatch();
    EXPECT_EQ(Errors(), std::vector<int>{57});
    EXPECT_EQ(Attr("D:\\A.TXT"), 0);
}

// A catalog file that something replaced by a FIFO before the batch's end: its flush does
// not wait for a writer that never comes; it fails, and the records stay off the disk.
TEST_F(DosTest, AFileReplacedByAFifoBeforeItsFlushFailsAtOnce) {
    Put("a.txt", "one");
    dos::BeginWriteBatch();
    ASSERT_TRUE(dos::WriteFile("D:\\F.KAT", "catalog"));
    ASSERT_TRUE(dos::SetAttributes("D:\\A.TXT", 0));
    const std::string fifo = root + "/F.KAT";
    ASSERT_EQ(::unlink(fifo.c_str()), 0);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    dos::EndWriteBatch();
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_FALSE(Has(".dosattr"));
    EXPECT_EQ(Attr("D:\\A.TXT"), 32);
}

// A file looked up once: its attributes come from the lookup, and clearing them records the
// state seen then, so a change made after the lookup still counts as archive-set.
TEST_F(DosTest, LookedUpFileKeepsArchiveForALaterChange) {
    Put("A.TXT", "first");
    dos::FileRef f = dos::LookUpFile("D:\\A.TXT", true);
    ASSERT_TRUE(f.exists);
    EXPECT_EQ(f.length, 5);
    EXPECT_EQ(f.attributes, 32);
    EXPECT_TRUE(dos::SetAttributes(f, 0));
    int a = -1;
    EXPECT_TRUE(dos::GetAttributes("D:\\A.TXT", a));
    EXPECT_EQ(a, 0);
    f = dos::LookUpFile("D:\\A.TXT", true);
    Put("A.TXT", "changed later");
    EXPECT_TRUE(dos::SetAttributes(f, 0));
    EXPECT_TRUE(dos::GetAttributes("D:\\A.TXT", a));
    EXPECT_EQ(a, 32);
    EXPECT_FALSE(dos::LookUpFile("D:\\MISSING.TXT", true).exists);
}
