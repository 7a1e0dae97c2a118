// The set-up editor's input forms, one per group of settings. Each edits the values in memory,
// applies the field rules when it ends and comes back by itself when a value had to be
// corrected. heading: the text of the menu line that opened the form.
#pragma once

#include <array>
#include <string>

namespace setup {

void DriveForm(const std::string& heading);
void OrderLinesForm(const std::string& heading);
void GeneralForm(const std::string& heading);
void ScreenForm(const std::string& heading);
void CarriersForm(const std::string& heading);
void TiersForm(const std::string& heading);
void PriceListNamesForm(const std::string& heading);
void PriceForm(int list, const std::string& heading);
void DiskColoursForm();

// The corrections of the tier table after its form; true when any was made. which (count, tiers
// 1-9) receives the entries corrected.
bool CorrectTiers(std::array<std::string, 12>& tiers, std::array<bool, 10>* which = nullptr);
// The note of the form shown again: " KORRIGIERT: ANZAHL, STAFFEL 3-9 "; "" when nothing was.
std::string TierCorrectionText(const std::array<bool, 10>& which);
// Key letters and names of the carrier rows after their form.
void CarrierRules();
// Names of the price lists trimmed; true when all were empty and list 1 got a stand-in name.
bool PriceListNameRule();

}  // namespace setup
