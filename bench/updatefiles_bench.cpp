// The texts Update writes for every entry before the renderer starts: the header's entries and
// the sample include, for 1700 declaration lines, on the press's own path.
#include <benchmark/benchmark.h>

#include <memory>

#include "benchfiles.h"
#include "render/renderheader.h"
#include "render/sampleinclude.h"
#include "table/colorloader.h"
#include "table/normalize.h"

namespace orvanel::bench {
namespace {

std::unique_ptr<ColorTable> LoadedTable() {
    auto table = std::make_unique<ColorTable>();
    (void)LoadColorTableFromText(*table, ColorFileText(1700));
    NormalizeComponents(*table);
    return table;
}

void HeaderEntries(benchmark::State& state) {
    const std::unique_ptr<ColorTable> table = LoadedTable();
    const OtherDeclarations none;
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderHeaderEntries(*table, none));
}
BENCHMARK(HeaderEntries)->Unit(benchmark::kMicrosecond);

void SampleInclude(benchmark::State& state) {
    const std::unique_ptr<ColorTable> table = LoadedTable();
    const OtherDeclarations none;
    for (auto _ : state)
        benchmark::DoNotOptimize(SampleIncludeText(*table, none));
}
BENCHMARK(SampleInclude)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvanel::bench
