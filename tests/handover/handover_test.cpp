// KATALOG.VLX read back field by field: the whole layout on a known date, order mode 0, the
// amount and price forms, the backup, and values that do not fit one byte.
#include "catalog/handover.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "catalog/testing/clock.h"
#include "formats/catalog_record.h"
#include "frame/errors.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/console/console.h"
#include "platform/cp437.h"
#include "screenkit/kit.h"
#include "setup/rigon_main.h"
#include "setup/settings.h"
#include "support/frame_env.h"

namespace fs = std::filesystem;
using formats::CatalogSubstitution;

namespace {

std::string B(std::initializer_list<int> bytes) {
    std::string out;
    // Building from numbers lets zeros and bytes above 127 stand anywhere; a plain literal would
    // end at its first zero.
    for (int b : bytes) out += static_cast<char>(b);
    return out;
}

// The fields of a file, taken in order.
class Fields {
  public:
    explicit Fields(const std::string& bytes) {
        // A field ends at byte 255, and whatever follows the last one goes to rest_. "a\xff" and
        // then "b" give one field "a" and the rest "b".
        std::size_t start = 0;
        for (std::size_t end; (end = bytes.find('\xff', start)) != std::string::npos; start = end + 1)
            fields_.push_back(bytes.substr(start, end - start));
        rest_ = bytes.substr(start);
    }
    // Reading past the last field gives a marker that fails the comparison and does not run off
    // the vector.
    std::string Next() { return at_ < fields_.size() ? fields_[at_++] : "<end>"; }
    // The substitution is its own inverse for these texts, so applying it once more gives back the
    // plain text.
    std::string Coded() { return CatalogSubstitution(Next()); }
    void Skip(std::size_t n) { at_ += n; }
    // Taking too few fields, skipping past the end, or bytes after the last 255 all make this
    // false.
    bool AtEnd() const { return at_ == fields_.size() && rest_.empty(); }

  private:
    std::vector<std::string> fields_;
    std::string rest_;
    std::size_t at_ = 0;
};

class HandOver : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = support::ScratchDir("handover_test");
        console_ = &console::InstallHeadless();
        kit::KitInit();
        support::StartFrame(dir_);
        // The date appears in the banner and the issue line, so it is fixed here and given back in
        // TearDown.
        catalog::SetToday({3, 3, 1995});
        Settings();
    }
    void TearDown() override {
        catalog::SetToday({});
        support::StopFrame(dir_);
    }

    // A catalog with one heading and one sub-menu entry, two price lists of which one is
    // named, two tiers, two carriers.
    static void Settings() {
        // This writes into the shared set-up state and clears nothing else. A test that calls it
        // again gets back only the entries set here.
        setup::SetupState& s = setup::S();
        auto& g = s.GeneralSettings;
        // The places marked # take the date, and the outer blanks go: "Ausgabe vom 03.03.1995".
        g[2] = "  Ausgabe vom ##.##.####  ";
        g[3] = " kat1 ";
        g[4] = "";
        g[5] = "112";
        g[6] = "1";
        g[7] = " 78";
        for (int n = 9; n <= 21; ++n) g[n] = "Zeile " + std::to_string(n) + "   ";
        // This replaces the text the loop has just given to entry 19.
        g[19] = "   Firma";
        g[22] = "1";
        g[23] = "VIEW.EXE";
        g[24] = "0";
        g[25] = " 12.50";
        g[26] = " 0.00";
        g[27] = "J";
        g[28] = "2";
        g[29] = "0";
        g[30] = "0";
        g[32] = "DM";
        g[33] = "L";
        g[34] = "1";
        g[35] = " 31";
        g[36] = " 30";
        g[37] = "Willkommen";
        s.OrderMode = 2;
        s.ScrambleFlag = 0;
        s.CatalogTitle = {"KATALOG-SYSTEM", " 52", " 62", "", "", ""};
        s.CarrierTable[1] = {"A", "5.25 Zoll", " 2.50"};
        s.CarrierTable[2] = {"B", "3.5 Zoll", " 3.00"};
        s.ExtraChargeFlag = "J";
        s.ExtraChargeAmount = "12.50";
        // Entry 0 is the number of tiers, the lower bounds follow from entry 1, and the HD
        // surcharges start at entry 10.
        s.TierTable = {"2", "   1", "  10", "", "", "", "", "", "", "", " 1.00", " 0.50"};
        // After the name come the prices, one for each tier: 12.50 from the first bound, 3 from
        // the second.
        s.PriceLists[1] = {"Shareware", "12.50", "3", "", "", "", "", "", "", ""};
        s.PriceLists[2][1] = "9.99";  // no name: not written
        s.PriceLists[3] = {"PD", "2.55", "0", "", "", "", "", "", "", ""};
        s.DiskColours[1] = "ROT";
        s.DiskColours[2] = "BLAU";
        s.DiskColours[4] = "GELB";  // after the first empty name: not written
        s.DiskColours[11] = "WEISS";
        s.MenuStrings[0] = "ADisketten|";
        s.ItemCounts[0] = 1;
        s.FileReferences[0][1] = "DISKS.KAT|NJ";
        s.MenuStrings[1] = "1Disk 1|";
        s.ItemCounts[1] = 1;
        s.FileReferences[1][1] = "DISK0001.KAT|NJ";
    }

    std::string Read(const std::string& name) { return support::ReadBytes(dir_ / name); }
    std::string Written() {
        std::string bytes, problem;
        // Building the bytes also sets the messages that depend on the order mode, so tests that
        // look at the table call this first.
        EXPECT_TRUE(catalog::HandOverBytes(setup::S(), bytes, problem)) << problem;
        return bytes;
    }

    fs::path dir_;
    console::Headless* console_ = nullptr;
};

