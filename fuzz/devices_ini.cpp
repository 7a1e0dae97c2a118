// The DEVICES.INI reader on arbitrary bytes, and the start-up that applies its mappings.
#include "platform/dos/devices_ini.h"

#include <cstdlib>

#include "fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto ini = dos::ParseDevicesIni(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& d : ini.drives)
        if (d.letter < 'A' || d.letter > 'Z') std::abort();
    for (const auto& p : ini.printers)
        if (p.number < 1 || p.number > 3) std::abort();
    dos::Reset();
    fuzzenv::Put("DEVICES.INI", data, size);
    dos::Init((fuzzenv::Scratch() / "rigon").c_str());
    (void)dos::ProgramDir();
    dos::Reset();
    return 0;
}
