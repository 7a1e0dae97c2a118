// Sample data of the micro-benchmarks: description lines in the catalog's style (order lines
// with "|DM" and "|HD" marks, description text, blank lines, runs of blanks and frame
// characters), made from a fixed seed so every run measures the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench_data {

// A small fixed-seed generator (the numbers must not depend on the C++ library).
struct Rng {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    std::uint32_t Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(state >> 33);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
};

inline std::string Words(Rng& rng, int count) {
    static const char* const kWords[] = {"Programm", "Spiel",    "Diskette",  "Grafik",  "Utility",
                                         "mit",      "und",      "f\x81r",    "Version", "Daten",
                                         "Drucker",  "Handbuch", "Shareware", "Demo",    "Text"};
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i) out += ' ';
        out += kWords[rng.Below(15)];
    }
    return out;
}

// One description line (without its line end), about 75 bytes on average.
inline std::string Line(Rng& rng) {
    int kind = rng.Below(10);
    if (kind == 0) return "";
    if (kind <= 3) {  // an order line
        char first = static_cast<char>(rng.Below(2) ? '0' + rng.Below(10) : 'A' + rng.Below(26));
        std::string line(1, first);
        line += "-" + std::to_string(1000 + rng.Below(9000)) + "  " + Words(rng, 5);
        line.resize(60, ' ');
        int mark = rng.Below(4);
        line += mark == 0 ? "|DM 12,80" : mark == 1 ? "|HD  9,50" : "|    6,00";
        return line;
    }
    if (kind == 4) return std::string(78, '\xcd');  // a frame line
    if (kind == 5) return "\t" + Words(rng, 8);     // indented text
    return "   " + Words(rng, 9) + "   " + std::string(static_cast<std::size_t>(rng.Below(20)), ' ') + ".";
}

inline std::vector<std::string> Lines(int count, std::uint64_t seed = 1) {
    Rng rng;
    rng.state ^= seed;
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) lines.push_back(Line(rng));
    return lines;
}

// A description file: the lines joined with CR LF, at least min_bytes long.
inline std::string TextFile(std::size_t min_bytes, std::uint64_t seed = 1) {
    Rng rng;
    rng.state ^= seed;
    std::string out;
    out.reserve(min_bytes + 200);
    while (out.size() < min_bytes) out += Line(rng) + "\r\n";
    return out;
}

}  // namespace bench_data
