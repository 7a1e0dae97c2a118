// The rules applied to the settings after an editor form ends: one per general setting, the
// catalog title group, the colour rule and the money rule.
#pragma once

#include <string>

namespace setup {

// Colour code field: a code whose foreground equals its background (0x00, 0x11, ... 0xFF), 124,
// or a value outside 0-255 becomes default_code; the result is right-aligned in 3 characters
// ("  7").
std::string ColourRule(const std::string& text, int default_code);
// Amount field: "  ." becomes " 0." and ".  " becomes ".00"; a blank or empty text " 0.00".
std::string MoneyRule(const std::string& text);

// Applies the rule of general setting n (0-46) to S().GeneralSettings[n]; also keeps
// OrderMode and ScrambleFlag. Returns true when the form must be shown again (drive,
// editor command, alignment corrected).
bool ApplyGeneralRule(int n);
// Applies all rules 0-46; true when any asks for the form again.
bool ApplyGeneralRules();
// Title group after the general form: title trimmed ("KATALOG-SYSTEM" when empty), colour
// codes 1 and 2 by the colour rule with defaults 52 and 62.
void ApplyTitleRules();

}  // namespace setup
