// Micro-benchmarks of the per-file work: the loader's line splitting (in memory and through
// the DOS services), the filter's order-line test, and the marker search of the colour editor.
// The files live in a scratch directory mapped as drive C:.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "bench_data.h"
#include "colours/patch.h"
#include "filter/order_lines.h"
#include "frame/state.h"
#include "frame/textfile.h"
#include "platform/console/console.h"
#include "platform/dos/drives.h"
#include "platform/dos/init.h"

namespace {

constexpr std::size_t kManualBytes = 20u << 20;  // the reader's large manual
constexpr std::size_t kProgramBytes = 2u << 20;  // a program file searched for its marker

const std::string& Manual() {
    static const std::string bytes = bench_data::TextFile(kManualBytes, 7);
    return bytes;
}

// Drive C: on a scratch directory holding MANUAL.TXT and PROGRAM.EXE, with a fresh frame on
// a headless console (the loader shows its please-wait box there).
void Prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    auto dir = std::filesystem::temp_directory_path() / "bench_micro_files";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "MANUAL.TXT", std::ios::binary) << Manual();
    std::string program(kProgramBytes, '\x90');
    program.replace(program.size() - 100, 8, "MARKER42");
    std::ofstream(dir / "PROGRAM.EXE", std::ios::binary) << program;
    dos::Reset();
    dos::MapDrive('C', dir.string());
    console::InstallHeadless(25);
    frame::ResetFrame();
}

// The line splitting alone, without a line cap, over the whole 20 MB.
void BM_CutLines(benchmark::State& state) {
    const std::string& bytes = Manual();
    std::size_t count = 0;
    for (auto _ : state) {
        auto lines = frame::CutLines(bytes, frame::kTextLines, static_cast<std::size_t>(-1));
        count = lines.size();
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines"] = static_cast<double>(count);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_CutLines)->Unit(benchmark::kMillisecond);

// LoadTextFile from disk: arg 0 is the line cap (the reader keeps 5000 lines; 0 = no cap).
void BM_LoadTextFile(benchmark::State& state) {
    Prepare();
    const int cap = state.range(0) == 0 ? 1 << 30 : static_cast<int>(state.range(0));
    std::vector<std::string> lines;
    for (auto _ : state) {
        frame::LoadTextFile("C:\\MANUAL.TXT", -1, cap, lines);
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    if (state.range(0) == 0)
        state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Manual().size()));
}
BENCHMARK(BM_LoadTextFile)->Arg(5000)->Arg(0)->Unit(benchmark::kMillisecond);

// The order-line test of each filter kind over the lines of a 1000-line description file.
void BM_KeepLine(benchmark::State& state) {
    static const std::vector<std::string> lines = bench_data::Lines(1000, 3);
    const char kind = static_cast<char>('0' + state.range(0));
    std::int64_t bytes = 0;
    for (const auto& l : lines) bytes += static_cast<std::int64_t>(l.size()) + 2;
    long kept = 0;
    for (auto _ : state) {
        kept = 0;
        for (const std::string& line : lines) kept += filter::KeepLine(line, kind) ? 1 : 0;
        benchmark::DoNotOptimize(kept);
    }
    state.counters["kept"] = static_cast<double>(kept);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_KeepLine)->DenseRange(1, 5);

// The marker search over a 2 MB program file, the marker 100 bytes before its end.
void BM_FindInFile(benchmark::State& state) {
    Prepare();
    long position = 0;
    for (auto _ : state) {
        colours::FindInFile("C:\\PROGRAM.EXE", position, "MARKER42");
        benchmark::DoNotOptimize(position);
    }
    if (position != static_cast<long>(kProgramBytes) - 99) state.SkipWithError("marker not found");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kProgramBytes));
}
BENCHMARK(BM_FindInFile)->Unit(benchmark::kMicrosecond);

}  // namespace
