#pragma once

#include <optional>
#include <string>
#include <vector>

#include "colour/palettelook.h"
#include "render/rendercommand.h"
#include "scene/colormaps.h"

namespace orvanel {

// The colour maps' strips: one picture of the program folder holding a strip per map, one under
// the other, each its map as "pigment { gradient x color_map { ... } }" across the strip's width.
inline constexpr int kStripWidth = 250;
inline constexpr int kStripHeight = 12;

// The files of one set of strips in the program folder.
struct StripFiles {
    std::string scene;
    std::string bitmap;
    // The picture as the renderer writes it, until it is complete.
    std::string rendering;
    // Which map each strip shows, by name and by its entries' digest, one line per strip.
    std::string stamp;
};
// Those named from a stem: the colour maps window's strips, the new map's.
[[nodiscard]] StripFiles StripFilesOf(const std::string& stem);
inline constexpr const char* kMapStripsStem = "OrvanelMaps";
inline constexpr const char* kNewMapStripStem = "OrvanelNewMap";

// The scene of the strips, every map written by its values so the scene needs no file of the
// user's; strip k lies k strips from the top.
[[nodiscard]] std::string StripsSceneText(const std::vector<ColorMap>& maps);

// A digest of what the map's strip shows: its entries' positions and colours, in the look.
[[nodiscard]] std::string MapDigest(const ColorMap& map, PaletteLook look);

// The record of a render in a look: a line per strip, its map's digest and name.
[[nodiscard]] std::string StripsStampText(const std::vector<ColorMap>& maps, PaletteLook look);

// Where a map's strip stands in the record, and whether it shows the map as it is now in the
// look.
struct StripPlace {
    int row = 0;
    bool current = false;
};
// No value when the record holds no strip of that name.
[[nodiscard]] std::optional<StripPlace> FindStrip(const std::string& stampText, const ColorMap& map,
                                                  PaletteLook look);

// True when every map has a current strip.
[[nodiscard]] bool StripsCurrent(const std::string& stampText, const std::vector<ColorMap>& maps,
                                 PaletteLook look);

// The renderer on the strips' scene in the program folder, writing their rendering picture
// there: no value when the setting names no program. The look decides how its pixels are
// encoded.
[[nodiscard]] std::optional<RenderCommand> MakeStripsCommand(const std::string& povExePath,
                                                             const std::string& programFolder,
                                                             const StripFiles& files, int strips,
                                                             PaletteLook look);

// How far the renderer has come, in percent, from what it printed so far ("Rendered 120 of 3000
// pixels"); no value before its first such line.
[[nodiscard]] std::optional<int> RenderedPercent(const std::string& output);

} // namespace orvanel
