// RIGON.ASP, the editor's screen texts: a "#n" line starts section n (0-40), every other line
// is appended to the current section. Sections 27 and 28 replace the German and English text
// of message 78.
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/dos/files.h"
#include "platform/dos/text_reader.h"
#include "setup/numbers.h"
#include "setup/settings.h"
#include "setup/setup_files.h"

namespace setup {

void ParseScreenTexts(const std::string& bytes) {
    SetupState& s = S();
    for (auto& t : s.ScreenTexts) t.clear();
    dos::TextReader r;
    r.data = bytes;
    r.open = true;
    int section = 0;  // lines before the first "#" line
    std::string line;
    while (!r.Eof() && dos::ReadLine(r, line)) {
        if (!line.empty() && line[0] == '#') {
            int n = IntOf(line.substr(1));
            // Lines of a section number outside the table are dropped up to the next "#" line.
            section = (n >= 0 && n < kSectionCount) ? n : -1;
        } else if (section >= 0) {
            s.ScreenTexts[section] += line;
        }
    }
}

void LoadScreenTexts() {
    std::string bytes;
    if (!dos::ReadFile(SetupPath("RIGON.ASP"), bytes)) return;
    ParseScreenTexts(bytes);
    auto& m = frame::Tables().Messages[78];
    if (!S().ScreenTexts[27].empty()) m[0] = S().ScreenTexts[27];
    if (!S().ScreenTexts[28].empty()) m[1] = S().ScreenTexts[28];
}

}  // namespace setup
