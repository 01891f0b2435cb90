// Loading and normalising a colour file of 1700 declaration lines, the most the table takes.
#include <benchmark/benchmark.h>

#include <memory>

#include "benchfiles.h"
#include "scene/colorforms.h"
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

// The reader of every colour form on the same file, and on one of "rgb <r, g, b>" forms with
// comments and names declared before.
void LoadAllFormsAndNormalize(benchmark::State& state) {
    const std::string text = state.range(0) == 0 ? ColorFileText(1700) : OtherFormsFileText(1700);
    auto table = std::make_unique<ColorTable>();
    for (auto _ : state) {
        if (LoadAllColorFormsFromText(*table, text) != LoadResult::Completed)
            state.SkipWithError("load abandoned");
        NormalizeComponents(*table);
        benchmark::DoNotOptimize(table->ColorRed[1728].data());
    }
    state.SetItemsProcessed(state.iterations() * 1728);
}
BENCHMARK(LoadAllFormsAndNormalize)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What start-up adds with the key off: the colours the declaration lines left unread.
void CountOtherForms(benchmark::State& state) {
    const std::string text = ColorFileText(1700);
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorsInOtherForms(text));
}
BENCHMARK(CountOtherForms)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvanel::bench
