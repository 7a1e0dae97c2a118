// The filter's main menu on the headless console: its items, a filter from its key, and the
// two ways out.
#include <gtest/gtest.h>

#include <filesystem>

#include "filter/filter_run.h"
#include "filter/tallimax_main.h"
#include "filter_fixture.h"
#include "frame/boxes.h"
#include "frame/errors.h"
#include "frame/keys.h"
#include "frame/popup.h"
#include "frame/state.h"
#include "platform/console/console.h"
#include "platform/cp437.h"
#include "platform/screen/screen.h"

namespace fs = std::filesystem;

namespace {

class MainMenu : public filtertest::FilterTest {
  protected:
    // The base SetUp has to come first, because it starts the frame whose state is then written
    // here.
    void SetUp() override {
        FilterTest::SetUp();
        frame::F().ColourBlock = std::string(53, '\x07');
    }
    // Runs the main code until it leaves; returns whether it left through EndProgram.
    bool RunMain() {
        // ProgramExit is caught here so that leaving the program does not end the test; another
        // exception type would pass through and fail it.
        try {
            filter::TallimaxMain();
        } catch (const frame::ProgramExit&) {
            return true;
        }
        return false;
    }
};

TEST_F(MainMenu, ItemsInOrderWithSeparators) {
    const std::string items = filter::MainMenuItems();
    std::vector<std::string> keys;
    // Each item is closed by a bar, and its first byte is the key: "4»4« Ausfiltern..." gives "4".
    // Text after the last bar would not be collected.
    for (std::size_t start = 0, bar; (bar = items.find('|', start)) != std::string::npos; start = bar + 1)
        keys.push_back(items.substr(start, 1));
    // The separator must be converted to CP437, where it is one byte, or it could not equal the
    // one-byte substr taken above.
    const std::string sep = "═"_cp;
    EXPECT_EQ(keys, (std::vector<std::string>{"A", sep, "1", "2", "3", "4", "5", sep, "T", "B", sep, "F"}));
    EXPECT_NE(items.find("Ttallimax.TXT lesen ((( JEWEILS NEUES ERGEBNIS )))|"), std::string::npos);
    EXPECT_NE(items.find("4»4« Ausfiltern nur der DD-Disketten-Bestellzeilen|"_cp), std::string::npos);
}

TEST_F(MainMenu, FilterKeyRunsTheFilterAndFLeaves) {
    // Both keys are queued beforehand because RunMain returns only once the menu is left: "3" runs
    // the filter, then "F" leaves.
    console_->Keys("3F");
    EXPECT_TRUE(RunMain());
    std::string result = support::ReadBytes(dir_ / "TALLIMAX.TXT");
    EXPECT_NE(result.find("ARTIKEL Handbuch|DM 12,50\r\n"), std::string::npos);
    // Kind 3 writes only lines with a |DM mark, so this fixture line without one must be missing.
    EXPECT_EQ(result.find("DISK 0001"), std::string::npos);
    EXPECT_NE(frame::F().CommandLine.find("/SEQ"), std::string::npos);
}

TEST_F(MainMenu, EscapeLeaves) {
    console_->Key(kit::key::kEsc);
    EXPECT_TRUE(RunMain());
    EXPECT_FALSE(fs::exists(dir_ / "TALLIMAX.TXT"));
}

TEST_F(MainMenu, MainScreenHeading) {
    filter::DrawMainScreen();
    // 0xDF is the upper half block of CP437, here across all 80 columns.
    EXPECT_EQ(screen::RowText(1), std::string(80, static_cast<char>(0xDF)));
    EXPECT_NE(screen::RowText(2).find("BESTELLZEILEN AUSFILTERN AUS: C:\\TXT\\*.TXT"), std::string::npos);
}

}  // namespace
