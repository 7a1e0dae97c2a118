// Input the file formats leave open gets a clear answer: very long lines, random bytes, NUL
// bytes, CR without LF, short or sectionless set-up files, listing names that are not 8.3, an
// unmapped drive and a printer port whose file path does not exist. And patching a program
// writes the 53 bytes of its block only, only once the marker was found in that same file.
#include <algorithm>
#include <random>

#include "catalog/listing.h"
#include "colours/editor.h"
#include "colours/load_save.h"
#include "filter/dir_listing.h"
#include "formats/catalog_record.h"
#include "formats/catalog_text_coder.h"
#include "frame/keys.h"
#include "platform/dos/paths.h"
#include "platform/dos/printer.h"
#include "robust_fixture.h"
#include "screenkit/keys.h"
#include "setup/settings.h"
#include "setup/setup_files.h"
#include "support/catalog_reference.h"

namespace {

using robusttest::RobustTest;

std::string RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

class Unsettled : public RobustTest {};

TEST_F(Unsettled, TextFileLoaderTakesAnyBytesInEveryMode) {
    const std::string long_line(100000, 'x');
    struct Case {
        std::string name, bytes;
    };
    const Case cases[] = {
        {"long line", long_line + "\r\nkurz\r\n"},
        {"long record", long_line + "\xff" + "kurz\xff"},
        {"random", RandomBytes(70000, 1)},
        {"NUL bytes", std::string("a\0b\r\n\0\0\r\n", 9)},
        {"CR without LF", "eins\rzwei\rdrei\r"},
        {"LF without CR", "eins\nzwei\n"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        for (int mode : {frame::kTextLines, frame::kFixedPieces, frame::kRecords}) {
            SCOPED_TRACE(c.name + " mode " + std::to_string(mode));
            Put("F.DAT", c.bytes);
            std::vector<std::string> lines;
            frame::F().ErrorTrap = 0;
            frame::LoadTextFile("C:\\F.DAT", mode, 5000, lines);
            EXPECT_EQ(frame::F().ErrorTrap, 0);
            EXPECT_LE(lines.size(), 5001u);
            std::size_t total = 0;
            for (const auto& l : lines) {
                total += l.size();
                if (mode == frame::kFixedPieces) {
                    EXPECT_LE(l.size(), 80u);
                }
                (void)frame::ShownText(l, mode);
            }
            EXPECT_LE(total, c.bytes.size());
        }
    }
    // A long text line is kept up to the loader's line length, and the line after it follows.
    Put("F.DAT", long_line + "\r\nkurz\r\n");
    std::vector<std::string> lines;
    frame::LoadTextFile("C:\\F.DAT", frame::kTextLines, 5000, lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], long_line.substr(0, frame::kLineBytes));
    EXPECT_EQ(lines[1], "kurz");
}

TEST_F(Unsettled, DescriptionFileOfRandomBytesConvertsToCleanRecords) {
    std::string noise = RandomBytes(20000, 2);
    std::replace(noise.begin(), noise.end(), '\x1a', 'z');  // the end-of-file mark ends the reading
    const std::string text = noise + "\r\n" + std::string(100000, '-') + "\r\n";
    const std::vector<std::string> coded = support::LineByLineCatalog(text);
    std::string bytes;
    ASSERT_EQ(formats::CatalogFromText(text, true, bytes), static_cast<long>(coded.size()));
    const auto lines = formats::CatalogLines(bytes, true);
    ASSERT_EQ(lines.size(), coded.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], formats::UnpackLine(coded[i]));
        for (char ch : lines[i]) EXPECT_GE(static_cast<unsigned char>(ch), 32);
    }
    EXPECT_EQ(lines.back(), std::string(100000, '-'));
}

