// The set-up editor's settings in memory: the groups of RIGON.DAT, the heading-menu lines of
// RIGON.INI with the menus the TEST step builds from them, and the screen texts of RIGON.ASP.
// One process-wide struct; every value is held as text, as it stands in its file line.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace setup {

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

// Why a RIGON.INI that was read must not be rewritten: the lines in memory are not all of it
// (more than kMaxMenuLines lines, text after its end-of-file mark), or its backup failed.
enum class MenuKeep { kNone, kTooLong, kAfterEndMark, kNoBackup };

// Columns of a carrier row.
inline constexpr int kCarrierKey = 0, kCarrierName = 1, kCarrierPrice = 2;

// Indexes are the numbers the vendor's files and screens use: list 1 is PriceLists[1], carrier
// row 1 is CarrierTable[1], disk colour 1 is DiskColours[1], heading-menu line 1 is
// MenuLines[1]; element 0 of those is unused and stays empty.
struct SetupState {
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

    // Set by the catalog installation when the vendor wants KATALOG started: the next save
    // runs it once.
    bool StartCatalog = false;
    // False after RIGON.DAT existed but could not be opened: saving then keeps that file.
    bool SetupSavable = true;

    // RIGON.INI
    std::vector<std::string> MenuLines = std::vector<std::string>(kMaxMenuLines + 1);
    int MenuLineCount = 0;
    bool MenuLoaded = false;    // RIGON.INI was read; SaveMenuFile writes only then
    std::string MenuFileBytes;  // RIGON.INI as read, what BackupMenuFile writes to RIGON.OLD
    // Not kNone: RIGON.INI and RIGON.OLD stay as they are, and SaveMenuFile says why.
    MenuKeep MenuKept = MenuKeep::kNone;
    // Results of the TEST step.
    std::array<std::string, kMenuBlocks> MenuStrings;  // "Aentry|Bentry|═|"
    std::array<int, kMenuBlocks> ItemCounts{};
    std::array<std::array<std::string, kBlockEntries + 1>, kMenuBlocks> FileReferences;  // "DISK0001.KAT|NJ"
    std::string MainMenu;                                                                // block 0
    int MainItemCount = 0;

    // RIGON.ASP
    std::array<std::string, kSectionCount> ScreenTexts;
};

SetupState& S();
void ResetSetup();

}  // namespace setup
