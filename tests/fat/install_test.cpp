// The catalog installation onto a set of 360 KB floppy images: a catalog of about 600 KB fills
// two disks, labelled name-01 and name-02, holding every file of the copy list once, with the
// disk count in the first disk's KATALOG.VLX. The images are then checked by programs of
// others: fsck.fat, and a DOS emulator listing the disks. A file larger than a disk stops the
// run; a second run formats each disk again first, or leaves the set alone when told no.
#include "catalog/install.h"

#include <algorithm>
#include <map>

#include "catalog/testing/install_log.h"
#include "fat_fixture.h"
#include "frame/errors.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/console/console.h"
#include "platform/dos/drives.h"
#include "platform/dos/init.h"
#include "platform/dos/paths.h"
#include "platform/kit_state.h"
#include "platform/screen/screen.h"
#include "screenkit/kit.h"
#include "setup/rigon_main.h"
#include "setup/settings.h"

using fattest::FatTest;
using fattest::Filler;
using fattest::Output;
using fattest::WriteBytes;

namespace {

// The line that waits for a key when the installation did not get every file onto its disks.
const std::string kPause = "  Nicht alle Dateien sind angekommen. Weiter mit einer Taste...";

// The editor's side of the run, as the editor hands it over.
const catalog::EditorHooks kEditor{&setup::TitleScreen, &setup::StartCatalogAtEnd};

struct CatalogFile {
    std::string dir;  // "" or "PRG", "PCX", "KAT"
    std::string name;
    std::size_t size;
};

const std::vector<CatalogFile>& Catalog() {
    static const std::vector<CatalogFile> files = {
        {"", "KATALOG.EXE", 150000},    {"", "KATALOG.VLX", 2000},       {"", "KATALOG.ANL", 20000},
        {"", "KATALOG.GUI", 5000},      {"", "KATALOG.HIL", 8000},       {"", "KATALOG.HEL", 3000},
        {"", "KATALOG.MEN", 1500},      {"", "KATALOG.PIC", 120000},     {"", "KATALOG.END", 500},
        {"PRG", "VIEWER.EXE", 90000},   {"PRG", "LUMINOSA.EXE", 100000}, {"PCX", "START.PCX", 110000},
        {"KAT", "DISK0001.KAT", 10000}, {"KAT", "DISK0002.KAT", 10000},
    };
    return files;
}

// name -> size of the files on an image, from mdir of its root and sub-directories.
std::map<std::string, long long> Files(const std::string& image) {
    std::map<std::string, long long> out;
    for (const char* dir : {"", "PRG", "PCX", "KAT"}) {
        int status = 0;
        std::string listing = Output(std::string("mdir -a -i ") + image + " ::/" + dir, &status);
        if (status != 0) continue;
        std::size_t pos = 0;
        while (pos < listing.size()) {
            std::size_t e = listing.find('\n', pos);
            std::string line = listing.substr(pos, e - pos);
            pos = e == std::string::npos ? listing.size() : e + 1;
            if (line.size() < 22 || line[0] == ' ' || line[8] != ' ' ||
                line.find("<DIR>") != std::string::npos || line.rfind("Directory", 0) == 0)
                continue;
            std::string base = line.substr(0, 8), ext = line.substr(9, 3);
            base.erase(base.find_last_not_of(' ') + 1);
            ext.erase(ext.find_last_not_of(' ') + 1);
            std::string name = (*dir ? std::string(dir) + "\\" : "") + base + (ext.empty() ? "" : "." + ext);
            out[name] = std::atoll(line.c_str() + 12);
        }
    }
    return out;
}

class InstallOnImages : public FatTest {
  protected:
    void SetUp() override {
        FatTest::SetUp();
        if (IsSkipped()) return;
        con = &support::InstallRecordingConsole();
        support::ResetSession();
        kit::KitInit();
        auto& f = frame::F();
        f.ScreenRows = f.StartRows = 25;
        f.Windows[0] = frame::WindowRect{0, 0, 27, 82};
        f.ColourBlock = std::string(50, '\0') + std::string("\x04\x01\x80", 3);
        frame::SelectWindow(0);
        frame::FillMessages();
        frame::InstallErrorTrap();
        for (const auto& c : Catalog()) {
            std::string bytes = Filler(c.size, static_cast<unsigned>(c.size));
            if (c.name == "KATALOG.VLX") bytes.replace(bytes.size() - 2, 2, "\x01\xff");
            WriteBytes(dir / "PROG" / c.dir / c.name, bytes);
        }
        f.ProgramDir = dos::DosPathFromHost((dir / "PROG").string()) + "\\";
        auto& s = setup::S();
        s.GeneralSettings[0] = "A:";
        s.GeneralSettings[3] = "KATALOG1";
        s.GeneralSettings[23] = "VIEWER.EXE";
        s.ItemCounts[0] = 1;
        s.FileReferences[0][1] = "DISK0002.KAT|NJ";
        s.ItemCounts[1] = 2;
        s.FileReferences[1][1] = "DISK0001.KAT|NJ";
        s.FileReferences[1][2] = "DISK0002.KAT|NJ";  // named twice: copied once
        dos::MapFatDrive('A', (dir / "KAT##.IMG").string(), 360);
    }
    // The whole set-up of the images, and their bytes.
    std::vector<std::string> ImageBytes() const {
        std::vector<std::string> out;
        for (int n = 1; n <= 3; ++n) out.push_back(support::ReadBytes(Image(n)));
        return out;
    }
    support::RecordingConsole* con = nullptr;
};

}  // namespace

