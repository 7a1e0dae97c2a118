// The set-up editor's settings in memory: the content of its three files (formats/setup_record.h)
// and what the editor keeps about them while it runs. One process-wide struct.
#pragma once

#include <string>

#include "formats/setup_record.h"

namespace setup {

using formats::kBlockEntries;
using formats::kCarrierKey;
using formats::kCarrierName;
using formats::kCarrierPrice;
using formats::kCarrierRows;
using formats::kDiskColourCount;
using formats::kGeneralCount;
using formats::kMaxMenuLines;
using formats::kMenuBlocks;
using formats::kPriceEntries;
using formats::kPriceListCount;
using formats::kSectionCount;
using formats::kTierCount;
using formats::kTitleCount;
namespace general = formats::general;

// Why a RIGON.INI that was read must not be rewritten: the lines in memory are not all of it
// (more than kMaxMenuLines lines, text after its end-of-file mark), or its backup failed.
enum class MenuKeep { kNone, kTooLong, kAfterEndMark, kNoBackup, kEmpty };

struct SetupState : formats::SetupRecord {
    // Set by the catalog installation when the vendor wants KATALOG started: the next save
    // runs it once.
    bool StartCatalog = false;
    // False after RIGON.DAT existed but could not be opened: saving then keeps that file.
    bool SetupSavable = true;

    // RIGON.INI
    bool MenuLoaded = false;    // RIGON.INI was read; SaveMenuFile writes only then
    std::string MenuFileBytes;  // RIGON.INI as read, what BackupMenuFile writes to RIGON.OLD
    // Not kNone: RIGON.INI and RIGON.OLD stay as they are, and SaveMenuFile says why.
    MenuKeep MenuKept = MenuKeep::kNone;
};

SetupState& S();
void ResetSetup();

}  // namespace setup
