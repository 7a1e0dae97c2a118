// Console backends: what shows the kit's cell screen and delivers keys and clicks.
// Three backends share this interface: the terminal (ncursesw), headless (tests: the screen
// readable as text and attributes, keys and clicks scripted) and plain (no terminal: the screen
// written as plain lines, keys read as bytes from standard input).
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/screen/screen.h"

namespace console {

// Screen rows kept for after the end (row 1 first), each a row of cells as the screen had it.
using Rows = std::vector<std::vector<screen::Cell>>;

struct Event {
    // kEnd: the end of input (plain mode, tests); kGone: the terminal has gone (closed window).
    enum Kind { kNone, kKey, kMouse, kResize, kEnd, kGone } kind = kNone;
    std::string key;  // DOS form, for kKey
    int row = 0;      // 1-based text cell, for kMouse
    int col = 0;
    int button = 0;  // 1 left, 2 right, 4 wheel up, 5 wheel down
};

class Console {
  public:
    virtual ~Console() = default;
    virtual int TerminalRows() const = 0;  // rows the display can show (25 at least)
    virtual bool HasColour() const = 0;
    virtual void Show(const screen::Screen& s) = 0;  // send what changed since the last Show
    virtual Event Next(int timeout_ms) = 0;          // kNone on time-out, kEnd / kGone at the end
    virtual void Bell() = 0;
    virtual void Suspend() = 0;  // give the terminal to a child process
    virtual void Resume() = 0;   // take it back and redraw everything
    // Gives the terminal back, then writes the kept rows below what the shell shows.
    virtual void Shutdown(const Rows& after_rows) = 0;
};

// The installed backend (KitInit installs one when none is).
Console* Current();
void Install(std::unique_ptr<Console> c);
void Uninstall();

std::unique_ptr<Console> MakeTerminal();  // nullptr when the terminal cannot be used
std::unique_ptr<Console> MakePlain();
// Writes all of s to standard output, going on after an interrupted write (terminal and plain).
void WriteOut(const std::string& s);

// Headless backend for tests. Keys and clicks are queued; when the queue runs dry it delivers
// kEnd, which the kit turns into Ctrl-Break, so a test that runs out of keys never hangs.
class Headless : public Console {
  public:
    explicit Headless(int rows = 25, bool colour = true) : rows_(rows), colour_(colour) {}
    int TerminalRows() const override { return rows_; }
    bool HasColour() const override { return colour_; }
    void Show(const screen::Screen& s) override {
        last_ = s;
        ++shows_;
    }
    Event Next(int) override;
    void Bell() override { ++bells_; }
    void Suspend() override { ++suspends_; }
    void Resume() override {}
    void Shutdown(const Rows& after) override { after_exit_ = after; }

    void Keys(const std::string& dos_keys_one_per_char);  // ordinary keys, one per character
    void Key(const std::string& dos_key);                 // one key in DOS form
    void Click(int row, int col, int button = 1);
    int bells() const { return bells_; }
    int suspends() const { return suspends_; }
    // The rows kept for after the end: as CP437 texts without trailing blanks, and as cells.
    std::vector<std::string> after_exit() const;
    const Rows& after_exit_rows() const { return after_exit_; }
    const std::deque<Event>& pending() const { return queue_; }

  private:
    int rows_;
    bool colour_;
    screen::Screen last_;
    std::deque<Event> queue_;
    int bells_ = 0;
    int suspends_ = 0;
    int shows_ = 0;
    Rows after_exit_;
};

// Installs a fresh headless console and resets the screen and kit state; returns it.
Headless& InstallHeadless(int rows = 25, bool colour = true);

}  // namespace console