TEST_F(HandOver, EveryFieldInOrder) {
    Fields f(Written());
    const std::string banner = f.Next();
    // After two line feeds and a blank, the 38 characters of the identification are padded to 47.
    EXPECT_EQ(banner.substr(0, 3 + 47),
              "\n\n " + std::string("VLX-004-V18  KATALOG.EXE  Version 1.8E") + std::string(47 - 38, ' '));
    EXPECT_NE(banner.find("1995"), std::string::npos);
    EXPECT_EQ(banner.substr(banner.size() - 3), " \n\x1a");
    EXPECT_EQ(f.Next(), std::string(8, '\x01') + "\x19");
    for (const char* v : {"DM", "L", "0", "0", "2", "J", "1", "VIEW.EXE", "0", " 12.50", " 0.00"})
        EXPECT_EQ(f.Next(), v);
    // The three empty title entries are not written.
    for (const char* v : {"KATALOG-SYSTEM", " 52", " 62"}) EXPECT_EQ(f.Next(), v);
    for (const char* v :
         {"\x0f", "\x12", "\x0e", "\x14", "\x1b(s16.67H", "\x1b(s10H", "\x1b(s5H", "\x1b(s10H"})
        EXPECT_EQ(f.Next(), v);
    const std::string issue = f.Next();
    EXPECT_NE(issue, "Ausgabe vom 03.03.1995");  // coded although the scramble flag is 0
    EXPECT_EQ(CatalogSubstitution(issue), "Ausgabe vom 03.03.1995");
    EXPECT_EQ(f.Next(), "KAT1");
    // The bytes come from settings 4, 5 and 7, and the last two from the frame style in setting 6:
    // style 1 gives 3 and 17, style 2 gives 11 and 3.
    EXPECT_EQ(f.Next(), B({32, 112, 78, 3, 17}));  // empty fill character: a blank
    // The three blanks that ended each setting now stand in front of its text.
    EXPECT_EQ(f.Coded(), "   Zeile 9|   Zeile 10|   Zeile 11|   Zeile 12|");
    EXPECT_EQ(f.Coded(), "   Zeile 13|   Zeile 14|   Zeile 15|   Zeile 16|   Zeile 17|   Zeile 18|");
    for (const char* v : {"Firma", "", "Zeile 20   ", "", "Zeile 21   "}) EXPECT_EQ(f.Coded(), v);
    EXPECT_EQ(f.Next(), B({1}));
    EXPECT_EQ(f.Coded(), "ADisketten|");
    EXPECT_EQ(f.Next(), B({1}));
    EXPECT_EQ(f.Coded(), "1Disk 1|");
    EXPECT_EQ(f.Coded(), "DISKS.KAT|NJ");
    EXPECT_EQ(f.Coded(), "DISK0001.KAT|NJ");
    // The list stops at the empty third colour, so GELB in the fourth place is lost. Entry 11
    // starts a list of its own and is written in the next field.
    EXPECT_EQ(f.Coded(), " ROT| BLAU|");
    EXPECT_EQ(f.Coded(), " WEISS|");
    EXPECT_EQ(f.Coded(), " Shareware| PD|");
    EXPECT_EQ(f.Next(), B({2}));     // lists named
    EXPECT_EQ(f.Next(), B({2}));     // tiers
    EXPECT_EQ(f.Next(), B({1, 0}));  // HD surcharges
    EXPECT_EQ(f.Next(), B({0, 50}));
    EXPECT_EQ(f.Next(), "1");  // lower bounds, left-trimmed
    EXPECT_EQ(f.Next(), "10");
    // List 1 comes with both its tiers, then list 3. The digits after the point are read as a
    // number: 12.5 gives 5 and 2.55 gives 55.
    EXPECT_EQ(f.Next(), B({12, 5}));  // 12.50 as the number 12.5
    EXPECT_EQ(f.Next(), B({3, 0}));
    EXPECT_EQ(f.Next(), B({2, 55}));
    EXPECT_EQ(f.Next(), B({0, 0}));
    // The name is padded to 44 columns, 9 + 35 for the first carrier and 8 + 36 for the second, so
    // that the prices line up.
    EXPECT_EQ(f.Coded(), "A" + std::string("5.25 Zoll") + std::string(35, ' ') + " » "_cp + " 2.50 DM|" +
                             "B" + std::string("3.5 Zoll") + std::string(36, ' ') + " » "_cp + " 3.00 DM|");
    // Here the text itself is split, so "12.50" gives 50, where the same price in a list gave 5.
    EXPECT_EQ(f.Next(), B({12, 50}));  // extra charge 12.50 as stored
    // Five carrier prices are written, with zeros for the three entries that are empty.
    for (auto v : {B({2, 50}), B({3, 0}), B({0, 0}), B({0, 0}), B({0, 0})}) EXPECT_EQ(f.Next(), v);
    // Settings 37 to 46 make ten lines of 72 columns in one packed field. "Willkommen" has 10
    // characters, so 62 blanks follow.
    std::string block = "1Willkommen" + std::string(62, ' ') + "|";
    for (int n = 38; n <= 46; ++n) block += "1" + std::string(72, ' ') + "|";
    EXPECT_EQ(formats::UnpackLine(f.Next()), block);
    // Setting 36 comes before setting 35.
    for (int v : {30, 31, 1}) EXPECT_EQ(f.Next(), B({v}));
    EXPECT_EQ(f.Next(), " 26");
    const auto& t = frame::Tables();
    for (int k = 1; k <= 26; ++k) EXPECT_EQ(f.Next(), t.KeyLabels[k]) << k;
    EXPECT_EQ(t.KeyLabels[1], B({13, 0}) + "RETURN");
    // This is the highest message number, so 140 messages follow, each in both languages.
    EXPECT_EQ(f.Next(), " 139");
    for (int n = 0; n <= 139; ++n) {
        EXPECT_EQ(f.Coded(), t.Messages[n][0]) << n;
        EXPECT_EQ(f.Coded(), t.Messages[n][1]) << n;
    }
    EXPECT_EQ(f.Next(), B({1}));
    EXPECT_TRUE(f.AtEnd());
    EXPECT_EQ(t.Messages[30][0], " @R@UBRIKEN  @G@ESAMTSUCHE  @B@ESTELLUNG  @P@ROGRAMM  @F@EIERABEND ");
    EXPECT_EQ(t.Messages[33][1].substr(0, 48), "EE = Set acceptor data|DD = Choose data carrier|");
}

