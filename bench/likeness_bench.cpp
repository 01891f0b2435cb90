// The nearest named colours of a full table of 1728 entries.
#include <benchmark/benchmark.h>

#include <memory>

#include "addcolor/nearestentry.h"
#include "benchfiles.h"
#include "colour/colorlikeness.h"
#include "table/colorloader.h"
#include "table/normalize.h"

namespace orvanel::bench {
namespace {

std::unique_ptr<ColorTable> FullTable() {
    auto table = std::make_unique<ColorTable>();
    (void)LoadColorTableFromText(*table, ColorFileText(1700));
    NormalizeComponents(*table);
    return table;
}

// One change of a component in the add dialog: the table's Lab values are kept.
void NearestWhileComposing(benchmark::State& state) {
    auto table = FullTable();
    ColorLikeness likeness;
    long long red = 0;
    for (auto _ : state) {
        red = (red + 1) % 256;
        benchmark::DoNotOptimize(NearestToComposed(*table, likeness, {red, 90, 200}));
    }
}
BENCHMARK(NearestWhileComposing)->Unit(benchmark::kMicrosecond);

// The first look after a reload: every entry is converted.
void NearestAfterReload(benchmark::State& state) {
    auto table = FullTable();
    for (auto _ : state) {
        ColorLikeness likeness;
        benchmark::DoNotOptimize(NearestToComposed(*table, likeness, {10, 90, 200}));
    }
}
BENCHMARK(NearestAfterReload)->Unit(benchmark::kMicrosecond);

// After a commit changed the last entry.
void NearestAfterOneEntryChanged(benchmark::State& state) {
    auto table = FullTable();
    ColorLikeness likeness;
    (void)likeness.Nearest(*table, {0, 0, 0});
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        table->ColorRed[1728] = flip ? "0.5" : "0.25";
        benchmark::DoNotOptimize(NearestToComposed(*table, likeness, {10, 90, 200}));
    }
}
BENCHMARK(NearestAfterOneEntryChanged)->Unit(benchmark::kMicrosecond);

// The "Similar Colours" of one entry.
void FiveNearestOthers(benchmark::State& state) {
    auto table = FullTable();
    ColorLikeness likeness;
    for (auto _ : state)
        benchmark::DoNotOptimize(likeness.NearestOthers(*table, 900, 5));
}
BENCHMARK(FiveNearestOthers)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvanel::bench
