// The bilingual message table and the key-label table, filled at start-up for the running
// program, and the look-up in the current language.
#include "frame/messages.h"

#include "frame/message_texts.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "screenkit/keys.h"

namespace frame {

namespace {
MessageTables g_tables;
const std::string kEmpty;

bool InEnglish() {
    return F().Language == 1;  // 0 and anything else German
}
}  // namespace

MessageTables& Tables() {
    return g_tables;
}

void FillMessages() {
    g_tables = MessageTables{};
    FillKeyLabels(g_tables);
    FillFrameTexts(g_tables);
    // Only rigon writes the catalog program's texts into the hand-over file; the other
    // programs keep those entries empty.
    if (F().program == Program::kRigon) FillCatalogTexts(g_tables);
}

const std::string& Msg(int n) {
    if (n < 0 || n >= static_cast<int>(g_tables.Messages.size())) return kEmpty;
    return g_tables.Messages[n][InEnglish() ? 1 : 0];
}

std::string Text(const std::string& german, const std::string& english) {
    return InEnglish() ? english : german;
}

const char* Text(const char* german, const char* english) {
    return InEnglish() ? english : german;
}

void FillKeyLabels(MessageTables& t) {
    namespace key = kit::key;
    struct Label {
        std::string key;  // the key it stands for, as an (ASCII, scan) pair
        std::string text;
    };
    const Label labels[26] = {
        {key::Pair(key::kReturn), "RETURN"},
        {key::Pair(key::kEsc), "ESC"},
        {key::Pair("J"), "JA"},
        {key::Pair("N"), "NEIN"},
        {key::Pair(key::kLeft), Chr(27)},
        {key::Pair(key::kRight), Chr(26)},
        {key::Pair(key::kHome), "«"_cp},
        {key::Pair(key::kEnd), "»"_cp},
        {key::Pair(key::kPgUp), Chr(30)},
        {key::Pair(key::kPgDn), Chr(31)},
        {key::Pair(key::kUp), Chr(24)},
        {key::Pair(key::kDown), Chr(25)},
        {key::Pair(key::kCtrlPgUp), Chr(17)},
        {key::Pair(key::kCtrlPgDn), Chr(16)},
        {key::Pair(key::kF1), "F1"},
        {key::Pair(key::kF2), "F2"},
        {key::Pair(key::kF3), "F3"},
        {key::Pair(key::kF4), "F4"},
        {key::Pair(key::kF5), "F5"},
        {key::Pair(key::kF6), "F6"},
        {key::Pair(key::kF7), "F7"},
        {key::Pair(key::kF8), "F8"},
        {key::Pair(key::kF9), "F9"},
        {key::Pair(key::kF10), "F10"},
        {key::Pair("Y"), "YES"},
        {key::Pair("N"), "NO"},
    };
    for (int i = 0; i < 26; ++i) t.KeyLabels[i + 1] = labels[i].key + labels[i].text;
}

}  // namespace frame