TEST_F(HandOver, OrderModeZeroLeavesTheOrderFieldsEmpty) {
    setup::S().OrderMode = 0;
    Fields f(Written());
    // The 27 fields up to the one with the fill character do not depend on the order mode. The
    // next seven hold the text lines and are empty here.
    f.Skip(27);
    for (int field = 28; field <= 34; ++field) EXPECT_EQ(f.Next(), "") << field;
    f.Skip(6);                // heading menus
    EXPECT_EQ(f.Next(), "");  // no disk colours without the full ordering
    EXPECT_EQ(f.Next(), "");
    const auto& m = frame::Tables().Messages;
    EXPECT_EQ(m[30][0], " @R@UBRIKEN  @G@ESAMTSUCHE  @P@ROGRAMM  @F@EIERABEND ");
    EXPECT_EQ(m[30][1], " @H@EADINGS  @S@EARCHOVERALL  @P@ROGRAM  @F@INISH ");
    // Without ordering, the order menu is empty and its entry is gone from the main menu.
    EXPECT_EQ(m[33][0], "");
    EXPECT_EQ(m[33][1], "");
}

TEST_F(HandOver, OrderModeOneHasTheShortSubMenu) {
    setup::S().OrderMode = 1;
    // The bytes are not needed; the call is made to set the messages for this mode.
    Written();
    const auto& m = frame::Tables().Messages;
    EXPECT_EQ(m[30][1], " @H@EADINGS  @S@EARCHOVERALL  @O@RDER  @P@ROGRAM  @F@INISH ");
    // The German menu must lack the choice of data carrier as well, which the full ordering
    // offers.
    EXPECT_EQ(m[33][0].find("Datentr"_cp), std::string::npos);
    EXPECT_EQ(m[33][1],
              "EE = Set acceptor data|ZZ = Choose payment way|═|WW = Display order value|"
              "═|BB = Work on order list|VV = Delete order|═|AA = Order output|"_cp);
}

