// Any bytes as a colour file: the load completes or is abandoned, and lookups stay in range.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "mainwindow/copytext.h"
#include "table/colorloader.h"
#include "table/findcolor.h"
#include "table/normalize.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvanel;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // One table for every run: making 1728 entries afresh would cost more than the load.
    static const auto table = std::make_unique<ColorTable>();
    table->ColorCount = 0;
    if (LoadColorTableFromText(*table, text) == LoadResult::Abandoned)
        return 0;
    if (table->ColorCount < kBuiltInCount || table->ColorCount > kCapacity)
        __builtin_trap();
    NormalizeComponents(*table);
    int last = table->ColorCount;
    const std::string& name = table->ColorName[last];
    // A declaration may name nothing; any other name is found at its own entry or before.
    std::optional<int> found = FindColor(*table, name);
    if (!name.empty() && (!found || *found < 1 || *found > last))
        __builtin_trap();
    for (CopyForm form : {CopyForm::Name, CopyForm::Index, CopyForm::Percent})
        (void)MakeCopyText(*table, table->ColorName[last], form, true);
    return 0;
}
