// The content of the set-up editor's files as the programs hold it in memory: the groups of
// RIGON.DAT, the heading-menu lines of RIGON.INI with the menus its TEST step builds, and the
// screen texts of RIGON.ASP. Every value is text, as it stands in its file line. The editor
// fills and edits it; the set-up run reads it to write the hand-over file and install the
// catalog.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace formats {

inline constexpr int kGeneralCount = 47;     // general settings 0-46
inline constexpr int kCarrierRows = 5;       // carrier rows 1-5
inline constexpr int kTitleCount = 6;        // catalog title and colours 0-5
inline constexpr int kTierCount = 12;        // tier table 0-11
inline constexpr int kPriceListCount = 10;   // price lists 1-10
inline constexpr int kPriceEntries = 10;     // entries 0 (name) and 1-9 (tier prices)
inline constexpr int kDiskColourCount = 20;  // disk colour names 1-20
inline constexpr int kMaxMenuLines = 1000;   // heading-menu lines 1-1000
inline constexpr int kMenuBlocks = 21;       // block 0 the main heading menu, 1-20 sub-menus
inline constexpr int kBlockEntries = 20;     // entries 1-20 of a block
inline constexpr int kSectionCount = 41;     // screen-text sections 0-40

// Columns of a carrier row.
inline constexpr int kCarrierKey = 0, kCarrierName = 1, kCarrierPrice = 2;

// The general settings by what they hold: GeneralSettings[general::kShortName]. A setting whose
// meaning belongs to the catalog program alone is named as the editor's screens name it
// ("Schalter 30", "Betrag (Einstellung 25)"). Setting 8 is kept as read and never edited.
namespace general {
inline constexpr int kCatalogDrive = 0;   // "A:".."D:", where the catalog is installed
inline constexpr int kEditorCommand = 1;  // the external editor for RIGON.INI
inline constexpr int kIssueLine = 2;      // "##.##.####" in it becomes the date of writing
inline constexpr int kShortName = 3;      // the catalog disks' volume labels are made from it
inline constexpr int kFillCharacter = 4;  // the catalog's background character
inline constexpr int kFillColour = 5;     // its colour code
inline constexpr int kFrameStyle = 6;     // 1 or 2
inline constexpr int kScreenColour = 7;   // colour code
inline constexpr int kHeaderLines = 9;    // order-form header lines, 9-12
inline constexpr int kHeaderLineCount = 4;
inline constexpr int kFooterLines = 13;  // order-form footer lines, 13-18
inline constexpr int kFooterLineCount = 6;
inline constexpr int kAddressLines = 19;  // order-form address lines, 19-21
inline constexpr int kAddressLineCount = 3;
inline constexpr int kSwitch22 = 22;
inline constexpr int kProgramFile = 23;  // started from the PRG\ folder
inline constexpr int kSwitch24 = 24;
inline constexpr int kAmount25 = 25;
inline constexpr int kAmount26 = 26;
inline constexpr int kYesNoSwitch = 27;   // "J" or "N"
inline constexpr int kOrderMode = 28;     // 0 no ordering, 1 without carriers, 2 full
inline constexpr int kScrambleFlag = 29;  // 1: the catalog files are coded
inline constexpr int kSwitch30 = 30;
inline constexpr int kCatalogDirectory = 31;  // on drive C: or D:, ends in "\"
inline constexpr int kCurrency = 32;
inline constexpr int kAddressAlignment = 33;  // "L" or "R"
inline constexpr int kSwitch34 = 34;
inline constexpr int kScreenColour1 = 35;  // colour code
inline constexpr int kScreenColour2 = 36;  // colour code
inline constexpr int kFreeTextLines = 37;  // the catalog's free text lines, 37-46
inline constexpr int kFreeTextLineCount = 10;
}  // namespace general

// Indexes are the numbers the vendor's files and screens use: list 1 is PriceLists[1], carrier
// row 1 is CarrierTable[1], disk colour 1 is DiskColours[1], heading-menu line 1 is
// MenuLines[1]; element 0 of those is unused and stays empty.
struct SetupRecord {
    // RIGON.DAT
    std::array<std::string, kGeneralCount> GeneralSettings;
    std::array<std::array<std::string, 3>, kCarrierRows + 1> CarrierTable;  // key, name, price
    std::string ExtraChargeFlag;                                            // "J" / "N"
    std::string ExtraChargeAmount;                                          // money text, " 2.50"
    std::array<std::string, kTitleCount> CatalogTitle;                      // 0 title, 1 and 2 colour codes
    std::array<std::string, kTierCount> TierTable;  // 0 count, 1-9 bounds, 10-11 HD surcharges
    std::array<std::array<std::string, kPriceEntries>, kPriceListCount + 1> PriceLists;
    std::array<std::string, kDiskColourCount + 1> DiskColours;
    int OrderMode = 0;     // general setting 28 as a number, 0-2
    int ScrambleFlag = 0;  // general setting 29 as a number, 0 or 1

    // RIGON.INI
    std::vector<std::string> MenuLines = std::vector<std::string>(kMaxMenuLines + 1);
    int MenuLineCount = 0;
    // Results of the TEST step.
    std::array<std::string, kMenuBlocks> MenuStrings;  // "Aentry|Bentry|═|"
    std::array<int, kMenuBlocks> ItemCounts{};
    std::array<std::array<std::string, kBlockEntries + 1>, kMenuBlocks> FileReferences;  // "DISK0001.KAT|NJ"
    std::string MainMenu;                                                                // block 0
    int MainItemCount = 0;

    // RIGON.ASP
    std::array<std::string, kSectionCount> ScreenTexts;
};

}  // namespace formats
