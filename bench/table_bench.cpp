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
        benchmark::DoNotOptimize(UnreadColorsIn(text));
}
BENCHMARK(CountOtherForms)->Unit(benchmark::kMicrosecond);

// The renderer's stock colour file from the disk, as start-up reads it: by its lines, and in
// every form with the renderer's library path (the stock file itself read first, as the header
// includes it), and the hint's count beside the line loader.
constexpr const char* kStockFolder = "/usr/share/povray-3.7/include";
const std::string kStockFile = std::string(kStockFolder) + "/colors.inc";

void StockFileByLines(benchmark::State& state) {
    auto table = std::make_unique<ColorTable>();
    for (auto _ : state) {
        if (LoadColorTable(*table, kStockFile) != LoadResult::Completed)
            state.SkipWithError("povray-includes is not installed");
        NormalizeComponents(*table);
    }
}
BENCHMARK(StockFileByLines)->Unit(benchmark::kMicrosecond);

void StockFileInEveryForm(benchmark::State& state) {
    auto table = std::make_unique<ColorTable>();
    for (auto _ : state) {
        if (LoadAllColorForms(*table, kStockFile, nullptr, {kStockFolder}) != LoadResult::Completed)
            state.SkipWithError("povray-includes is not installed");
        NormalizeComponents(*table);
    }
}
BENCHMARK(StockFileInEveryForm)->Unit(benchmark::kMicrosecond);

void StockFileUnreadCount(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(UnreadColorsOfFile(kStockFile, {kStockFolder}));
}
BENCHMARK(StockFileUnreadCount)->Unit(benchmark::kMicrosecond);

// The reader over n declarations of floats, vectors and colours by turns: linear in n.
void EveryFormOfManyDeclarations(benchmark::State& state) {
    std::string text;
    for (long i = 0; i < state.range(0); ++i) {
        const std::string name = "N" + std::to_string(i);
        switch (i % 3) {
        case 0:
            text += "#declare " + name + " = 0.5;\n";
            break;
        case 1:
            text += "#declare " + name + " = <0.1, 0.2, 0.3> * 2;\n";
            break;
        default:
            text += "#declare " + name + " = rgb <0.1, 0.2, 0.3>;\n";
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadColorForms(text).skipped);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(EveryFormOfManyDeclarations)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
} // namespace orvanel::bench
