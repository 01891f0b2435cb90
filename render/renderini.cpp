/*
 * Composes the settings that make the renderer draw the sample scene as an animation, one bitmap
 * per frame, and replaces the settings file in the program folder.
 */
#include "renderini.h"

#include "base/filewrite.h"
#include "base/paths.h"
#include "base/platformchoices.h"
#include "settings/seeding.h"
#include "table/palettebitmap.h"

namespace orvanel {

std::string RenderIniText(int finalFrame) {
    const std::string frames = std::to_string(finalFrame);
    std::string text = std::string("Input_File_Name = ") + kSampleSceneName + "\r\n";
    text += std::string("Output_File_Name = ") + kPaletteBitmapStem + "\r\n";
    text += "\r\n"
            "Width = 245\r\n"
            "Height = 245\r\n"
            "\r\n"
            "Initial_Frame = 1\r\n";
    text += "Final_Frame = " + frames + "\r\n";
    // The clock spans the same range as the frames, so it equals the frame number: with finalFrame
    // 5, frame 3 runs at clock 3. The two final values must stay the same.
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

bool WriteRenderIni(const std::string& programFolder, int finalFrame) {
    return ReplaceGeneratedFile(InFolder(programFolder, kRenderIniName), RenderIniText(finalFrame),
                                WriteSync::Never);
}

} // namespace orvanel
