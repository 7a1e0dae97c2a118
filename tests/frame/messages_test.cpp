// The message table and the key-label table against the texts kept in the fixtures.
#include <fstream>
#include <map>

#include "frame_fixture.h"

namespace {

using frametest::FrameTest;

// "{n}" in a fixture text stands for the character with code n; the rest is UTF-8.
std::string Decode(const std::string& utf8) {
    // Bytes gather in plain and are converted a whole run at a time, because a UTF-8 character of
    // several bytes cannot be converted byte by byte. "ab{13}c" gives "ab", the character 13 and
    // "c".
    std::string out, plain;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        std::size_t close = utf8[i] == '{' ? utf8.find('}', i) : std::string::npos;
        // A brace counts as a code only with at least one digit and nothing else before the
        // closing brace, so "{}" and "{a}" stay in the text as they are.
        if (close != std::string::npos && close > i + 1 &&
            utf8.find_first_not_of("0123456789", i + 1) == close) {
            out += cp437::FromUtf8(plain) + Chr(std::stoi(utf8.substr(i + 1, close - i - 1)));
            plain.clear();
            i = close;
        } else {
            plain += utf8[i];
        }
    }
    return out + cp437::FromUtf8(plain);
}

std::string Quoted(const std::string& line) {
    // The search runs from both ends, so quotes inside the text are kept. A line with no quote, or
    // with a single one (a equals b), gives an empty text.
    std::size_t a = line.find('"'), b = line.rfind('"');
    return a == std::string::npos || b <= a ? std::string() : line.substr(a + 1, b - a - 1);
}

std::map<std::pair<int, int>, std::string> ExpectedMessages() {
    std::map<std::pair<int, int>, std::string> expected;
    std::ifstream in(FIXTURES_DIR "/frame/messages.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // std::stoi stops at the first character after the number, so the rest of the line does no
        // harm; a line that starts with no number throws.
        int number = std::stoi(line);
        // The mark " en " must stand before the first quote, otherwise a text that contains it
        // would be filed as language 1.
        int language = line.find(" en ") != std::string::npos && line.find(" en ") < line.find('"') ? 1 : 0;
        expected[{number, language}] = Decode(Quoted(line));
    }
    return expected;
}

TEST_F(FrameTest, MessageTableHoldsEveryTextInBothLanguages) {
    frame::F().program = frame::Program::kRigon;
    frame::FillMessages();
    auto expected = ExpectedMessages();
    // A fixture that cannot be opened leaves the map empty, and every comparison below would then
    // expect an empty text. The count stops the test first.
    ASSERT_EQ(expected.size(), 222u);
    const auto& table = frame::Tables().Messages;
    for (int n = 0; n < 140; ++n) {
        // Message 39 is a menu, checked by its structure in the next test.
        if (n == 39) continue;
        for (int language = 0; language < 2; ++language) {
            auto it = expected.find({n, language});
            // A pair that the fixture does not list must be empty in the table.
            std::string want = it == expected.end() ? std::string() : it->second;
            EXPECT_EQ(table[n][language], want) << "message " << n << " language " << language;
        }
    }
}

TEST_F(FrameTest, CatalogProgramMenuIsAnItemList) {
    frame::F().program = frame::Program::kRigon;
    frame::FillMessages();
    for (int language = 0; language < 2; ++language) {
        const std::string& menu = frame::Tables().Messages[39][language];
        ASSERT_FALSE(menu.empty());
        EXPECT_EQ(menu.back(), '|');
        // Each bar closes an item, and the menu ends with one, so seven bars mean seven items.
        EXPECT_EQ(std::count(menu.begin(), menu.end(), '|'), 7) << menu;
    }
    EXPECT_TRUE(frame::Tables().Messages[78][0].empty());
}

TEST_F(FrameTest, FilterKeepsOnlyTheFramesOwnEntries) {
    frame::F().program = frame::Program::kTallimax;
    frame::FillMessages();
    const auto& table = frame::Tables().Messages;
    for (int n : {16, 17, 18, 32, 39, 40, 77, 88, 110, 139})
        EXPECT_TRUE(table[n][0].empty() && table[n][1].empty()) << n;
    EXPECT_EQ(table[53][0], "ƒDATEI NICHT GEFUNDEN"_cp);
    EXPECT_EQ(table[49][1], "TEXTLISTER.HEL");
}

TEST_F(FrameTest, MsgFollowsTheLanguage) {
    // The language is looked up at the call: changing it is enough, and the table is not filled
    // again.
    frame::F().Language = 1;
    EXPECT_EQ(frame::Msg(20), "SAVING FILE...");
    frame::F().Language = 0;
    EXPECT_EQ(frame::Msg(20), "DATEI WIRD GESPEICHERT...");
    // 140 is one past the last message and -1 lies before the first; both give an empty text.
    EXPECT_EQ(frame::Msg(140), "");
    EXPECT_EQ(frame::Msg(-1), "");
}

TEST_F(FrameTest, KeyLabels) {
    std::ifstream in(FIXTURES_DIR "/frame/keylabels.txt");
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        int number = 0, first = 0, second = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %d %d", &number, &first, &second), 3) << line;
        // The two numbers are character codes that stand in front of the label's text, as in 13,
        // 0, "RETURN".
        EXPECT_EQ(frame::Tables().KeyLabels.at(number), Chr(first) + Chr(second) + Decode(Quoted(line)))
            << "key label " << number;
        ++count;
    }
    // Without this count an unreadable fixture would pass, since the loop would compare nothing.
    EXPECT_EQ(count, 26);
}

}  // namespace