TEST_F(InstallOnImages, SixHundredKilobytesFillTwoLabelledDisks) {
    // Build the catalog: yes; RETURN for disk 1, disk 2 and disk 1 again; do not start it.
    con->Keys("j\r\r\rn");
    catalog::InstallCatalog(setup::S(), kEditor);
    EXPECT_EQ(catalog::Installation().DiskNumber, 2);
    ASSERT_TRUE(std::filesystem::exists(Image(1)));
    ASSERT_TRUE(std::filesystem::exists(Image(2)));
    EXPECT_FALSE(std::filesystem::exists(Image(3)));

    for (int n : {1, 2}) {
        std::string label = Output("mlabel -s -i " + Image(n) + " ::");
        EXPECT_NE(label.find("KATALOG1-0" + std::to_string(n)), std::string::npos) << label;
    }
    // Every file of the copy list once, with its size, on one of the two disks.
    std::map<std::string, long long> want;
    for (const auto& c : Catalog()) want[(c.dir.empty() ? "" : c.dir + "\\") + c.name] = c.size;
    auto first = Files(Image(1)), second = Files(Image(2));
    std::map<std::string, long long> both = first;
    for (auto& [name, size] : second) {
        EXPECT_EQ(both.count(name), 0u) << name << " on both disks";
        both[name] = size;
    }
    EXPECT_EQ(both, want);
    EXPECT_TRUE(first.count("KATALOG.VLX"));

    // The disk count on the first disk: the hand-over file ends with 2 and 255.
    std::string vlx = Output("mtype -i " + Image(1) + " ::/KATALOG.VLX");
    ASSERT_EQ(vlx.size(), 2000u);
    EXPECT_EQ(vlx.substr(1998), "\x02\xff");

    if (!fattest::Have("fsck.fat")) {
        std::printf("fsck.fat (dosfstools) is not installed: file system check skipped\n");
    } else {
        for (int n : {1, 2}) {
            int status = -1;
            std::string report = Output("fsck.fat -n " + Image(n), &status);
            EXPECT_EQ(status, 0) << report;
        }
    }

    if (!fattest::Have("dosbox")) {
        std::printf("dosbox is not installed: listing by a DOS emulator skipped\n");
        return;
    }
    // The DOS emulator lists each disk's directories into files on a mounted host directory.
    std::filesystem::create_directories(dir / "C");
    std::string conf =
        "[sdl]\nfullscreen=false\n[mixer]\nnosound=true\n[autoexec]\nmount c " + (dir / "C").string() + "\n";
    for (int n : {1, 2}) {
        conf += "imgmount a " + Image(n) + " -t floppy\n";
        for (const char* d : {"", "PRG", "PCX", "KAT"})
            conf +=
                std::string("dir a:\\") + d + " > c:\\D" + std::to_string(n) + (*d ? d : "ROOT") + ".TXT\n";
        conf += "imgmount -u a\n";
    }
    conf += "exit\n";
    WriteBytes(dir / "dosbox.conf", conf);
    int status = -1;
    std::string log = Output("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 dosbox -conf " +
                                 (dir / "dosbox.conf").string() + " -exit",
                             &status);
    ASSERT_EQ(status, 0) << log;
    std::string all;
    for (auto& entry : std::filesystem::directory_iterator(dir / "C"))
        all += support::ReadBytes(entry.path());
    for (const auto& c : Catalog()) {
        std::size_t dot = c.name.find('.');
        std::string base = c.name.substr(0, dot), ext = c.name.substr(dot + 1);
        std::string head = base + std::string(9 - base.size(), ' ') + ext;
        bool listed = false;
        std::size_t pos = 0;
        while (!listed && (pos = all.find(head, pos)) != std::string::npos) {
            std::size_t e = all.find('\r', pos);
            std::string rest = all.substr(pos + head.size(), e - pos - head.size());
            rest.erase(std::remove(rest.begin(), rest.end(), ','), rest.end());
            listed = std::atoll(rest.c_str()) == static_cast<long long>(c.size);
            pos += head.size();
        }
        EXPECT_TRUE(listed) << c.name << " with " << c.size << " bytes not in the emulator's listing:\n"
                            << all;
    }
}

