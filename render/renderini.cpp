#include "renderini.h"

#include <algorithm>

#include "base/filewrite.h"
#include "base/paths.h"
#include "base/platformchoices.h"
#include "table/normalize.h"

namespace orvanel {

int FrameCount(int colorCount) { return std::max(2, ComputePaletteCount(colorCount)); }

std::string RenderIniText(int frameCount) {
    const std::string frames = std::to_string(frameCount);
    std::string text = "Input_File_Name = Orvanel.pov\r\n"
                       "Output_File_Name = Colors0\r\n"
                       "\r\n"
                       "Width = 245\r\n"
                       "Height = 245\r\n"
                       "\r\n"
                       "Initial_Frame = 1\r\n";
    text += "Final_Frame = " + frames + "\r\n";
    text += "Initial_Clock = 1\r\n";
    text += "Final_Clock = " + frames + "\r\n";
    text += "\r\n"
            "Antialias = On\r\n"
            "Antialias_Threshold = 0.2\r\n"
            "Antialias_Depth = 3\r\n"
            "\r\n";
    text += std::string("Output_File_Type = ") + platform::kRenderOutputType + "\r\n";
    return text;
}

bool WriteRenderIni(const std::string& programFolder, int frameCount) {
    return ReplaceFile(InFolder(programFolder, kRenderIniName), RenderIniText(frameCount));
}

} // namespace orvanel
