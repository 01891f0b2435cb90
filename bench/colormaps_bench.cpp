// The colour map reader over texts of more and more maps: its time per map stays the same, so
// the reading is linear in the number of maps (the complexity Google Benchmark fits is O(N)).
#include <benchmark/benchmark.h>

#include <string>

#include "scene/colormaps.h"

namespace orvanel {
namespace {

// maps declarations in the stock files' forms: a colour named earlier, one-position and
// two-position entries, filter and transmit, and a map copied from the one before.
std::string MapsText(int maps) {
    std::string text = "#declare Bark = color rgb <0.4, 0.25, 0.1>;\n";
    for (int i = 0; i < maps; ++i) {
        std::string name = std::to_string(i);
        name.insert(0, 1, 'M');
        if (i % 8 == 7) {
            text.append("#declare ").append(name).append(" = color_map { M");
            text.append(std::to_string(i - 1)).append(" }\n");
            continue;
        }
        text += "#declare " + name +
                " =\ncolor_map {\n"
                "    [0.0, 0.3 color Bark color rgbt <0.25, 0.10, 0.10, 0.40>]\n"
                "    [0.3 color rgbf <0.60, 0.15, 0.10, 0.5>]\n"
                "    [0.7, 1.0 color rgb <0.60, 0.15, 0.10> color red 0.2 green 0.1 blue 0]\n"
                "}\n";
    }
    return text;
}

void ReadMaps(benchmark::State& state) {
    const std::string text = MapsText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ColorMapReading reading = ReadColorMaps(text);
        benchmark::DoNotOptimize(reading.maps.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadMaps)
    ->RangeMultiplier(8)
    ->Range(64, 262144)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvanel
