#include "sampleinclude.h"

#include "settings/filewrite.h"
#include "settings/paths.h"

namespace orvanel {

std::string SampleIncludeText(const ColorTable& table) {
    std::string text = "#declare nColors = " + std::to_string(table.ColorCount) + ";\r\n";
    text += "#declare Color = array[nColors]\r\n{\r\n";
    for (int i = 1; i <= table.ColorCount; ++i)
        text += "  pigment {" + table.ColorName[i] + "},\r\n";
    text += "}\r\n";
    return text;
}

bool WriteSampleInclude(const ColorTable& table, const std::string& programFolder) {
    return ReplaceFile(InFolder(programFolder, kSampleIncludeName), SampleIncludeText(table));
}

} // namespace orvanel
