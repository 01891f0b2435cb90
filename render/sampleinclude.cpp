#include "sampleinclude.h"

#include "base/filewrite.h"
#include "base/paths.h"
#include "scenecolor.h"

namespace orvanel {

namespace {

// A name the scene language would not read as one identifier could run as scene code, and one
// the include declares itself would lose its colour, so such an entry goes in by its colour.
std::string PigmentOf(const ColorTable& table, int i, const OtherDeclarations& declarations) {
    const std::string& name = table.ColorName[i];
    return NamedInScene(name, declarations) ? name : SceneColorText(table, i);
}

} // namespace

std::string SampleIncludeText(const ColorTable& table, const OtherDeclarations& declarations) {
    const std::string count(kSampleCountName);
    std::string text = "#declare " + count + " = " + std::to_string(table.ColorCount) + ";\r\n";
    text += "#declare " + std::string(kSampleArrayName) + " = array[" + count + "]\r\n{\r\n";
    for (int i = 1; i <= table.ColorCount; ++i)
        text += "  pigment {" + PigmentOf(table, i, declarations) + "},\r\n";
    text += "}\r\n";
    return text;
}

bool WriteSampleInclude(const ColorTable& table, const std::string& programFolder,
                        const OtherDeclarations& declarations) {
    return ReplaceGeneratedFile(InFolder(programFolder, kSampleIncludeName),
                                SampleIncludeText(table, declarations), WriteSync::Never);
}

} // namespace orvanel
