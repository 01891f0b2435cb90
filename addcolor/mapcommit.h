#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/filewrite.h"
#include "base/platform.h"
#include "scene/colormaps.h"
#include "table/colortable.h"

namespace orvanel {

// An entry of a map composed from the colour table: a position and a table entry.
struct ComposedMapEntry {
    double position = 0;
    int entry = 0;
};

// The map the entries make, each colour by the table's values and named after its entry; no
// value when an entry lies outside the table or a component is no number.
[[nodiscard]] std::optional<ColorMap> ComposedMap(const ColorTable& table, const std::string& name,
                                                  const std::vector<ComposedMapEntry>& entries);

// "#declare Name = color_map { ... }" and its line end.
[[nodiscard]] std::string MapDeclarationText(const ColorMap& map);

// Appends the map's declaration to the colour file under the add dialog's name rules, in one
// write that leaves the file as it was when it fails, telling the user each outcome. True when
// the map went into the file. library: the renderer's include folders, where the colour file's
// includes are looked for after its own folder.
[[nodiscard]] bool CommitMap(const ColorTable& table, const std::string& colorIncPath,
                             Platform& platform, const ColorMap& map,
                             const AppendCalls& append = {},
                             const std::vector<std::string>& library = {});

} // namespace orvanel
