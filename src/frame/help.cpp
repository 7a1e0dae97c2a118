// The help viewer: reads the help file of the language anew for every request, finds the
// topic's section by its exact header line and shows it in a large box until Escape.
#include "frame/help.h"

#include <algorithm>

#include "formats/capitals.h"
#include "frame/boxes.h"
#include "frame/keys.h"
#include "frame/state.h"
#include "frame/textfile.h"
#include "platform/cp437.h"
#include "screenkit/keys.h"

namespace frame {

namespace {
// A text editor cannot store control characters, so these letters, which German does not
// need, stand for the glyphs of CHR$(0) to CHR$(31), CHR$(34) and CHR$(127), in this order.
const std::string& StandIns() {
    static const std::string letters = "ÇéâàåçêëèïîìÅÉæÆôòûùÿ¢£¥₧ƒáíóúñÑª¿"_cp;
    return letters;
}
}  // namespace

std::string HelpGlyphs(const std::string& line) {
    const std::string& letters = StandIns();
    std::string out = line;
    for (char& ch : out) {
        std::size_t at = letters.find(ch);
        if (at == std::string::npos) continue;
        ch = at < 32 ? static_cast<char>(at) : at == 32 ? '"' : '\x7f';
    }
    return out;
}

std::vector<std::string> HelpSection(const std::vector<std::string>& lines, const std::string& topic) {
    const std::string header = "⌐"_cp + topic + "¬"_cp;
    auto it = std::find(lines.begin(), lines.end(), header);
    std::vector<std::string> section;
    if (it == lines.end()) return section;
    for (++it; it != lines.end() && section.size() < kHelpSectionLines; ++it) {
        if (!it->empty() && (*it)[0] == '\xa9') break;
        section.push_back(*it);
    }
    return section;
}

void ShowHelp(const std::string& help_name) {
    auto& st = F();
    std::size_t dot = help_name.find('.');
    const std::string topic = formats::Upper(help_name.substr(0, dot));
    const std::string ext = dot == std::string::npos ? "" : help_name.substr(dot);

    const LoaderCounters saved = Loader();
    std::vector<std::string> lines;
    LoadTextFile(st.ProgramDir + st.ProgramName + ext, kTextLines, kHelpMaxLines, lines);
    if (st.ErrorTrap >= 1) {
        st.ErrorTrap = 0;
        Loader() = saved;
        return;
    }
    const std::string header = "⌐"_cp + topic + "¬"_cp;
    if (std::find(lines.begin(), lines.end(), header) != lines.end()) {
        const std::vector<std::string> section = HelpSection(lines, topic);
        Boxes().BoxTitle = Chr(0xE0) + " " + topic + std::string(74, ' ');
        OpenBox(2, 4, 22, 74, 0x2F, 5);
        for (std::size_t j = 0; j < section.size(); ++j)
            PrintHotkeyText(static_cast<int>(j) + 1, " " + HelpGlyphs(section[j]), 0x2B, 0x2A);
        WaitForKey(kit::key::kEsc);
        CloseBox();
    }
    Loader() = saved;
}

}  // namespace frame