TEST_F(HandOver, FrameStyleTwoAndNoExtraCharge) {
    setup::S().GeneralSettings[6] = "2";
    setup::S().GeneralSettings[4] = "░"_cp;
    setup::S().ExtraChargeFlag = "N";
    Fields f(Written());
    // 26 fields stand before the one with the fill character.
    f.Skip(26);
    EXPECT_EQ(f.Next(), B({0xb0, 112, 78, 11, 3}));
    // The groups skipped are, in order, the text lines, menus, colours, list names, two counts,
    // surcharges, bounds, list prices and the carrier table. They bring the reading to the extra
    // charge, which is zero although the state still holds 12.50.
    f.Skip(2 + 5 + 6 + 2 + 1 + 1 + 1 + 2 + 2 + 4 + 1);
    EXPECT_EQ(f.Next(), B({0, 0}));  // extra charge " 0.00"
}

TEST(HandOverForms, AmountsAndPrices) {
    struct Case {
        std::string amount;
        bool fits;
        int units, fraction;
    } cases[] = {
        {"12.50", true, 12, 50},
        {" 0.00", true, 0, 0},
        {"5", true, 5, 0},
        {"12.5", true, 12, 5},
        {"", true, 0, 0},
        {"254.99", true, 254, 99},
        {"256.00", false, 0, 0},
        {"255.00", false, 0, 0},
        {"-1.00", false, 0, 0},
        {"1.300", false, 0, 0},
        {"12.0", true, 12, 0},
        // Cents 01..09 would be written as 12 and 5, which reads back as 12.5.
        {"12.05", false, 0, 0},
        {" 1.05", false, 0, 0},
        {" 0.05", false, 0, 0},
        {"3.009", false, 0, 0},
    };
    for (const Case& c : cases) {
        std::string two;
        // Whole units end at 254, because 255 is the byte that ends a field. "12.5" gives 5 and
        // "12.50" gives 50, since the digits after the point are taken as a number; 300 in "1.300"
        // is too large for a byte.
        ASSERT_EQ(catalog::AmountBytes(c.amount, two), c.fits) << c.amount;
        if (c.fits) {
            EXPECT_EQ(two, B({c.units, c.fraction})) << c.amount;
        }
    }
    // Zeros at the end are dropped, and so is the point when nothing follows it.
    for (auto [value, text] : {std::pair{12.5, "12.5"}, {3.0, "3"}, {2.55, "2.55"}, {0.5, "0.5"}})
        EXPECT_EQ(catalog::ShortestDecimal(value), text);
}

