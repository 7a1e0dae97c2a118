// Surroundings shared by the unit tests and the fuzz targets: a scratch directory that stands
// for drive C:, a headless console that keeps the screen at every key wait, and the frame as
// start-up leaves it (window 0, message table, error trap) without running start-up, over a
// session reset in one call. Header only and free of GoogleTest, so that the fuzz targets can
// include it too.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "catalog/convert.h"
#include "colours/editor.h"
#include "frame/errors.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "frame/textfile.h"
#include "platform/console/console.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/init.h"
#include "platform/kit_state.h"
#include "platform/screen/screen.h"
#include "setup/editor_menu.h"
#include "setup/settings.h"

namespace support {

// A new, empty directory under the system's temporary directory. The name holds the stem, the
// process id and a counter, so that tests running side by side never share one.
inline std::filesystem::path ScratchDir(const std::string& stem) {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               (stem + "_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Writes bytes as the whole file p, making its directory first.
inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// The whole file p; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The characters of screen row `row` (1-based) of s.
inline std::string RowOf(const screen::Screen& s, int row) {
    std::string text;
    for (int col = 1; col <= screen::kCols; ++col) text += static_cast<char>(s.At(row, col).ch);
    return text;
}

// First screen row (1-based) of s that contains text, or 0.
inline int FindRow(const screen::Screen& s, const std::string& text) {
    for (int r = 1; r <= s.rows; ++r)
        if (RowOf(s, r).find(text) != std::string::npos) return r;
    return 0;
}

// The headless console, keeping a copy of the screen as it was whenever an event was asked for
// (only while keys are queued, when keys_only is set), so that a test can read a box that is
// gone by the time the call returns; and the screen rows at each hand-over to a child.
class RecordingConsole : public console::Headless {
  public:
    using Headless::Headless;
    console::Event Next(int timeout_ms) override {
        if (!keys_only || !pending().empty()) shots.push_back(screen::Current());
        return Headless::Next(timeout_ms);
    }
    void Suspend() override {
        rows_at_suspend.push_back(screen::Current().rows);
        Headless::Suspend();
    }
    // True when some recorded screen shows text on one of its rows.
    bool Showed(const std::string& text) const {
        for (const auto& s : shots)
            if (FindRow(s, text)) return true;
        return false;
    }
    std::vector<screen::Screen> shots;
    std::vector<int> rows_at_suspend;
    bool keys_only = false;
};

// Installs a new console of type C (a recording console or one made from it) with a fresh
// 25-row screen and kit state.
template <typename C>
inline C& InstallConsole(int rows = 25, bool colour = true) {
    auto c = std::make_unique<C>(rows, colour);
    C& ref = *c;
    console::Install(std::move(c));
    screen::Reset(25);
    kit::ResetState();
    return ref;
}

inline RecordingConsole& InstallRecordingConsole(int rows = 25, bool colour = true) {
    return InstallConsole<RecordingConsole>(rows, colour);
}

// Every process-wide state above the console as before a program's start: DOS (drives, lock,
// faults), the frame with all its parts, and the subsystems' settings, menus, conversion and
// colour editor. The kit's state is renewed with each console a test installs.
inline void ResetSession() {
    dos::Reset();
    frame::ResetFrame();
    setup::ResetSetup();
    setup::ResetMenus();
    catalog::ResetConversion();
    colours::ResetEditor();
}

// A fresh session (ResetSession) and a frame of 25 rows for the program, in window 0, with the
// colour block, the message table and the error trap installed (not armed). Neither drive nor
// names are set.
inline void FreshFrame(frame::Program program = frame::Program::kRigon,
                       const std::string& colour_block = std::string(53, '\0')) {
    ResetSession();
    auto& f = frame::F();
    f.program = program;
    f.ScreenRows = f.StartRows = 25;
    f.ColourBlock = colour_block;
    f.Windows[0] = frame::WindowRect{0, 0, 27, 82};
    frame::SelectWindow(0);
    frame::FillMessages();
    frame::InstallErrorTrap();
}

// The frame as start-up leaves it, on the console installed last: FreshFrame, then drive C:
// mapped to drive_c and current, program and current directory C:\, program name KATALOG,
// command line "/".
inline void StartFrame(const std::filesystem::path& drive_c,
                       frame::Program program = frame::Program::kRigon) {
    FreshFrame(program);
    dos::MapDrive('C', drive_c.string());
    dos::SetDrive('C');
    auto& f = frame::F();
    f.ProgramName = "KATALOG";
    f.ProgramDir = "C:\\";
    f.CurrentDir = "C:\\";
    f.CommandLine = "/";
}

// Undoes StartFrame and the console: no console, no error sink, DOS state fresh, the scratch
// directory gone.
inline void StopFrame(const std::filesystem::path& scratch) {
    console::Uninstall();
    dos::SetErrorSink(nullptr);
    dos::Reset();
    std::filesystem::remove_all(scratch);
}

}  // namespace support
