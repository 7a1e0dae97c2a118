// Loading and saving a program's colour block through the file menu's steps: the target as
// typed plus ".EXE", the warning boxes, and the bytes of the target before and after.
#include "colours/load_save.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "colours_fixture.h"
#include "frame/boxes.h"
#include "platform/cp437.h"
#include "screenkit/keys.h"

namespace {

using colours_test::ColoursTest;
using colours_test::DeliveredBlock;
using colours_test::Filler;

class LoadSaveTest : public ColoursTest {
  protected:
    // A program file with a block of the given shadow settings at 1-based position pos.
    std::string Program(long pos, const std::string& block, std::size_t size = 3000) {
        std::string bytes = Filler(size);
        bytes.replace(pos - 1, block.size(), block);
        return bytes;
    }
    const std::string kNoMarker = "Keine Menüattributliste gefunden !!!"_cp;
};

TEST(CleanEntry, DropsTrailingBackslashesDotsWildcardsAndBlanks) {
    struct Case {
        const char* entry;
        const char* cleaned;
    };
    const Case cases[] = {{"C:\\CAT\\RIGON", "C:\\CAT\\RIGON"},
                          {"C:\\CAT\\RIGON.  ", "C:\\CAT\\RIGON"},
                          {"C:\\CAT\\*.*", "C:\\CAT"},
                          {"C:\\CAT\\RIG?\\ ", "C:\\CAT\\RIG"},
                          {"C:\\CAT\\RIGON.EXE", "C:\\CAT\\RIGON.EXE"},
                          {" \\.", ""}};
    for (const Case& c : cases) EXPECT_EQ(colours::CleanEntry(c.entry), c.cleaned) << c.entry;
}

TEST_F(LoadSaveTest, LoadTakesTheBlockAndItsShadowSettings) {
    const std::string theirs = DeliveredBlock(2, 3, 0x80);
    Write("RIGON.EXE", Program(61, theirs));
    const std::string before = Read("RIGON.EXE");
    colours::Ed().Target = "C:\\RIGON";
    ASSERT_TRUE(colours::LoadTarget());
    EXPECT_EQ(frame::F().ColourBlock, theirs);
    EXPECT_EQ(colours::Ed().BlockPosition, 61);
    EXPECT_EQ(colours::Ed().ShadowSide, 2);
    EXPECT_EQ(colours::Ed().ShadowWidth, 3);
    EXPECT_EQ(colours::Ed().ShadowAttr, 0x80);
    EXPECT_EQ(frame::F().ShadowSide, 2);
    EXPECT_EQ(frame::F().ShadowWidth, 3);
    EXPECT_EQ(Read("RIGON.EXE"), before);
    EXPECT_EQ(frame::Boxes().BoxLevel, 0);
}

TEST_F(LoadSaveTest, SaveWritesTheWholeBlockAtTheFirstMarkerOnly) {
    std::string bytes = Filler(5000);
    bytes.replace(99, 53, DeliveredBlock(4, 1, 0x80));
    bytes.replace(3999, 53, DeliveredBlock(4, 1, 0x80));
    Write("RIGON.EXE", bytes);
    std::string edited = DeliveredBlock(0, 2, 0x47);
    edited[16] = 0x1E;  // level 1 frame colour
    frame::F().ColourBlock = edited;
    colours::Ed().Target = "C:\\RIGON";
    ASSERT_TRUE(colours::SaveTarget());
    std::string expected = bytes;
    expected.replace(99, 53, edited);
    EXPECT_EQ(Read("RIGON.EXE"), expected);
}

TEST_F(LoadSaveTest, LoadedColoursGoIntoAnotherTargetOnSave) {
    const std::string a = DeliveredBlock(1, 2, 0x10);
    Write("A.EXE", Program(10, a));
    Write("B.EXE", Program(700, DeliveredBlock()));
    colours::Ed().Target = "C:\\A";
    ASSERT_TRUE(colours::LoadTarget());
    colours::Ed().Target = "C:\\B";
    ASSERT_TRUE(colours::SaveTarget());
    EXPECT_EQ(Read("B.EXE"), Program(700, a));
    EXPECT_EQ(Read("A.EXE"), Program(10, a));
}

TEST_F(LoadSaveTest, MissingTargetShowsTheNotFoundBoxAndChangesNothing) {
    const std::string mine = frame::F().ColourBlock;
    for (bool save : {false, true}) {
        con->Key(kit::key::kEsc);
        colours::Ed().Target = "C:\\CAT\\NOPE";
        EXPECT_FALSE(save ? colours::SaveTarget() : colours::LoadTarget());
        EXPECT_TRUE(con->Showed("Das Programm [NOPE.EXE] wurde nicht gefunden !!!"));
        EXPECT_TRUE(con->Showed("<<< A C H T U N G >>>"));
        EXPECT_TRUE(con->Showed("[ESC]"));
        EXPECT_EQ(frame::F().ColourBlock, mine);
        EXPECT_EQ(colours::Ed().BlockPosition, 0);
        EXPECT_EQ(frame::Boxes().BoxLevel, 0);
        EXPECT_FALSE(std::filesystem::exists(dir / "NOPE.EXE"));
        EXPECT_FALSE(std::filesystem::exists(dir / "CAT"));
    }
}

TEST_F(LoadSaveTest, TargetWithoutTheBlockShowsTheNoBlockBoxAndChangesNothing) {
    const std::string mine = frame::F().ColourBlock;
    const std::string plain = Filler(2000);
    // A marker in the last 52 bytes holds no complete block: neither loaded nor written.
    const std::string cut = Filler(2000) + DeliveredBlock().substr(0, 40);
    for (const std::string& content : {plain, cut}) {
        for (bool save : {false, true}) {
            Write("RIGON.EXE", content);
            con->shots.clear();
            con->Key(kit::key::kEsc);
            colours::Ed().Target = "C:\\RIGON";
            EXPECT_FALSE(save ? colours::SaveTarget() : colours::LoadTarget());
            EXPECT_TRUE(con->Showed(kNoMarker));
            EXPECT_EQ(frame::F().ColourBlock, mine);
            EXPECT_EQ(Read("RIGON.EXE"), content);
        }
    }
}

TEST_F(LoadSaveTest, AnEntryWithTheExtensionLooksForItTwice) {
    Write("RIGON.EXE", Program(200, DeliveredBlock(1, 1, 1)));
    const std::string mine = frame::F().ColourBlock;
    colours::Ed().Target = "C:\\RIGON.EXE";  // shown in the input line, taken with Return
    colours::Ed().HasTarget = true;
    con->Key(kit::key::kReturn);
    con->Key(kit::key::kEsc);
    EXPECT_FALSE(colours::LoadBlock());
    EXPECT_EQ(colours::Ed().Target, "C:\\RIGON.EXE");
    EXPECT_TRUE(con->Showed("Das Programm [RIGON.EXE.EXE] wurde nicht gefunden !!!"));
    EXPECT_EQ(frame::F().ColourBlock, mine);
}

TEST_F(LoadSaveTest, TheInputLineOffersTheCurrentDirectoryAndEscapeEndsTheChoice) {
    frame::F().CurrentDir = "C:\\CAT";
    con->Key(kit::key::kEsc);
    EXPECT_FALSE(colours::LoadBlock());
    EXPECT_TRUE(con->Showed("BITTE EINGEBEN -> Laufwerk:\\Verzeichnisse\\Programmname ohne [.EXE]"));
    EXPECT_TRUE(con->Showed("C:\\CAT\\"));
    EXPECT_FALSE(colours::Ed().HasTarget);
    EXPECT_EQ(frame::Boxes().BoxLevel, 0);
}

TEST_F(LoadSaveTest, AHostProgramWithoutExtensionAnswersToItsExeName) {
    const std::string theirs = DeliveredBlock(3, 2, 0x20);
    Write("rigon", Program(77, theirs));
    ::chmod(HostFile("rigon").c_str(), 0755);
    colours::Ed().Target = "C:\\RIGON";
    ASSERT_TRUE(colours::LoadTarget());
    EXPECT_EQ(frame::F().ColourBlock, theirs);
    frame::F().ColourBlock = DeliveredBlock(0, 1, 0x80);
    ASSERT_TRUE(colours::SaveTarget());
    EXPECT_EQ(Read("rigon"), Program(77, DeliveredBlock(0, 1, 0x80)));
    EXPECT_FALSE(std::filesystem::exists(dir / "RIGON.EXE"));
}

}  // namespace

