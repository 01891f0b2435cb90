// A colour file of 50,000 names crafted so that the library's hash of each agrees in its low
// bits, the bits a plain hash index chooses a slot by, against 50,000 ordinary names: read in
// every form, and counted as start-up counts them with the key off.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "scene/colorforms.h"
#include "table/colortable.h"

namespace orvanel::bench {
namespace {

constexpr int kNames = 50000;
// Enough shared low bits to pile the names up in a plain index of 2^17 slots, and few enough to
// find 50,000 such names in a few seconds.
constexpr std::size_t kSharedBits = 12;

// Floats, which the table never holds, so that every name stays in the index to the end.
std::string Declaration(const std::string& name, int i) {
    return "#declare " + name + " = " + std::to_string(i % 256) + " / 255;\n";
}

std::string OrdinaryFile() {
    std::string text;
    for (int i = 0; i < kNames; ++i)
        text += Declaration("Colour" + std::to_string(i), i);
    return text;
}

std::string CraftedFile() {
    constexpr std::size_t mask = (std::size_t{1} << kSharedBits) - 1;
    std::string text;
    std::string name;
    for (std::uint64_t candidate = 0, found = 0; found < kNames; ++candidate) {
        name = "Colour" + std::to_string(candidate);
        if ((std::hash<std::string_view>{}(name)&mask) == 0) {
            text += Declaration(name, static_cast<int>(found));
            ++found;
        }
    }
    return text;
}

const std::string& FileOf(const benchmark::State& state) {
    static const std::string ordinary = OrdinaryFile();
    static const std::string crafted = CraftedFile();
    return state.range(0) == 0 ? ordinary : crafted;
}

void ReadCraftedNames(benchmark::State& state) {
    const std::string& text = FileOf(state);
    auto table = std::make_unique<ColorTable>();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadAllColorFormsFromText(*table, text));
    state.SetLabel(state.range(0) == 0 ? "ordinary names" : "crafted names");
}
BENCHMARK(ReadCraftedNames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void CountCraftedNames(benchmark::State& state) {
    const std::string& text = FileOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(UnreadColorsIn(text));
    state.SetLabel(state.range(0) == 0 ? "ordinary names" : "crafted names");
}
BENCHMARK(CountCraftedNames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvanel::bench
