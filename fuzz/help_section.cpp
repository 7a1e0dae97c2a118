// The help section search on an arbitrary help file: HelpSection and HelpGlyphs on its lines,
// then ShowHelp on the file itself (an Escape is queued for the box it may open).
#include <cstdlib>
#include <vector>

#include "frame/help.h"
#include "fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    std::size_t n = data[0] % 12;
    if (n > size - 1) n = size - 1;
    std::string topic = fuzzenv::Bytes(data + 1, n);
    for (char& c : topic)
        if (c == '.' || c == '\\' || c == '/' || c == ':' || c == '\0') c = 'X';
    const std::string file = fuzzenv::Bytes(data + 1 + n, size - 1 - n);
    const auto lines = frame::CutLines(file, frame::kTextLines, frame::kHelpMaxLines);
    const auto section = frame::HelpSection(lines, topic);
    if (section.size() > static_cast<std::size_t>(frame::kHelpSectionLines)) std::abort();
    for (const auto& l : section) (void)frame::HelpGlyphs(l);

    fuzzenv::FreshFrame();
    console::Headless& con = console::InstallHeadless();
    con.Key("\x1b");
    fuzzenv::Put("KATALOG.HIL", data + 1 + n, size - 1 - n);
    frame::ShowHelp(topic + ".HIL");
    return 0;
}
