// Loading and normalising a colour file of 1700 declaration lines, the most the table takes.
#include <benchmark/benchmark.h>

#include <memory>

#include "benchfiles.h"
#include "table/colorloader.h"
#include "table/normalize.h"

namespace orvanel::bench {
namespace {

void LoadAndNormalize(benchmark::State& state) {
    const std::string text = ColorFileText(1700);
    auto table = std::make_unique<ColorTable>();
    for (auto _ : state) {
        if (LoadColorTableFromText(*table, text) != LoadResult::Completed)
            state.SkipWithError("load abandoned");
        NormalizeComponents(*table);
        benchmark::DoNotOptimize(table->ColorRed[1728].data());
    }
    state.SetItemsProcessed(state.iterations() * 1728);
}
BENCHMARK(LoadAndNormalize)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvanel::bench
