#include "builtinnames.h"

#include <filesystem>
#include <memory>

#include "scenereader.h"
#include "table/builtins.h"
#include "table/numbertext.h"

namespace orvanel {

const SceneNames& BuiltInSceneNames() {
    static const SceneNames names = [] {
        auto table = std::make_unique<ColorTable>();
        StoreBuiltInEntries(*table);
        SceneNames built;
        for (int i = 1; i <= kBuiltInCount; ++i) {
            SceneSymbol symbol{SceneSymbol::Kind::Value, SceneValue{5, {}}, nullptr, true};
            symbol.value.at[0] = ParseNumber(table->ColorRed[i]).value_or(0);
            symbol.value.at[1] = ParseNumber(table->ColorGreen[i]).value_or(0);
            symbol.value.at[2] = ParseNumber(table->ColorBlue[i]).value_or(0);
            built.Set(table->ColorName[i], symbol);
        }
        return built;
    }();
    return names;
}

SceneNames NamesBeforeColorFile(const std::vector<std::string>& library) {
    for (const std::string& folder : library) {
        const std::string stock = (std::filesystem::path(folder) / "colors.inc").string();
        std::unique_ptr<SceneTokens> tokens = SceneTokens::OfFile(stock);
        if (tokens->Failed())
            continue;
        SceneReader reader(std::move(tokens), BuiltInSceneNames(), {folder, library}, stock);
        reader.Read();
        SceneNames names;
        reader.Globals().ForEach([&names](const std::string& name, const SceneSymbol& symbol) {
            SceneSymbol before = symbol;
            before.builtIn = true;
            names.Set(name, std::move(before));
        });
        // The header undefines the stock file's guard, so a copy of it is read in full.
        names.Erase("Colors_Inc_Temp");
        return names;
    }
    return BuiltInSceneNames();
}

} // namespace orvanel
