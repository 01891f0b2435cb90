/*
 * Composes a colour map from table entries and appends its declaration to the colour file.
 * ComposedMap resolves the entry numbers to colours, MapDeclarationText writes the map out, and
 * CommitMap checks the name, appends the text and reports the outcome. The colour table is only
 * read: a map gets no entry in it, but its name must not clash with one there.
 */
#include "mapcommit.h"

#include "commit.h"
#include "newcolor.h"
#include "scene/otherdeclarations.h"
#include "table/numbertext.h"

namespace orvanel {

std::optional<ColorMap> ComposedMap(const ColorTable& table, const std::string& name,
                                    const std::vector<ComposedMapEntry>& entries) {
    ColorMap map;
    map.name = name;
    for (const ComposedMapEntry& composed : entries) {
        // Entry numbers start at 1, so the default 0 of an entry that was never set is refused
        // too. One bad entry gives up the whole map rather than leaving a gap in it.
        if (composed.entry < 1 || composed.entry > table.ColorCount)
            return std::nullopt;
        ColorMapEntry entry;
        entry.position = composed.position;
        const std::string* components[] = {&table.ColorRed[composed.entry],
                                           &table.ColorGreen[composed.entry],
                                           &table.ColorBlue[composed.entry]};
        for (std::size_t c = 0; c < 3; ++c) {
            std::optional<double> number = ParseNumber(*components[c]);
            if (!number)
                return std::nullopt;
            // Held as the renderer holds a map's colours, as a reading of the map gives them.
            entry.color[c] = static_cast<float>(*number);
        }
        // The components fill places 0 to 2 from the table's texts; filter and transmit follow in
        // places 3 and 4.
        entry.color[3] = static_cast<float>(table.ColorFilter[composed.entry]);
        entry.color[4] = static_cast<float>(table.ColorTransmit[composed.entry]);
        entry.colorName = table.ColorName[composed.entry];
        map.entries.push_back(std::move(entry));
    }
    return map;
}

std::string MapDeclarationText(const ColorMap& map) {
    return "#declare " + map.name + " = " + ColorMapText(map) + "\r\n";
}

bool CommitMap(const ColorTable& table, const std::string& colorIncPath, Platform& platform,
               const ColorMap& map, const AppendCalls& append,
               const std::vector<std::string>& library) {
    // Maps and colours share one set of names in the file, so a map's name passes the same check
    // as a new colour's.
    const NameProblem problem =
        CheckNewName(table, map.name, DeclarationsForNewNames(colorIncPath, {map.name}, library));
    if (!NameIsAccepted(platform, problem, map.name))
        return false;
    if (map.entries.empty()) {
        platform.ShowMessage({"A Color Map Needs at Least One Entry."});
        return false;
    }
    // Written is the only result that leaves the switch for the success message; the others tell
    // the user and return false.
    switch (AppendToFile(colorIncPath, MapDeclarationText(map), append)) {
    case AppendResult::FolderNotFound:
        platform.ShowMessage({"File Not Found."});
        return false;
    case AppendResult::Failed:
        platform.ShowMessage({CannotWriteMessage(colorIncPath)});
        return false;
    case AppendResult::Damaged:
        platform.ShowMessage({CannotWriteMessage(colorIncPath) + "\rThe file may be damaged."});
        return false;
    case AppendResult::Written:
        break;
    }
    platform.ShowMessage({"New Color Map: " + map.name + "\rWritten to " + colorIncPath});
    return true;
}

} // namespace orvanel
