// The kit's keyboard buffer and mouse on the headless console: key stuffing, the last key,
// mouse fields and clicks.
#include <gtest/gtest.h>

#include "platform/console/console.h"
#include "screenkit/kit.h"

namespace {

using kit::key::Ext;

TEST(Keys, ReadKeyAndLastKey) {
    auto& h = console::InstallHeadless();
    h.Keys("a");
    h.Key(Ext(84));
    EXPECT_EQ(kit::ReadKey(-1), "a");
    EXPECT_EQ(kit::GetLastKey(), 97);
    EXPECT_EQ(kit::ReadKey(-1), Ext(84));
    EXPECT_EQ(kit::GetLastKey(), 84);
    // Out of scripted keys: Ctrl-Break, so a test never hangs.
    EXPECT_EQ(kit::ReadKey(-1), std::string(2, '\0'));
    EXPECT_EQ(kit::GetLastKey(), 0);
}

TEST(Keys, KeyStuffReplacesTheBufferWithAtMostFifteenKeys) {
    console::InstallHeadless();
    kit::KeyPush("z");
    std::string pairs = std::string("\r\x1c", 2) + Ext(59).substr(0, 1) + Ext(59).substr(1);
    kit::KeyStuff(pairs);
    EXPECT_EQ(kit::ReadKey(0), "\r");
    EXPECT_EQ(kit::ReadKey(0), Ext(59));
    std::string many;
    for (int i = 0; i < 20; ++i) many += std::string("x\x2d", 2);
    kit::KeyStuff(many);
    int n = 0;
    while (kit::ReadKey(0) == "x") ++n;
    EXPECT_EQ(n, 15);
}

TEST(Mouse, ClickOnAFieldIsItsKey) {
    auto& h = console::InstallHeadless();
    kit::MouseFieldAdd(25, 2, 25, 4, 27, 0);
    kit::MouseFieldAdd(10, 10, 12, 20, 0, 59);
    EXPECT_EQ(kit::MouseFieldCount(), 2);
    h.Click(11, 15);
    h.Click(25, 3);
    EXPECT_EQ(kit::ReadKey(-1), Ext(59));
    EXPECT_EQ(kit::ReadKey(-1), "\x1b");
    kit::MouseFieldSetCount(1);
    EXPECT_EQ(kit::MouseFieldCount(), 1);
    kit::MouseFieldSetCount(0);
    EXPECT_EQ(kit::MouseFieldCount(), 0);
}

TEST(Mouse, FieldPollCountsFieldsFromFirstOn) {
    auto& h = console::InstallHeadless();
    kit::MouseFieldAdd(1, 1, 1, 5, 'a', 0);
    kit::MouseFieldAdd(2, 1, 2, 5, 'b', 0);
    h.Click(1, 3);  // a field before the first polled one: only a click
    EXPECT_FALSE(kit::MouseFieldPoll(2));
    int r = 0, c = 0;
    kit::MouseTextPos(r, c);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(c, 3);
    h.Click(2, 2);
    EXPECT_TRUE(kit::MouseFieldPoll(2));
    EXPECT_EQ(kit::ReadKey(0), "b");
    EXPECT_TRUE(kit::MouseLeftPressed());
    EXPECT_FALSE(kit::MouseLeftPressed());
}

TEST(Mouse, RangeConfinesTheLeftButtonOnly) {
    auto& h = console::InstallHeadless();
    kit::MouseRange(5, 5, 10, 40);
    h.Click(3, 3, 1);  // left, outside the range: not seen
    h.Click(6, 6, 1);
    h.Click(20, 70, 2);  // the right button counts wherever it is pressed (it is Escape)
    h.Keys("q");
    EXPECT_EQ(kit::ReadKey(-1), "");  // a pressed button ends the wait, so it can be looked at
    int r = 0, c = 0;
    kit::MouseTextPos(r, c);
    EXPECT_EQ(r, 6);
    EXPECT_EQ(kit::ReadKey(-1), "");
    kit::MouseTextPos(r, c);
    EXPECT_EQ(r, 20);
    EXPECT_TRUE(kit::MouseLeftPressed());
    EXPECT_TRUE(kit::MouseRightPressed());
    EXPECT_FALSE(kit::MouseRightPressed());  // only since the last query
    EXPECT_EQ(kit::ReadKey(-1), "q");
}

TEST(Mouse, TheFieldRegisteredLastWinsWhereFieldsOverlap) {
    // A box's buttons are registered after the zone of the page under it.
    auto& h = console::InstallHeadless();
    kit::MouseFieldAdd(2, 1, 24, 80, 0, 200);  // the page's text rows
    kit::MouseFieldAdd(12, 30, 12, 33, 'N', 0);
    h.Click(12, 31);
    h.Click(5, 5);
    EXPECT_EQ(kit::ReadKey(-1), "N");
    EXPECT_EQ(kit::ReadKey(-1), Ext(200));
    kit::MouseFieldSetCount(1);  // the box closed
    h.Click(12, 31);
    EXPECT_EQ(kit::ReadKey(-1), Ext(200));
}

TEST(Mouse, WheelScrollsAsCursorKeys) {
    auto& h = console::InstallHeadless();
    h.Click(5, 5, 4);
    h.Click(5, 5, 5);
    EXPECT_EQ(kit::ReadKey(-1), Ext(72));
    EXPECT_EQ(kit::ReadKey(-1), Ext(80));
}

}  // namespace
