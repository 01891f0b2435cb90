// Planning the import of a GIMP palette of 1700 named colours into the table of built-ins: the
// most one import can add, each name and colour checked against every entry before it.
#include <benchmark/benchmark.h>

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

void PlanImportOf1700(benchmark::State& state) {
    auto table = std::make_unique<ColorTable>();
    (void)LoadColorTableFromText(*table, "");
    NormalizeComponents(*table);
    const std::vector<PaletteLine> lines = ReadGimpPalette(PaletteText(kMaxDeclarations)).value();
    for (auto _ : state) {
        ImportPlan plan = PlanPaletteImport(*table, {}, lines);
        if (plan.added.size() != static_cast<std::size_t>(kMaxDeclarations))
            state.SkipWithError("not every colour was planned");
        benchmark::DoNotOptimize(plan.added.back().declared.name.data());
    }
    state.SetItemsProcessed(state.iterations() * kMaxDeclarations);
}
BENCHMARK(PlanImportOf1700)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvanel::bench
