#include "colorloader.h"

#include <memory>
#include <optional>

#include "builtins.h"
#include "declarationline.h"
#include "readfile.h"
#include "textlines.h"

namespace orvanel {

namespace {

void StoreEntry(ColorTable& table, int index, Declaration&& declaration) {
    table.ColorName[index] = std::move(declaration.name);
    table.ColorRed[index] = std::move(declaration.red);
    table.ColorGreen[index] = std::move(declaration.green);
    table.ColorBlue[index] = std::move(declaration.blue);
}

} // namespace

LoadResult LoadColorTableFromText(ColorTable& table, std::string_view text) {
    // Read into a fresh table so that an abandoned load leaves the shown one as it was.
    auto fresh = std::make_unique<ColorTable>();
    StoreBuiltInEntries(*fresh);
    int next = kBuiltInCount + 1;
    for (std::string_view line : SplitLines(text)) {
        if (!IsDeclarationLine(line))
            continue;
        std::optional<Declaration> declaration = ReadDeclarationLine(line);
        if (!declaration || next > kCapacity)
            return LoadResult::Abandoned;
        StoreEntry(*fresh, next++, std::move(*declaration));
    }
    fresh->ColorCount = static_cast<std::int16_t>(next - 1);
    table = std::move(*fresh);
    return LoadResult::Completed;
}

LoadResult LoadColorTable(ColorTable& table, const std::string& path) {
    std::optional<std::string> text = ReadWholeFile(path);
    if (!text)
        return LoadResult::Abandoned;
    return LoadColorTableFromText(table, *text);
}

} // namespace orvanel
