#include "builtinnames.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "base/filestamp.h"
#include "scenereader.h"
#include "table/builtins.h"
#include "table/numbertext.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

std::shared_ptr<const SceneNames> SharedBuiltIns() {
    static const std::shared_ptr<const SceneNames> names = [] {
        auto table = std::make_unique<ColorTable>();
        StoreBuiltInEntries(*table);
        auto built = std::make_shared<SceneNames>();
        for (int i = 1; i <= kBuiltInCount; ++i) {
            SceneSymbol symbol = SceneSymbol::OfValue(SceneValue{5, {}});
            symbol.builtIn = true;
            symbol.value.at[0] = ParseNumber(table->ColorRed[i]).value_or(0);
            symbol.value.at[1] = ParseNumber(table->ColorGreen[i]).value_or(0);
            symbol.value.at[2] = ParseNumber(table->ColorBlue[i]).value_or(0);
            built->Set(table->ColorName[i], symbol);
        }
        // The stock colours declare Clear as "rgbf 1", and every render reads them.
        SceneSymbol clear = *built->Find("Clear");
        clear.value.at[3] = 1;
        built->Set("Clear", clear);
        return built;
    }();
    return names;
}

// The stock file read once for each folder and state of the file: start-up reads it beside every
// colour file, and the count of unread colours once more.
struct Prelude {
    fs::file_time_type written;
    std::uintmax_t size = 0;
    std::shared_ptr<const SceneNames> names;
};

std::shared_ptr<const SceneNames> StockNames(const std::string& folder,
                                             const std::vector<std::string>& library) {
    static std::mutex guard;
    static std::map<std::string, Prelude> read;
    const fs::path stock = fs::path(folder) / "colors.inc";
    const std::optional<FileStamp> file = FileStampOf(stock);
    if (!file)
        return nullptr;
    const fs::file_time_type written = file->written;
    const std::uintmax_t size = file->size;
    {
        std::lock_guard lock(guard);
        auto at = read.find(folder);
        if (at != read.end() && at->second.written == written && at->second.size == size)
            return at->second.names;
    }
    std::unique_ptr<SceneTokens> tokens = SceneTokens::OfFile(stock.string());
    if (tokens->Failed())
        return nullptr;
    SceneReader reader(std::move(tokens), SceneNames(SharedBuiltIns()), {folder, library},
                       stock.string());
    reader.Read();
    auto names = std::make_shared<SceneNames>();
    reader.Globals().ForEach([&names](const std::string& name, const SceneSymbol& symbol) {
        SceneSymbol before = symbol;
        before.builtIn = true;
        before.ownOrder = -1;
        names->Set(name, std::move(before));
    });
    // The header undefines the stock file's guard, so a copy of it is read in full.
    names->Erase("Colors_Inc_Temp");
    std::lock_guard lock(guard);
    read[folder] = Prelude{written, size, names};
    return names;
}

} // namespace

const SceneNames& BuiltInSceneNames() { return *SharedBuiltIns(); }

// Every reading shares the names underneath its own rather than copying them, macros and all.
SceneNames NamesBeforeColorFile(const std::vector<std::string>& library) {
    for (const std::string& folder : library) {
        if (std::shared_ptr<const SceneNames> names = StockNames(folder, library))
            return SceneNames(std::move(names));
    }
    return SceneNames(SharedBuiltIns());
}

} // namespace orvanel
