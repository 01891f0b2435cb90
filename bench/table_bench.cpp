// Loading and normalising a colour file of 1700 declaration lines, the most the table takes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "benchfiles.h"
#include "scene/colorforms.h"
#include "scene/otherdeclarations.h"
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

// A colour file of 1700 declaration lines followed by 10^6 declarations of floats and vectors
// (about 26 MB), on the disk for as long as the benchmarks run: start-up's own read of it by its
// lines, against the hint's count, which stops early where the names outgrow its bound.
class LongColorFile {
public:
    LongColorFile()
        : path_((std::filesystem::temp_directory_path() /
                 ("orvanel-long-" + std::to_string(getpid()) + ".inc"))
                    .string()) {
        std::ofstream file(path_, std::ios::binary);
        file << ColorFileText(1700);
        char line[64];
        for (int i = 0; i < 1000000; ++i) {
            const char* form = i % 2 ? "#declare V%d = <%d,1,2>;\r\n" : "#declare F%d = %d.5;\r\n";
            file.write(line, std::snprintf(line, sizeof line, form, i, i % 97));
        }
    }
    ~LongColorFile() { std::filesystem::remove(path_); }
    LongColorFile(const LongColorFile&) = delete;
    LongColorFile& operator=(const LongColorFile&) = delete;
    [[nodiscard]] const std::string& Path() const { return path_; }

private:
    std::string path_;
};

const std::string& LongColorFilePath() {
    static const LongColorFile file;
    return file.Path();
}

void LongFileByLines(benchmark::State& state) {
    auto table = std::make_unique<ColorTable>();
    for (auto _ : state) {
        if (LoadColorTable(*table, LongColorFilePath()) != LoadResult::Completed)
            state.SkipWithError("load abandoned");
        NormalizeComponents(*table);
    }
}
BENCHMARK(LongFileByLines)->Unit(benchmark::kMillisecond);

void LongFileUnreadCount(benchmark::State& state) {
    for (auto _ : state) {
        if (!UnreadColorsOfFile(LongColorFilePath()).counted)
            state.SkipWithError("not counted");
    }
}
BENCHMARK(LongFileUnreadCount)->Unit(benchmark::kMillisecond);

// What the read ahead of the declarations costs on the same file: the names it uses kept.
void LongFileDeclarations(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(OtherDeclarationsOf(LongColorFilePath()).names.size());
}
BENCHMARK(LongFileDeclarations)->Unit(benchmark::kMillisecond);

// The reader over n declarations of floats, vectors and colours by turns: linear in n.
void EveryFormOfManyDeclarations(benchmark::State& state) {
    std::string text;
    const char* const forms[] = {"0.5", "<0.1, 0.2, 0.3> * 2", "rgb <0.1, 0.2, 0.3>"};
    char line[80];
    for (long i = 0; i < state.range(0); ++i) {
        std::snprintf(line, sizeof line, "#declare N%ld = %s;\n", i, forms[i % 3]);
        text += line;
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
