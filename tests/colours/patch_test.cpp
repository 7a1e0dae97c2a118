// The marker search, the byte-wise read and write and the file check on files in a temporary
// drive C:.
#include "colours/patch.h"

#include "colours_fixture.h"
#include "frame/boxes.h"

namespace {

using colours_test::ColoursTest;
using colours_test::DeliveredBlock;
using colours_test::Filler;

const std::string kMarker = "TINTORAX";

class PatchTest : public ColoursTest {};

TEST_F(PatchTest, FindsTheMarkerWhereverItStarts) {
    struct Case {
        long position;   // 1-based start of the marker
        long file_size;  // total bytes
    };
    // Around the first window's end and the second window's start, at a later window boundary,
    // at the very start and end of the file, and beyond the first piece read from the file.
    const Case cases[] = {{1, 200},   {59, 200},          {60, 200},          {61, 200},
                          {62, 200},  {119, 300},         {120, 300},         {121, 300},
                          {193, 200}, {1048570, 1100000}, {1048600, 1100000}, {2500001, 2600000}};
    for (const Case& c : cases) {
        std::string bytes = Filler(c.file_size);
        bytes.replace(c.position - 1, kMarker.size(), kMarker);
        Write("PROG.EXE", bytes);
        long pos = -1;
        EXPECT_EQ(colours::FindInFile("C:\\PROG.EXE", pos, kMarker), colours::kFileOk);
        EXPECT_EQ(pos, c.position) << "marker at " << c.position << " in " << c.file_size;
    }
}

TEST_F(PatchTest, TheFirstOfTwoMarkersIsFound) {
    std::string bytes = Filler(500);
    bytes.replace(300, 8, kMarker);
    bytes.replace(70, 8, kMarker);
    Write("PROG.EXE", bytes);
    long pos = 0;
    colours::FindInFile("C:\\PROG.EXE", pos, kMarker);
    EXPECT_EQ(pos, 71);
}

TEST_F(PatchTest, NoMarkerGivesPositionZero) {
    Write("PROG.EXE", Filler(1000) + "TINTORA");  // cut short at the end of the file
    long pos = 5;
    EXPECT_EQ(colours::FindInFile("C:\\PROG.EXE", pos, kMarker), colours::kFileOk);
    EXPECT_EQ(pos, 0);
    Write("EMPTY.EXE", "");
    EXPECT_EQ(colours::FindInFile("C:\\EMPTY.EXE", pos, kMarker), colours::kFileOk);
    EXPECT_EQ(pos, 0);
}

TEST_F(PatchTest, FileCheckTellsBlankNamesAndFailedOpeningsWithoutAnErrorBox) {
    Write("THERE.EXE", "x");
    EXPECT_EQ(colours::FileCheck("C:\\THERE.EXE"), colours::kFileOk);
    EXPECT_EQ(colours::FileCheck("   "), colours::kFileNameBlank);
    EXPECT_EQ(colours::FileCheck(""), colours::kFileNameBlank);
    EXPECT_EQ(colours::FileCheck("C:\\MISSING.EXE"), colours::kFileOpenFailed);
    EXPECT_EQ(colours::FileCheck("C:\\NODIR\\MISSING.EXE"), colours::kFileOpenFailed);
    EXPECT_EQ(frame::F().ErrorTrap, 0);  // the trap is left idle
    long pos = 9;
    EXPECT_EQ(colours::FindInFile("C:\\MISSING.EXE", pos, kMarker), colours::kFileOpenFailed);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(frame::Boxes().BoxLevel, 0) << "no error box was opened";
    EXPECT_TRUE(con->shots.empty()) << "nothing waited for a key";
}

TEST_F(PatchTest, ReadAtTakesCountBytesAndNothingAtPositionZero) {
    Write("PROG.EXE", "0123456789");
    std::string text = "old";
    colours::ReadAt("C:\\PROG.EXE", 3, 4, text);
    EXPECT_EQ(text, "2345");
    colours::ReadAt("C:\\PROG.EXE", 8, 53, text);
    EXPECT_EQ(text, "789");
    colours::ReadAt("C:\\PROG.EXE", 0, 4, text);
    EXPECT_EQ(text, "");
}

TEST_F(PatchTest, WriteAtKeepsTheLengthAndEveryOtherByte) {
    std::string bytes = Filler(4000);
    for (int i = 0; i < 256; ++i) bytes[1000 + i] = static_cast<char>(i);  // every byte value
    Write("PROG.EXE", bytes);
    const std::string block = DeliveredBlock(0, 2, 0x47);
    EXPECT_TRUE(colours::WriteAt("C:\\PROG.EXE", 1100, block));
    std::string expected = bytes;
    expected.replace(1099, block.size(), block);
    EXPECT_EQ(Read("PROG.EXE"), expected);

    EXPECT_TRUE(colours::WriteAt("C:\\PROG.EXE", 0, "zzz"));  // position 0 writes nothing
    EXPECT_EQ(Read("PROG.EXE"), expected);
}

}  // namespace
