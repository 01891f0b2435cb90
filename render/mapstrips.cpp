/*
 * Draws colour maps as a stack of strips in one picture and later tells which strips still hold.
 * StripsSceneText writes the scene and MakeStripsCommand the renderer's call for it;
 * StripsStampText records each map's digest and name in the same order, so a line's number is its
 * strip's number. FindStrip and StripsCurrent then compare that record with the maps as they are
 * now. Scene, stamp and strip count must come from the same list of maps, or rows and picture size
 * no longer agree.
 */
#include "mapstrips.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "base/paths.h"
#include "base/platformchoices.h"

namespace orvanel {

StripFiles StripFilesOf(const std::string& stem) {
    return {stem + ".pov", stem + ".bmp", stem + "-rendering.bmp", stem + ".txt"};
}

std::string StripsSceneText(const std::vector<ColorMap>& maps) {
    const int height = kStripHeight * static_cast<int>(maps.size());
    const std::string w = std::to_string(kStripWidth);
    const std::string h = std::to_string(height);
    // The plain look's pixels are the colours' own values (File_Gamma 1.0), the 3.7 look's what
    // a 3.7 scene shows: either way the scene itself is a 3.7 scene with assumed_gamma 1.0.
    std::string text = "// Orvanel's colour map strips, made afresh for each render.\r\n"
                       "#version 3.7;\r\n"
                       "global_settings { assumed_gamma 1.0 }\r\n";
    // The view is w by h scene units and the picture w by h pixels, so one unit is one pixel.
    text.append("camera {\r\n  orthographic\r\n  location <")
        .append(w)
        .append(" / 2, ")
        .append(h)
        .append(" / 2, -10>\r\n  right <")
        .append(w)
        .append(", 0, 0>\r\n  up <0, ")
        .append(h)
        .append(", 0>\r\n  look_at <")
        .append(w)
        .append(" / 2, ")
        .append(h)
        .append(" / 2, 0>\r\n}\r\n")
        .append("background { rgb 0.5 }\r\n");
    for (std::size_t k = 0; k < maps.size(); ++k) {
        // y grows upwards, so the first map takes the highest band: of three maps, height 36, map
        // 0 lies from 24 to 36 and map 2 from 0 to 12.
        const std::string top = std::to_string(height - kStripHeight * static_cast<int>(k));
        const std::string bottom = std::to_string(height - kStripHeight * static_cast<int>(k + 1));
        text.append("// ")
            .append(maps[k].name)
            .append("\r\nbox {\r\n  <0, ")
            .append(bottom)
            .append(", 0>, <")
            .append(w)
            .append(", ")
            .append(top)
            .append(", 1>\r\n  texture {\r\n    pigment { gradient x ")
            .append(ColorMapText(maps[k]))
            .append(" scale <")
            .append(w)
            .append(", 1, 1> }\r\n    finish { ambient 0 diffuse 0 emission 1 }\r\n  }\r\n}\r\n");
    }
    return text;
}

std::string MapDigest(const ColorMap& map, PaletteLook look) {
    // FNV-1a over the entries' numbers: enough to tell a changed map from its strip.
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](double value) {
        unsigned char bytes[sizeof value];
        // The raw bytes are hashed, not a rounded text, so the smallest change in a value shows;
        // 0.0 and -0.0 differ too.
        std::memcpy(bytes, &value, sizeof value);
        for (unsigned char byte : bytes) {
            hash ^= byte;
            hash *= 1099511628211ull;
        }
    };
    mix(look == PaletteLook::Scene37 ? 1 : 0);
    for (const ColorMapEntry& entry : map.entries) {
        mix(entry.position);
        for (double component : entry.color)
            mix(component);
    }
    // Room for sixteen hex digits and the terminating null.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

std::string StripsStampText(const std::vector<ColorMap>& maps, PaletteLook look) {
    std::string text;
    for (const ColorMap& map : maps)
        text += MapDigest(map, look) + " " + map.name + "\n";
    return text;
}

std::optional<StripPlace> FindStrip(const std::string& stampText, const ColorMap& map,
                                    PaletteLook look) {
    std::istringstream lines(stampText);
    std::string line;
    std::optional<StripPlace> found;
    // row also counts the lines that are skipped, so it stays the strip's number in the picture.
    for (int row = 0; std::getline(lines, line); ++row) {
        // The digest holds no space, so the first one ends it and the rest of the line is the
        // name, spaces included.
        const std::size_t space = line.find(' ');
        if (space == std::string::npos || line.substr(space + 1) != map.name)
            continue;
        // With a name listed twice, the first line whose digest matches wins; if none matches, the
        // last of that name is given, as not current.
        found = StripPlace{row, line.substr(0, space) == MapDigest(map, look)};
        if (found->current)
            break;
    }
    return found;
}

bool StripsCurrent(const std::string& stampText, const std::vector<ColorMap>& maps,
                   PaletteLook look) {
    // An empty list of maps counts as current, and recorded strips that no map asks for are
    // ignored.
    for (const ColorMap& map : maps) {
        std::optional<StripPlace> place = FindStrip(stampText, map, look);
        if (!place || !place->current)
            return false;
    }
    return true;
}

std::optional<RenderCommand> MakeStripsCommand(const std::string& povExePath,
                                               const std::string& programFolder,
                                               const StripFiles& files, int strips,
                                               PaletteLook look) {
    std::optional<std::string> program = ProgramPathOf(povExePath);
    if (!program || strips <= 0)
        return std::nullopt;
    RenderCommand command{*program, {}, programFolder};
    if (platform::kRendererTakesRenderSwitch)
        command.arguments.push_back("/RENDER");
    if (platform::kRendererIsWatched)
        command.arguments.push_back("-D");
    else
        command.arguments.push_back("/EXIT");
    command.arguments.push_back(look == PaletteLook::Scene37 ? "File_Gamma=sRGB"
                                                             : "File_Gamma=1.0");
    // Flat strips: antialiasing would only soften the edges a map draws on purpose. One render
    // thread: the strips take less time to draw than more threads take to start.
    command.arguments.push_back("-A");
    command.arguments.push_back("+WT1");
    command.arguments.push_back("+W" + std::to_string(kStripWidth));
    // Must equal the height in the scene, so strips has to be the number of maps given to
    // StripsSceneText; 3 strips make 36 rows.
    command.arguments.push_back("+H" + std::to_string(kStripHeight * strips));
    command.arguments.push_back(std::string("+F") + platform::kRenderOutputType);
    command.arguments.push_back("+I" + files.scene);
    command.arguments.push_back("+O" + files.rendering);
    return command;
}

std::optional<int> RenderedPercent(const std::string& output) {
    constexpr std::string_view marker = "Rendered ";
    // The last count printed is the newest; text that breaks off before the total, such as
    // "Rendered 120 of", gives no value.
    const std::size_t at = output.rfind(marker);
    if (at == std::string::npos)
        return std::nullopt;
    const char* from = output.data() + at + marker.size();
    const char* end = output.data() + output.size();
    long long done = 0, total = 0;
    auto [afterDone, e1] = std::from_chars(from, end, done);
    constexpr std::string_view of = " of ";
    if (e1 != std::errc{} || std::string_view(afterDone, static_cast<std::size_t>(end - afterDone))
                                     .substr(0, of.size()) != of)
        return std::nullopt;
    auto [afterTotal, e2] = std::from_chars(afterDone + of.size(), end, total);
    if (e2 != std::errc{} || total <= 0)
        return std::nullopt;
    // The division rounds down: 120 of 3000 gives 4, and 2999 of 3000 gives 99.
    return static_cast<int>(done * 100 / total);
}

} // namespace orvanel
