// Micro-benchmarks of the record coding: cleaning and run-length coding of description lines,
// their expansion, and the byte substitution of scrambled catalog files. Throughput is in bytes
// of the description text.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "formats/catalog_record.h"
#include "formats/catalog_text_coder.h"

namespace {

const std::vector<std::string>& SampleLines() {
    static const std::vector<std::string> lines = bench_data::Lines(1000);
    return lines;
}

// The sample lines cleaned and run-length coded, as records of a catalog file.
std::vector<std::string> CodedLines() {
    std::vector<std::string> coded;
    for (const std::string& raw : SampleLines()) {
        std::string c = formats::CleanLine(raw);
        formats::PackLine(c);
        coded.push_back(c);
    }
    return coded;
}

std::int64_t TotalBytes(const std::vector<std::string>& lines) {
    std::int64_t n = 0;
    for (const auto& l : lines) n += static_cast<std::int64_t>(l.size());
    return n;
}

// CleanLine + PackLine of the 1000 lines of one description file.
void BM_PackLine(benchmark::State& state) {
    const auto& lines = SampleLines();
    for (auto _ : state) {
        for (const std::string& raw : lines) {
            std::string coded = formats::CleanLine(raw);
            formats::PackLine(coded);
            benchmark::DoNotOptimize(coded.data());
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes(lines));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_PackLine);

void BM_UnpackLine(benchmark::State& state) {
    const std::vector<std::string> coded = CodedLines();
    for (auto _ : state) {
        for (const std::string& record : coded) {
            std::string line = formats::UnpackLine(record);
            benchmark::DoNotOptimize(line.data());
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes(SampleLines()));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(coded.size()));
}
BENCHMARK(BM_UnpackLine);

// The substitution over a whole catalog file's bytes.
void BM_CatalogSubstitution(benchmark::State& state) {
    std::string bytes;
    for (const std::string& raw : SampleLines()) bytes += formats::CleanLine(raw) + formats::kRecordEnd;
    for (auto _ : state) {
        std::string out = formats::CatalogSubstitution(bytes);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_CatalogSubstitution);

// The bytes of a whole catalog file from its coded lines, scrambled (arg 1) or not (arg 0).
void BM_CatalogBytes(benchmark::State& state) {
    const std::vector<std::string> coded = CodedLines();
    const bool scrambled = state.range(0) != 0;
    std::int64_t size = 0;
    for (auto _ : state) {
        std::string out = formats::CatalogBytes(coded, scrambled);
        size = static_cast<std::int64_t>(out.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_CatalogBytes)->Arg(0)->Arg(1);

// The one-pass coding of a whole description file (about 75 KB) into its catalog bytes, as the
// conversion does it; scrambled (arg 1) or not (arg 0).
void BM_CatalogFromText(benchmark::State& state) {
    const std::string text = bench_data::TextFile(75000);
    const bool scrambled = state.range(0) != 0;
    std::string out;
    for (auto _ : state) {
        formats::CatalogFromText(text, scrambled, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_CatalogFromText)->Arg(0)->Arg(1);

}  // namespace
