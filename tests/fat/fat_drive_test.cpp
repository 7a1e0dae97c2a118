// FAT disks through mtools: the DEVICES.INI lines, the file services and the DOS commands on a
// set of 360 KB image files, free space with cluster rounding, and a machine without mtools.
#include <cstdlib>

#include "fat_fixture.h"
#include "platform/dos/commands.h"
#include "platform/dos/devices_ini.h"
#include "platform/dos/directory.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/files.h"
#include "platform/dos/init.h"
#include "platform/dos/paths.h"

using fattest::FatTest;
using fattest::Filler;
using fattest::Output;
using fattest::WriteBytes;

TEST(FatDevicesIni, ImageSetsAndDevices) {
    struct Case {
        const char* line;
        bool taken;
        dos::FatKind kind;
        const char* path;
        int kb;
    };
    const Case cases[] = {
        {"A: = image:/img/KATALOG##.IMG 1440", true, dos::FatKind::kImageSet, "/img/KATALOG##.IMG", 1440},
        {"A: = IMAGE:/img/K##.IMG\t360", true, dos::FatKind::kImageSet, "/img/K##.IMG", 360},
        {"A: = image:/my disks/K##.IMG", true, dos::FatKind::kImageSet, "/my disks/K##.IMG", 1440},
        {"A: = image:/img/K##.IMG 1000", false, dos::FatKind::kNone, "", 0},  // no floppy size
        {"B: = device:/dev/fd0", true, dos::FatKind::kDevice, "/dev/fd0", 0},
        {"B: = device:", false, dos::FatKind::kNone, "", 0},
    };
    for (const auto& c : cases) {
        dos::DevicesIni ini = dos::ParseDevicesIni(c.line);
        ASSERT_EQ(ini.drives.size(), c.taken ? 1u : 0u) << c.line;
        if (!c.taken) continue;
        EXPECT_EQ(ini.drives[0].fat, c.kind) << c.line;
        EXPECT_EQ(ini.drives[0].path, c.path) << c.line;
        EXPECT_EQ(ini.drives[0].size_kb, c.kb) << c.line;
        EXPECT_FALSE(ini.drives[0].disk_set) << c.line;
    }
}

TEST_F(FatTest, CommandsAndFilesWorkOnTheDiskInTheDrive) {
    const std::string big = Filler(70000, 1);
    WriteBytes(dir / "src" / "big.kat", big);
    const std::string src = dos::DosPathFromHost((dir / "src").string());
    const std::string out = dos::DosPathFromHost(dir.string()) + "\\DIR.TXT";
    dos::MapFatDrive('A', (dir / "KAT##.IMG").string(), 360);
    EXPECT_TRUE(dos::IsDiskSet('A'));

    // A blank disk: the image is made on first use, 354 clusters of 1024 bytes.
    EXPECT_EQ(dos::DiskFree('A'), 354 * 1024);
    ASSERT_TRUE(std::filesystem::exists(Image(1)));
    dos::RunCommand("XCOPY " + src + "\\BIG.KAT A:\\KAT\\*.* /V >NUL");
    dos::RunCommand("LABEL A: KATALOG1-01");
    EXPECT_TRUE(dos::DirExists("A:\\KAT"));
    EXPECT_TRUE(dos::FileExists("a:\\kat\\big.kat"));
    EXPECT_EQ(dos::FileLength("A:\\KAT\\BIG.KAT"), 70000);
    EXPECT_EQ(dos::VolumeLabel('A'), "KATALOG1-01");
    EXPECT_NE(Output("mlabel -s -i " + Image(1) + " ::").find("KATALOG1-01"), std::string::npos);

    // Free space as the disk counts it: whole clusters (directory 1, file 69).
    const long long free = dos::DiskFree('A');
    EXPECT_EQ(free, (354 - 1 - 69) * 1024);
    ASSERT_TRUE(dos::WriteFile("A:\\ONE.TXT", "x"));
    EXPECT_EQ(dos::DiskFree('A'), free - 1024);
    // A new folder takes a cluster too; the installation's fit test counts it.
    EXPECT_EQ(dos::NewDirectoryCost('A'), 1024);
    EXPECT_EQ(dos::NewDirectoryCost('C'), 0);

    // The listing from the disk, in the host listing's form.
    dos::RunCommand("DIR A:\\KAT > " + out);
    std::string listing;
    ASSERT_TRUE(dos::ReadFile(out, listing));
    EXPECT_NE(listing.find(" Volume in drive A is KATALOG1-01"), std::string::npos) << listing;
    EXPECT_NE(listing.find(" Directory of A:\\KAT"), std::string::npos) << listing;
    EXPECT_NE(listing.find("BIG      KAT         70"), std::string::npos) << listing;
    ASSERT_EQ(dos::ListDir("A:\\*.*").size(), 2u);  // KAT and ONE.TXT
    EXPECT_TRUE(dos::ListDir("A:\\*.*")[0].is_dir);

    // Positioned write: two bytes patched, the rest and the length kept.
    ASSERT_TRUE(dos::WriteAt("A:\\KAT\\BIG.KAT", 69999, "\x02\xff"));
    std::string back;
    ASSERT_TRUE(dos::ReadFile("A:\\KAT\\BIG.KAT", back));
    EXPECT_EQ(back, big.substr(0, 69998) + "\x02\xff");
    ASSERT_TRUE(dos::ReadAt("A:\\KAT\\BIG.KAT", 69999, 10, back));
    EXPECT_EQ(back, "\x02\xff");

    // Errors: a missing file, a file too big for what is left, a directory that is missing.
    Errors().clear();
    EXPECT_EQ(dos::FileLength("A:\\NOPE.TXT"), -1);
    EXPECT_FALSE(dos::WriteFile("A:\\HUGE.BIN", Filler(300000, 2)));
    EXPECT_FALSE(dos::FileExists("A:\\HUGE.BIN"));
    EXPECT_FALSE(dos::WriteFile("A:\\NODIR\\X.TXT", "x"));
    EXPECT_EQ(Errors(), (std::vector<int>{53, 61, 76}));

    // Disk 2 is another image, blank; the first is a sound FAT file system.
    dos::SetDiskInDrive('A', 2);
    EXPECT_FALSE(dos::FileExists("A:\\KAT\\BIG.KAT"));
    EXPECT_TRUE(std::filesystem::exists(Image(2)));
    EXPECT_EQ(dos::VolumeLabel('A'), "");
    if (fattest::Have("fsck.fat")) {
        int status = -1;
        std::string report = Output("fsck.fat -n " + Image(1), &status);
        EXPECT_EQ(status, 0) << report;
    }
}

