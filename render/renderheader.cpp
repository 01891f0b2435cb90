/*
 * Builds the scene text the renderer reads before the sample scene and puts it in the program
 * folder. The lead pulls in the include files and clears names that would get in the way; the
 * table's entries follow, each guarded by #ifndef. That order lets the colour file's own
 * declarations win over the table's values.
 */
#include "renderheader.h"

#include "base/filewrite.h"
#include "base/paths.h"
#include "colour/seethrough.h"
#include "sampleinclude.h"
#include "scenecolor.h"

namespace orvanel {

namespace {

std::string IncludeLine(const std::optional<std::string>& path) {
    return path ? "#include \"" + *path + "\"\r\n" : std::string();
}

std::string UndefineLine(std::string_view name) {
    const std::string id(name);
    return "#ifdef (" + id + ") #undef " + id + " #end\r\n";
}

// One entry with filter or transmit is enough, so the search stops at the first; with none the
// result is empty and the name stays undeclared.
std::string CheckerLine(const ColorTable& table) {
    for (int i = 1; i <= table.ColorCount; ++i) {
        if (IsSeeThrough(table, i))
            return "#declare " + std::string(kCheckerName) + " = <" +
                   SceneNumberText(kCheckerLight) + ", " + SceneNumberText(kCheckerDark) + ">;\r\n";
    }
    return {};
}

} // namespace

std::string RenderHeaderLead(const std::optional<std::string>& stockColors,
                             const std::optional<std::string>& colorFile) {
    std::string text = "#version 3.7;\r\nglobal_settings { assumed_gamma 1.0 }\r\n";
    text += IncludeLine(stockColors);
    // A colour file that is a copy of the stock one is read in full, not skipped by its guard.
    text += UndefineLine("Colors_Inc_Temp");
    text += IncludeLine(colorFile);
    // A colour file can carry its own #version, which would otherwise stay in force for what
    // follows.
    text += "#version 3.7;\r\n";
    for (std::string_view name : kSampleIncludeNames)
        text += UndefineLine(name);
    return text;
}

std::string RenderHeaderEntries(const ColorTable& table, const OtherDeclarations& declarations) {
    std::string text;
    for (int i = 1; i <= table.ColorCount; ++i) {
        const std::string& name = table.ColorName[i];
        // The sample include uses the same test to choose between name and colour, so the two must
        // agree: a name it writes is one declared here or by the includes.
        if (!NamedInScene(name, declarations))
            continue;
        // When two entries share a name, the first declares it and #ifndef skips the second.
        text.append("#ifndef (")
            .append(name)
            .append(") #declare ")
            .append(name)
            .append(" = ")
            .append(SceneColorText(table, i))
            .append("; #end\r\n");
    }
    return text + CheckerLine(table);
}

std::string RenderHeaderText(const ColorTable& table, const std::optional<std::string>& stockColors,
                             const std::optional<std::string>& colorFile,
                             const OtherDeclarations& declarations) {
    return RenderHeaderLead(stockColors, colorFile) + RenderHeaderEntries(table, declarations);
}

bool WriteRenderHeader(const std::string& programFolder, const std::string& text) {
    return ReplaceGeneratedFile(InFolder(programFolder, kRenderHeaderName), text, WriteSync::Never);
}

} // namespace orvanel