namespace {

// A program that runs while its colours are saved: Linux refuses to open it for writing, so the
// patched copy replaces it, with its mode and owner, and a link to it is followed, not replaced.
TEST_F(LoadSaveTest, SavingIntoARunningProgramReplacesItWithThePatchedCopy) {
    const std::string program = support::ReadBytes("/bin/sleep");
    ASSERT_FALSE(program.empty());
    const std::string theirs = DeliveredBlock(3, 2, 0x20);
    struct Case {
        const char* target;  // the name saved into
        bool link;           // a symbolic link to REAL/BUSY
    } cases[] = {{"BUSY", false}, {"LINK", true}};
    for (const Case& c : cases) {
        std::filesystem::create_directories(dir / "REAL");
        const std::string real = HostFile("REAL/BUSY.EXE");
        Write("REAL/BUSY.EXE", program + Filler(100) + theirs + Filler(50));
        ::chmod(real.c_str(), 0751);
        const bool root = ::geteuid() == 0;
        if (root) {
            ASSERT_EQ(::chown(real.c_str(), 1, 1), 0);
        }
        if (c.link) std::filesystem::create_symlink(dir / "REAL" / "BUSY.EXE", dir / "LINK.EXE");
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::execl(real.c_str(), "sleep", "30", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ASSERT_GT(pid, 0);
        // Until the child runs the program, the file can still be opened for writing.
        for (int i = 0; i < 500; ++i) {
            const int fd = ::open(real.c_str(), O_RDWR);
            if (fd < 0 && errno == ETXTBSY) break;
            if (fd >= 0) ::close(fd);
            ::usleep(10000);
        }
        colours::Ed().Target = std::string("C:\\") + (c.link ? "LINK" : "REAL\\BUSY");
        frame::F().ColourBlock = DeliveredBlock(0, 1, 0x80);
        EXPECT_TRUE(colours::SaveTarget()) << c.target;
        EXPECT_EQ(Read("REAL/BUSY.EXE"), program + Filler(100) + DeliveredBlock(0, 1, 0x80) + Filler(50))
            << c.target;
        struct stat sb;
        ASSERT_EQ(::stat(real.c_str(), &sb), 0);
        EXPECT_EQ(sb.st_mode & 07777, 0751u) << c.target;
        if (root) {
            EXPECT_EQ(sb.st_uid, 1u) << c.target;
            EXPECT_EQ(sb.st_gid, 1u) << c.target;
        }
        EXPECT_EQ(std::filesystem::is_symlink(dir / "LINK.EXE"), c.link);
        EXPECT_EQ(::kill(pid, 0), 0) << "the running program was disturbed";
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir / "REAL"))
            names.push_back(e.path().filename());
        EXPECT_EQ(names, (std::vector<std::string>{"BUSY.EXE"})) << "a file was left beside it";
        std::filesystem::remove_all(dir / "REAL");
        std::filesystem::remove(dir / "LINK.EXE");
    }
    EXPECT_FALSE(con->Showed("Die Menüattribute konnten nicht gespeichert werden !!!"_cp));
}

}  // namespace

namespace {

// A block with values the editor does not offer is not loaded: the warning names the byte, and
// the editor's colours stay. The values it does offer, and the bytes it never edits, load.
TEST_F(LoadSaveTest, ABlockWithValuesTheEditorDoesNotOfferIsRefused) {
    struct Case {
        int byte;   // 1-based position in the block
        int value;  // put there
        bool loads;
    } cases[] = {
        {16, 10, false},   {16, 9, true},  // frame style of level 1
        {44, 200, false},                  // frame style of the monochrome set
        {52, 5, false},    {52, 4, true},  // shadow width
        {51, 5, false},    {51, 0, true},  // shadow side
        {17, 0x80, false}, {50, 0xFF, false}, {12, 0x9B, false}, {17, 0x7F, true},  // attributes
        {9, 7, true},      {53, 0x80, true},  // the bar's unused bytes, the shadow attribute
    };
    const std::string mine = frame::F().ColourBlock;
    for (const Case& c : cases) {
        std::string block = DeliveredBlock();
        block[c.byte - 1] = static_cast<char>(c.value);
        Write("RIGON.EXE", Program(200, block));
        frame::F().ColourBlock = mine;
        con->shots.clear();
        if (!c.loads) con->Key(kit::key::kEsc);
        colours::Ed().Target = "C:\\RIGON";
        EXPECT_EQ(colours::LoadTarget(), c.loads) << c.byte << " = " << c.value;
        EXPECT_EQ(frame::F().ColourBlock, c.loads ? block : mine) << c.byte;
        const std::string warning = "Menüattributliste mit ungültigem Wert an Byte "_cp +
                                    std::to_string(c.byte) + " (" + std::to_string(c.value) + ") !!!";
        EXPECT_EQ(con->Showed(warning), !c.loads) << warning;
        EXPECT_TRUE(con->pending().empty());
        EXPECT_EQ(frame::Boxes().BoxLevel, 0);
    }
}

// A name that stands for a FIFO or a device is refused before it is opened, for loading and for
// saving: opening a FIFO for reading would wait for a writer for ever.
TEST_F(LoadSaveTest, ATargetThatIsNoRegularFileIsRefused) {
    ASSERT_EQ(::mkfifo(HostFile("PIPE.EXE").c_str(), 0644), 0);
    // Held open here, so that a program that opens it anyway does not wait for ever.
    const int held = ::open(HostFile("PIPE.EXE").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(held, 0);
    std::filesystem::create_symlink("/dev/null", dir / "NULL.EXE");
    const std::string mine = frame::F().ColourBlock;
    for (const char* name : {"PIPE", "NULL"})
        for (bool save : {false, true}) {
            con->shots.clear();
            con->Key(kit::key::kEsc);
            colours::Ed().Target = std::string("C:\\") + name;
            EXPECT_FALSE(save ? colours::SaveTarget() : colours::LoadTarget()) << name;
            EXPECT_TRUE(con->Showed("Das Programm ["_cp + name + ".EXE] ist keine gewöhnliche Datei !!!"_cp))
                << name;
            EXPECT_EQ(frame::F().ColourBlock, mine);
            EXPECT_EQ(colours::Ed().BlockPosition, 0);
        }
    ::close(held);
}

}  // namespace