TEST_F(InstallOnImages, AFileLargerThanADiskStopsWithDiskFull) {
    WriteBytes(dir / "PROG" / "KATALOG.PIC", Filler(409600, 7));
    // Build; RETURN for disk 1 and for disk 2, where the picture fails; close the error box;
    // the key after the list; do not start the catalog.
    con->Keys("j\r\r\x1b n");
    catalog::InstallCatalog(setup::S(), kEditor);
    EXPECT_TRUE(con->pending().empty());
    EXPECT_TRUE(con->Showed("FEHLER-NUMMER 61"));
    EXPECT_TRUE(con->Showed("A:\\KATALOG.PIC - DER DATENTR"));
    const auto& p = catalog::PrintedLines();
    ASSERT_GE(p.size(), 4u);
    EXPECT_NE(p[p.size() - 4].find("Kopiere..."), std::string::npos);
    EXPECT_NE(p[p.size() - 4].find("KATALOG.PIC"), std::string::npos);
    EXPECT_EQ(p[p.size() - 3], "  Die Installation wurde abgebrochen.");
    EXPECT_EQ(p.back(), kPause);
    EXPECT_FALSE(Files(Image(1)).count("KATALOG.PIC"));
    EXPECT_FALSE(Files(Image(2)).count("KATALOG.PIC"));
    // The first disk keeps the count of the hand-over file as copied: the set is not complete.
    std::string vlx = Output("mtype -i " + Image(1) + " ::/KATALOG.VLX");
    ASSERT_EQ(vlx.size(), 2000u);
    EXPECT_EQ(vlx.substr(1998), "\x01\xff");
}

TEST_F(InstallOnImages, ASecondRunFormatsEachDiskAgainFirst) {
    con->Keys("j\r\r\rn");
    catalog::InstallCatalog(setup::S(), kEditor);
    const auto first1 = Files(Image(1)), first2 = Files(Image(2));
    // The second run's hand-over file differs from the first's.
    std::string vlx = Filler(2000, 99);
    vlx.replace(1998, 2, "\x01\xff");
    WriteBytes(dir / "PROG" / "KATALOG.VLX", vlx);

    // Build; disk 1: RETURN, yes to emptying it; disk 2 likewise; disk 1 again; do not start.
    con->Keys("j\rj\rj\rn");
    catalog::InstallCatalog(setup::S(), kEditor);
    EXPECT_TRUE(con->pending().empty());
    EXPECT_TRUE(con->Showed("Die Diskette 1 im Laufwerk (A:) enth"));
    EXPECT_TRUE(con->Showed("Die Diskette 2 im Laufwerk (A:) enth"));
    EXPECT_EQ(catalog::Installation().DiskNumber, 2);
    EXPECT_EQ(Files(Image(1)), first1);
    EXPECT_EQ(Files(Image(2)), first2);
    EXPECT_FALSE(std::filesystem::exists(Image(3)));
    vlx.replace(1998, 1, "\x02");
    EXPECT_EQ(Output("mtype -i " + Image(1) + " ::/KATALOG.VLX"), vlx);
    EXPECT_NE(Output("mlabel -s -i " + Image(2) + " ::").find("KATALOG1-02"), std::string::npos);

    // A third run told not to empty disk 1 changes no image.
    const auto images = ImageBytes();
    con->Keys("j\rn n");
    catalog::InstallCatalog(setup::S(), kEditor);
    EXPECT_TRUE(con->pending().empty());
    EXPECT_EQ(ImageBytes(), images);
    const auto& p = catalog::PrintedLines();
    ASSERT_GE(p.size(), 3u);
    EXPECT_EQ(p[p.size() - 3], "  Die Installation wurde abgebrochen.");
    EXPECT_EQ(p.back(), kPause);
}