TEST_F(Unsettled, SetupFilesShortOrWithoutSections) {
    Put("RIGON.INI", "kurz\r\n\r\nA\r\n");
    setup::LoadMenuFile();
    setup::TestMenuFile();
    EXPECT_EQ(setup::S().MainItemCount, 0);
    EXPECT_EQ(frame::F().ErrorTrap, 0);

    Put("RIGON.ASP", "kein Abschnitt\r\nnoch eine Zeile\r\n");
    setup::LoadScreenTexts();
    // Lines before the first "#" line belong to section 0; every other section stays empty.
    for (int i = 1; i < setup::kSectionCount; ++i) EXPECT_TRUE(setup::S().ScreenTexts[i].empty()) << i;

    // A RIGON.DAT that ends early: one box for the input past its end, the rest keeps its defaults.
    Put("RIGON.DAT", std::string("\0\r\r\n\xff", 5) + std::string(100000, '9'));
    for (int i = 0; i < 3; ++i) con->Key(kit::key::kEsc);
    setup::LoadSetupData();
    EXPECT_TRUE(con->Showed("FEHLER-NUMMER" + frame::Str(62)));
    EXPECT_EQ(setup::S().CatalogTitle[0], "KATALOG-SYSTEM");
    EXPECT_FALSE(setup::SetupDataText().empty());
}

TEST_F(Unsettled, ListingNamesThatAreNot83) {
    const std::string listing =
        "LANGERNAME.TXT     539 04.03.94 12:00\r\n"
        "A.B.C    TXT       539 04.03.94 12:00\r\n"
        "KURZ     TXT       539 04.03.94 12:00\r\n"
        "ÄRGER    TXT       539 04.03.94 12:00\r\n"
        "X\r\n";
    const auto names = catalog::ListingNames(listing);
    for (const auto& n : names) {
        EXPECT_LE(n.size(), 8u) << n;
        EXPECT_EQ(n.find('.'), std::string::npos) << n;
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "KURZ"), names.end());
    for (const auto& f : filter::ListingNames(listing))
        if (f.name.find('.') != f.name.rfind('.')) {
            EXPECT_FALSE(f.valid) << f.name;
        }
}

TEST_F(Unsettled, UnmappedDriveAndMissingPrinterPath) {
    frame::ArmTrap();
    std::vector<std::string> lines;
    frame::LoadTextFile("Q:\\KATALOG.TXT", frame::kTextLines, 5000, lines);
    EXPECT_EQ(frame::F().ErrorTrap, 71);
    EXPECT_EQ(dos::HostPath("Q:\\X", false), "");

    dos::MapPrinter(1, (dir_ / "fehlt" / "drucker.prn").string());
    frame::ArmTrap();
    EXPECT_FALSE(dos::PrinterOpen(1));
    EXPECT_GT(frame::F().ErrorTrap, 0);
    EXPECT_FALSE(Has("fehlt"));
}

TEST_F(Unsettled, PatchWritesTheBlockOnlyInTheFileWithTheMarker) {
    Fresh(frame::Program::kTintorax);
    const std::string marker = "TINTORAX";
    const std::string block = marker + std::string(45, 'n');
    struct Case {
        std::string name, exe;
        bool saved;
    };
    const std::string head(1000, 'M'), tail(500, 'Z');
    const Case cases[] = {
        {"marker", head + marker + std::string(45, 'o') + tail, true},
        {"no marker", head + tail, false},
        {"marker too near the end", head + marker + "kurz", false},
        {"half a marker", head + marker.substr(0, 5) + tail, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put("RIGON.EXE", c.exe);
        Put("ANDERES.EXE", head + marker + std::string(45, 'o'));  // the marker in another file
        colours::ResetEditor();
        colours::Ed().Marker = marker;
        colours::Ed().Target = "C:\\RIGON";
        frame::F().ColourBlock = block;
        for (int i = 0; i < 3; ++i) con->Key(kit::key::kEsc);
        EXPECT_EQ(colours::SaveTarget(), c.saved);
        const std::string now = Get("RIGON.EXE");
        ASSERT_EQ(now.size(), c.exe.size());
        EXPECT_EQ(Get("ANDERES.EXE"), head + marker + std::string(45, 'o'));
        if (!c.saved) {
            EXPECT_EQ(now, c.exe);
            continue;
        }
        EXPECT_EQ(now.substr(0, 1000), head);
        EXPECT_EQ(now.substr(1000, 53), block);
        EXPECT_EQ(now.substr(1053), tail);
    }
}

}  // namespace
