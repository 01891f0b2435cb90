// Finding a name in a full list of 1728, one key at a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mainwindow/namefind.h"

namespace orvanel::bench {
namespace {

// Folded names in list order, as the window hands them over.
std::vector<std::string> FoldedRows() {
    std::vector<std::string> rows;
    for (int i = 1; i <= 1728; ++i)
        rows.push_back("mediumbench" + std::to_string(i) + "aquamarine");
    std::sort(rows.begin(), rows.end());
    return rows;
}

void FindRow(benchmark::State& state, const std::string& text, FindStep step) {
    const std::vector<std::string> rows = FoldedRows();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindNameRow(rows, text, step, 864));
}

// Every row is looked at: the most one key costs.
void FindNoMatch(benchmark::State& state) { FindRow(state, "aquamarinf", FindStep::First); }
BENCHMARK(FindNoMatch)->Unit(benchmark::kMicrosecond);

void FindNextRoundTheEnd(benchmark::State& state) {
    FindRow(state, "bench1000aqua", FindStep::Next);
}
BENCHMARK(FindNextRoundTheEnd)->Unit(benchmark::kMicrosecond);

void FindPasted10000Characters(benchmark::State& state) {
    FindRow(state, std::string(10000, 'a'), FindStep::First);
}
BENCHMARK(FindPasted10000Characters)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvanel::bench
