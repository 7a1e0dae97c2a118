// Surroundings shared by the fuzz targets: a scratch directory mapped as drive C: and used as
// the program directory, a fresh frame on the headless console with the error trap armed, so
// that a parser that fails on its input leaves an error number and never waits for a key.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "frame/errors.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "frame/textfile.h"
#include "platform/console/console.h"
#include "platform/dos/dos.h"
#include "platform/kit_state.h"
#include "platform/screen/screen.h"

namespace fuzzenv {

inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("catalog_fuzz_" + std::to_string(::getpid()));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// Resets every process-wide state the parsers touch, before each input.
inline void FreshFrame() {
    console::InstallHeadless();
    screen::Reset(25);
    kit::ResetState();
    dos::Reset();
    dos::MapDrive('C', Scratch().string());
    dos::SetDrive('C');
    frame::ResetFrame();
    frame::Loader() = frame::LoaderCounters{};
    auto& f = frame::F();
    f.ProgramName = "KATALOG";
    f.ProgramDir = "C:\\";
    f.CurrentDir = "C:\\";
    f.CommandLine = "/";
    f.ScreenRows = f.StartRows = 25;
    f.ColourBlock = std::string(53, '\0');
    f.Windows[0] = frame::WindowRect{0, 0, 27, 82};
    frame::SelectWindow(0);
    frame::FillMessages();
    frame::InstallErrorTrap();
    frame::ArmTrap();
}

inline void Put(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::ofstream(Scratch() / name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzzenv
