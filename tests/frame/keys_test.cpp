// WaitForKey: allowed keys with the bell, key codes, the right button as Escape and the two
// global quit keys with their switches, in key waits and in the input lines.
#include "frame/keys.h"

#include <signal.h>

#include "frame/reader.h"
#include "frame/search.h"
#include "frame_fixture.h"
#include "platform/console/signals.h"
#include "platform/kit_state.h"

namespace {

using frametest::FrameTest;

TEST_F(FrameTest, WaitForKeyRefusesKeysOutsideTheAllowedOnes) {
    con->Keys("xjJ");
    frame::WaitForKey("JN");
    EXPECT_EQ(frame::F().LastKey, "J");
    EXPECT_EQ(con->bells(), 2);
    EXPECT_EQ(frame::F().LastKeyCode, 'J');
}

TEST_F(FrameTest, WaitForKeyWithoutAllowedKeysTakesAnyKey) {
    con->Keys("q");
    frame::WaitForKey("");
    EXPECT_EQ(frame::F().LastKey, "q");
    EXPECT_EQ(frame::F().LastKeyUpper, "Q");
    EXPECT_EQ(con->bells(), 0);
}

TEST_F(FrameTest, ExtendedKeysGetCodesAboveThousand) {
    struct Case {
        std::string key;
        int code;
    } cases[] = {{kit::key::kF1, 1059}, {kit::key::kLeft, 1075}, {kit::key::kEsc, 27}, {"\r", 13}};
    for (const auto& c : cases) {
        con->Key(c.key);
        frame::WaitForKey("");
        EXPECT_EQ(frame::F().LastKey, c.key);
        EXPECT_EQ(frame::F().LastKeyCode, c.code);
    }
}

TEST_F(FrameTest, ExtendedKeysAreWholeKeysInTheAllowedList) {
    con->Keys(";");  // the second byte of F1 alone is not F1
    con->Key(kit::key::kF1);
    frame::WaitForKey(kit::key::kF1 + kit::key::kEsc);
    EXPECT_EQ(frame::F().LastKey, kit::key::kF1);
    EXPECT_EQ(con->bells(), 1);
}

TEST_F(FrameTest, RightButtonActsAsEscape) {
    con->Click(10, 10, 2);
    frame::WaitForKey("JN" + kit::key::kEsc);
    EXPECT_EQ(frame::F().LastKey, kit::key::kEsc);
}

TEST_F(FrameTest, QuitKeysEndTheProgramUnlessSwitchedOff) {
    struct Case {
        std::string key, command_line;
        bool ends;
    } cases[] = {
        {kit::key::kAltX, "/", true},        {kit::key::kAltX, "/X/", false},
        {kit::key::kCtrlBreak, "/", true},   {kit::key::kCtrlBreak, "/B/", false},
        {kit::key::kCtrlBreak, "/X/", true}, {kit::key::kCtrlBreak, "/BIN/", true},
        {kit::key::kAltX, "/X/B/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command_line);
        frame::F().Ending = false;
        frame::F().CommandLine = c.command_line;
        con->Key(c.key);
        con->Keys("a");
        if (c.ends) {
            EXPECT_THROW(frame::WaitForKey(""), frame::ProgramExit);
            kit::KeyFlush();
            while (!con->pending().empty()) con->Next(0);
        } else {
            frame::WaitForKey("a");  // the quit key is refused like any other key
            EXPECT_EQ(frame::F().LastKey, "a");
        }
    }
}

// The end of input, a hang-up and a request to terminate end the program whatever the switches
// say, through EndProgram, with a status that tells them apart. Keys still queued when a
// signal came are not read.
TEST_F(FrameTest, EndOfInputAndQuitSignalsEndTheProgramDespiteTheSwitches) {
    struct Case {
        int signal;
        std::string command_line;
        int status;
    } cases[] = {
        {0, "/B/X/", frame::kExitDone},
        {SIGHUP, "/B/X/", frame::kExitHangUp},
        {SIGTERM, "/B/", frame::kExitTerminated},
    };
    console::CatchQuitSignals();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        frame::F().Ending = false;
        frame::F().CommandLine = c.command_line;
        if (c.signal != 0) {
            con->Keys("abc");
            ::raise(c.signal);
        }
        int status = -1;
        try {
            frame::WaitForKey("");
        } catch (const frame::ProgramExit& e) {
            status = e.status;
        }
        EXPECT_EQ(status, c.status);
        EXPECT_NE(frame::F().LastKey, "a");
        console::ResetQuitSignal();
        kit::State().input_end = kit::InputEnd::kGoesOn;
        kit::KeyFlush();
        while (!con->pending().empty()) con->Next(0);
    }
    ::signal(SIGHUP, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
}

// The input line and the search-word box edit through the kit's field input: there a live quit
// key ends the program, and one turned off neither confirms nor cancels the input.
TEST_F(FrameTest, QuitKeysInInputLinesEndTheProgramOrDoNothing) {
    struct Case {
        std::string key, command_line;
        bool ends;
    } cases[] = {
        {kit::key::kAltX, "/", true},
        {kit::key::kCtrlBreak, "/", true},
        {kit::key::kAltX, "/X/", false},
        {kit::key::kCtrlBreak, "/B/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command_line);
        frame::F().CommandLine = c.command_line;
        for (bool search_box : {false, true}) {
            SCOPED_TRACE(search_box ? "search-word box" : "input line");
            frame::F().Ending = false;
            frame::Reader().SearchWords = {"", "", ""};
            std::string text = "alt";
            con->Keys("AB");
            con->Key(c.key);
            con->Keys("C\r");
            auto edit = [&] {
                if (search_box)
                    frame::EnterSearchWords(0, 0);
                else
                    EXPECT_TRUE(frame::InputLine(0, 0, "llllll", text));
            };
            if (c.ends) {
                EXPECT_THROW(edit(), frame::ProgramExit);
                kit::KeyFlush();
                while (!con->pending().empty()) con->Next(0);
                while (frame::Boxes().BoxLevel > 0) frame::CloseBox();
                continue;
            }
            edit();
            EXPECT_TRUE(con->pending().empty());
            EXPECT_EQ(search_box ? frame::Reader().SearchWords[0] : text, search_box ? "ABC" : "ABC   ");
            EXPECT_EQ(frame::Boxes().BoxLevel, 0);
        }
    }
}

}  // namespace