TEST(FatWithoutMtools, DriveNotReadyAndThePackageNamed) {
    auto tmp = support::ScratchDir("fatnotools");
    std::filesystem::create_directories(tmp / "empty");
    const char* old = std::getenv("PATH");
    std::string saved = old ? old : "";
    ::setenv("PATH", (tmp / "empty").c_str(), 1);
    dos::Reset();
    static int last = 0;
    dos::SetErrorSink(+[](int e) { last = e; });
    dos::MapFatDrive('A', (tmp / "K##.IMG").string(), 1440);
    EXPECT_EQ(dos::DiskFree('A'), -1);
    EXPECT_EQ(last, 71);
    const std::string out = dos::DosPathFromHost(tmp.string()) + "\\OUT.TXT";
    dos::RunCommand("DIR A: > " + out);
    std::string text;
    EXPECT_TRUE(dos::ReadFile(out, text));
    EXPECT_NE(text.find("Debian package mtools"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(tmp / "K01.IMG"));
    // Drives on the host are not affected.
    EXPECT_GT(dos::DiskFree('C'), 0);
    ::setenv("PATH", saved.c_str(), 1);
    dos::SetErrorSink(nullptr);
    std::filesystem::remove_all(tmp);
}

TEST_F(FatTest, DeviceIsUsedAsItIsAndNeverCreated) {
    const std::string floppy = (dir / "fd0").string();
    Output("mformat -C -f 720 -i " + floppy + " ::");
    dos::MapFatDrive('B', floppy, 0);
    EXPECT_FALSE(dos::IsDiskSet('B'));
    ASSERT_TRUE(dos::WriteFile("B:\\README.TXT", "hello\r\n"));
    EXPECT_EQ(dos::FileLength("B:\\README.TXT"), 7);
    dos::SetDiskInDrive('B', 2);  // the vendor swapped nothing: the same disk
    EXPECT_TRUE(dos::FileExists("B:\\README.TXT"));

    // No disk in the drive (no such device): drive not ready, and nothing appears.
    const std::string missing = (dir / "fd1").string();
    dos::MapFatDrive('B', missing, 0);
    Errors().clear();
    EXPECT_EQ(dos::DiskFree('B'), -1);
    EXPECT_FALSE(dos::WriteFile("B:\\X.TXT", "x"));
    EXPECT_EQ(Errors(), (std::vector<int>{71, 71}));
    EXPECT_FALSE(std::filesystem::exists(missing));
}