TEST_F(HandOver, WritesTheFileAfterTheBackup) {
    // The unnamed stream closes at the end of the statement, so the old content is on disk before
    // the new file is written.
    std::ofstream(dir_ / "KATALOG.VLX", std::ios::binary) << "old file";
    ASSERT_TRUE(catalog::WriteHandOverFile(setup::S(), &setup::TitleScreen));
    EXPECT_EQ(Read("KATALOG.BAK"), "old file");
    // Written() builds the bytes again, and they match because the date is fixed.
    EXPECT_EQ(Read("KATALOG.VLX"), Written());
    EXPECT_EQ(frame::F().IdentText, "VLX-004-V18  KATALOG.EXE  Version 1.8E");
}

TEST_F(HandOver, WritesWithoutAPreviousFile) {
    ASSERT_TRUE(catalog::WriteHandOverFile(setup::S(), &setup::TitleScreen));
    EXPECT_FALSE(fs::exists(dir_ / "KATALOG.BAK"));
    EXPECT_EQ(Read("KATALOG.VLX").back(), '\xff');
    // The missing old file leaves no error number behind.
    EXPECT_EQ(frame::F().ErrorTrap, 0);
}

TEST_F(HandOver, AValueOutsideOneByteKeepsTheOldFile) {
    struct Case {
        // The changes take no arguments and work on the shared state. Each must touch only entries
        // that Settings() sets, or it would carry over into the next case.
        void (*change)();
        std::string shown;
        bool cents = false;  // refused for cents 01..09, not for its size
    } cases[] = {
        {[] { setup::S().CarrierTable[2][2] = "300.00"; }, "Kopierpreis 2 = \"300.00\""},
        {[] { setup::S().GeneralSettings[36] = "300"; }, "Einstellung 36 = \"300\""},
        {[] { setup::S().PriceLists[3][1] = "256"; }, "Preisliste 3, Staffel 1 = \"256\""},
        {[] { setup::S().ExtraChargeAmount = "999.00"; }, "Zuschlag = \"999.00\""},
        {[] { setup::S().GeneralSettings[5] = "255"; }, "Einstellung 5 = \"255\""},
        {[] { setup::S().ExtraChargeAmount = "12.05"; }, "Zuschlag = \"12.05\"", true},
        {[] { setup::S().CarrierTable[1][2] = " 1.05"; }, "Kopierpreis 1 = \"1.05\"", true},
        {[] { setup::S().TierTable[11] = " 0.05"; }, "HD-Zuschlag 2 = \"0.05\"", true},
        {[] { setup::S().PriceLists[1][1] = "12.05"; }, "Preisliste 1, Staffel 1 = \"12.05\"", true},
    };
    for (const Case& c : cases) {
        // Every round starts from the full settings, the old file and no backup, so no result of
        // the round before can hide a failure.
        Settings();
        c.change();
        std::ofstream(dir_ / "KATALOG.VLX", std::ios::binary) << "old file";
        fs::remove(dir_ / "KATALOG.BAK");
        frame::F().IdentText.clear();
        // The key is queued first, because the box waits for it inside the call below.
        console_->Keys("\x1b");  // closes the box that names the setting
        EXPECT_FALSE(catalog::WriteHandOverFile(setup::S(), &setup::TitleScreen)) << c.shown;
        EXPECT_EQ(Read("KATALOG.VLX"), "old file") << c.shown;
        // The values are checked before anything on disk is touched, so a refusal leaves no backup
        // either.
        EXPECT_FALSE(fs::exists(dir_ / "KATALOG.BAK")) << c.shown;
        EXPECT_EQ(frame::F().IdentText, "") << c.shown;
        std::string bytes, problem;
        bool cents = false;
        // WriteHandOverFile reports only false, so the bytes are built again to get the name of
        // the setting and the reason. The value is shown without its leading blank.
        EXPECT_FALSE(catalog::HandOverBytes(setup::S(), bytes, problem, cents));
        EXPECT_EQ(problem, c.shown);
        EXPECT_EQ(cents, c.cents) << c.shown;
    }
}

TEST_F(HandOver, AByte255InATextBecomesABlank) {
    // Left as it is, the byte would end the field early and move every later field by one. The
    // literal is split because B is a hex digit and would join the escape.
    setup::S().CatalogTitle[0] =
        "A\xff"
        "B";
    Fields f(Written());
    // The banner, the byte string after it and eleven settings stand before the title.
    f.Skip(13);
    EXPECT_EQ(f.Next(), "A B");
}

}  // namespace
