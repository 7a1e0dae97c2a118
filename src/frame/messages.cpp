// The bilingual message table and the key-label table, filled at start-up for the running
// program, and the look-up in the current language.
#include "frame/messages.h"

#include "frame/message_texts.h"
#include "frame/state.h"
#include "platform/cp437.h"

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
    struct Label {
        int first, second;
        std::string text;
    };
    const Label labels[26] = {
        {13, 0, "RETURN"}, {27, 0, "ESC"},   {74, 0, "JA"},     {78, 0, "NEIN"},   {0, 75, Chr(27)},
        {0, 77, Chr(26)},  {0, 71, "«"_cp},  {0, 79, "»"_cp},   {0, 73, Chr(30)},  {0, 81, Chr(31)},
        {0, 72, Chr(24)},  {0, 80, Chr(25)}, {0, 132, Chr(17)}, {0, 118, Chr(16)}, {0, 59, "F1"},
        {0, 60, "F2"},     {0, 61, "F3"},    {0, 62, "F4"},     {0, 63, "F5"},     {0, 64, "F6"},
        {0, 65, "F7"},     {0, 66, "F8"},    {0, 67, "F9"},     {0, 68, "F10"},    {89, 0, "YES"},
        {78, 0, "NO"},
    };
    for (int i = 0; i < 26; ++i)
        t.KeyLabels[i + 1] = Chr(labels[i].first) + Chr(labels[i].second) + labels[i].text;
}

}  // namespace frame
