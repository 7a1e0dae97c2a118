// The terminal's row builders on arbitrary cells (pairs of character and attribute bytes, the
// first byte picks monochrome): valid UTF-8 of the row's glyphs, SGR codes between them, a
// reset at the end, and nothing for a row that is blank to its end.
#include <cstdlib>

#include "fuzz_env.h"
#include "platform/console/termcodes.h"
#include "platform/cp437.h"

namespace {

namespace tc = console::termcodes;

// The row's glyphs, read back from a line with its escape sequences taken out.
std::string Glyphs(const std::string& line) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\x1b') {
            out += line[i];
            continue;
        }
        if (i + 1 >= line.size() || line[i + 1] != '[') std::abort();
        std::size_t m = line.find('m', i);
        if (m == std::string::npos) std::abort();
        for (std::size_t k = i + 2; k < m; ++k)
            if ((line[k] < '0' || line[k] > '9') && line[k] != ';') std::abort();
        i = m;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool mono = data[0] & 1;
    std::vector<screen::Cell> cells;
    for (std::size_t i = 1; i + 1 < size; i += 2) cells.push_back({data[i], data[i + 1]});

    const std::string plain = tc::PlainLine(cells);
    bool ok = false;
    const std::string shown = cp437::FromUtf8(plain, &ok);
    if (!ok || shown.size() > cells.size()) std::abort();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const unsigned char want = cells[i].ch == 0 ? ' ' : cells[i].ch;
        if (static_cast<unsigned char>(shown[i]) != want) std::abort();
    }
    if (!shown.empty() && shown.back() == ' ') std::abort();

    const std::string line = tc::SgrLine(cells, mono);
    if (line.empty()) {
        for (const auto& c : cells)
            if (c.ch != ' ' && c.ch != 0 && !(mono && tc::MonoHidden(c.attr))) std::abort();
        return 0;
    }
    if (line.size() < 4 || line.compare(line.size() - 4, 4, "\x1b[0m") != 0) std::abort();
    const std::string text = cp437::FromUtf8(Glyphs(line), &ok);
    if (!ok || text.size() > cells.size() || text.empty()) std::abort();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const screen::Cell& c = cells[i];
        const unsigned char want = (mono && tc::MonoHidden(c.attr)) || c.ch == 0 ? ' ' : c.ch;
        if (static_cast<unsigned char>(text[i]) != want) std::abort();
    }
    return 0;
}
