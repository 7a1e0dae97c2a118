// The DEVICES.INI reader on arbitrary bytes (plain drives, disk sets, image sets with their size,
// floppy devices, ports), and the start-up that applies its mappings.
#include "platform/dos/devices_ini.h"

#include <cstdlib>

#include "fuzz_env.h"
#include "platform/dos/init.h"
#include "platform/dos/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto ini = dos::ParseDevicesIni(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& d : ini.drives) {
        if (d.letter < 'A' || d.letter > 'Z' || d.path.empty()) std::abort();
        if (d.fat == dos::FatKind::kImageSet) {
            if (d.size_kb != 360 && d.size_kb != 720 && d.size_kb != 1200 && d.size_kb != 1440) std::abort();
            if (d.capacity != d.size_kb * 1024LL || d.disk_set) std::abort();
        }
        if (d.fat == dos::FatKind::kDevice && d.disk_set) std::abort();
        if (d.disk_set && (d.capacity <= 0 || d.path.find("##") == std::string::npos)) std::abort();
        if (d.path.front() == ' ' || d.path.back() == ' ' || d.path.back() == '\r') std::abort();
    }
    for (const auto& p : ini.printers)
        if (p.number < 1 || p.number > 3) std::abort();
    dos::Reset();
    fuzzenv::Put("DEVICES.INI", data, size);
    dos::Init((fuzzenv::Scratch() / "rigon").c_str());
    (void)dos::ProgramDir();
    dos::Reset();
    return 0;
}
