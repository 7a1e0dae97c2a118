// Surroundings shared by the fuzz targets: a scratch directory mapped as drive C: and used as
// the program directory, a fresh frame on the headless console with the error trap armed, so
// that a parser that fails on its input leaves an error number and never waits for a key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "../tests/support/frame_env.h"

namespace fuzzenv {

inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = support::ScratchDir("catalog_fuzz");
    return dir;
}

// Resets every process-wide state the parsers touch, before each input.
inline void FreshFrame() {
    console::InstallHeadless();
    support::StartFrame(Scratch());
    frame::ArmTrap();
}

inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline void Put(const std::string& name, const std::uint8_t* data, std::size_t size) {
    support::WriteBytes(Scratch() / name, Bytes(data, size));
}

}  // namespace fuzzenv
