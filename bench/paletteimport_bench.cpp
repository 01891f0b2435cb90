// Planning the import of a GIMP palette of n named colours into the table of built-ins, each name
// and colour checked against every entry before it: up to 1700, the most one import can add, and
// 10^4, most of them against the full table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "addcolor/paletteimport.h"
#include "table/colorloader.h"
#include "table/normalize.h"

namespace orvanel::bench {
namespace {

std::string PaletteText(int count) {
    std::string text = "GIMP Palette\nName: bench\nColumns: 12\n#\n";
    for (int i = 1; i <= count; ++i) {
        text += std::to_string(i % 251) + ' ' + std::to_string((i * 7) % 253) + ' ' +
                std::to_string(1 + (i / 251) * 40) + "\tBench Colour " + std::to_string(i) + '\n';
    }
    return text;
}

void PlanImport(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto table = std::make_unique<ColorTable>();
    (void)LoadColorTableFromText(*table, "");
    NormalizeComponents(*table);
    const std::vector<PaletteLine> lines = ReadGimpPalette(PaletteText(count)).value();
    const std::size_t added = std::min(count, kMaxDeclarations);
    for (auto _ : state) {
        ImportPlan plan = PlanPaletteImport(*table, {}, lines);
        if (plan.added.size() != added)
            state.SkipWithError("not every colour that fits was planned");
        benchmark::DoNotOptimize(plan.added.back().declared.name.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(PlanImport)
    ->Arg(100)
    ->Arg(800)
    ->Arg(kMaxDeclarations)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvanel::bench
