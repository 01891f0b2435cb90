// Any bytes as a colour file read in every form: the reading ends, takes only finite colours of
// identifiers, and the table it gives stays in range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "render/renderheader.h"
#include "scene/colorforms.h"
#include "scene/identifier.h"
#include "scene/otherdeclarations.h"
#include "table/normalize.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvanel;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    FormsReading reading = ReadColorForms(text);
    if (reading.skipped < 0)
        __builtin_trap();
    for (const FormEntry& entry : reading.entries) {
        if (!IsSceneIdentifier(entry.name))
            __builtin_trap();
        for (double component : entry.components) {
            if (!std::isfinite(component))
                __builtin_trap();
        }
    }
    // One table for every run: making 1728 entries afresh would cost more than the reading.
    static const auto table = std::make_unique<ColorTable>();
    table->ColorCount = 0;
    if (LoadAllColorFormsFromText(*table, text) == LoadResult::Abandoned) {
        if (!reading.failure || table->ColorCount != 0)
            __builtin_trap();
        return 0;
    }
    if (table->ColorCount != kBuiltInCount + static_cast<int>(reading.entries.size()))
        __builtin_trap();
    NormalizeComponents(*table);
    if (UnreadColorsIn(text).missed > static_cast<int>(reading.entries.size()))
        __builtin_trap();
    (void)RenderHeaderText(*table, std::nullopt, "colors.inc", OtherDeclarationsIn(text));
    return 0;
}
