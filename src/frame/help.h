// The help viewer: the section of a topic from the help file of the language, in a large box.
#pragma once

#include <string>
#include <vector>

namespace frame {

inline constexpr int kHelpMaxLines = 500;
inline constexpr int kHelpSectionLines = 20;

// help_name: topic + "." + extension of the language's help file ("TEXTLESER.HIL"). Shows the
// section until Escape; a missing file or section shows nothing.
void ShowHelp(const std::string& help_name);

// The lines of the section "⌐" + topic + "¬" (exact match), at most 20, ending before the next
// line that begins with "⌐". Empty when there is no such header.
std::vector<std::string> HelpSection(const std::vector<std::string>& lines, const std::string& topic);
// A help line with the 34 stand-in letters turned into the control-character glyphs they stand for.
std::string HelpGlyphs(const std::string& line);

}  // namespace frame
