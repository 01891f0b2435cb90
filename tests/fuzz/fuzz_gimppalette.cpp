// Any bytes as a GIMP palette: reading and planning an import never fail, and every line the
// import would append reads back as the colour it declares.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "addcolor/paletteimport.h"
#include "table/colorloader.h"
#include "table/declarationline.h"
#include "table/normalize.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvanel;
    static const ColorTable builtIns = [] {
        ColorTable table;
        (void)LoadColorTableFromText(table, "");
        NormalizeComponents(table);
        return table;
    }();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<std::vector<PaletteLine>> lines = ReadGimpPalette(text);
    if (!lines)
        return 0;
    ImportPlan plan = PlanPaletteImport(builtIns, {}, *lines);
    if (plan.added.size() + plan.skipped.size() != lines->size())
        __builtin_trap();
    for (const ImportedColor& color : plan.added) {
        const Declaration& declared = color.declared;
        std::optional<Declaration> read = ReadDeclarationLine(DeclarationLine(declared));
        if (!read || read->name != declared.name || read->red != declared.red ||
            read->green != declared.green || read->blue != declared.blue)
            __builtin_trap();
    }
    return 0;
}
