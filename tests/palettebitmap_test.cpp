// The palettes' bitmaps: the file the renderer writes for a frame is the file the window loads
// for that palette, for every size of table.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "render/rendercommand.h"
#include "render/renderframes.h"
#include "render/renderini.h"
#include "table/colortable.h"
#include "table/palettebitmap.h"

namespace orvanel {
namespace {

// The value of a "Key = value" line of the render settings.
std::string SettingOf(std::string_view ini, std::string_view key) {
    const std::string start = std::string(key) + " = ";
    const std::size_t at = ini.find(start);
    if (at == std::string_view::npos)
        return {};
    const std::size_t value = at + start.size();
    return std::string(ini.substr(value, ini.find("\r\n", value) - value));
}

// How the renderer names a frame's output file: bare for a single frame; in an animation, the
// frame number padded with zeros to as many digits as the final frame has.
std::string RendererFileName(const std::string& stem, int frame, int initialFrame, int finalFrame) {
    if (finalFrame <= initialFrame)
        return stem + ".bmp";
    std::string number = std::to_string(frame);
    number.insert(0, std::to_string(finalFrame).size() - number.size(), '0');
    return stem + number + ".bmp";
}

TEST(PaletteBitmap, TheRenderersFileForEachFrameIsTheOneLoadedForThatPalette) {
    for (int count = 0; count <= kCapacity; ++count) {
        const int palettes = ComputePaletteCount(count);
        const PaletteFrames frames = PaletteFramesFor(palettes);
        const std::string ini = RenderIniText(frames.finalFrame);
        const std::string stem = SettingOf(ini, "Output_File_Name");
        const int initial = std::stoi(SettingOf(ini, "Initial_Frame"));
        const int final = std::stoi(SettingOf(ini, "Final_Frame"));
        ASSERT_GE(frames.rendered, palettes) << count;
        ASSERT_GE(frames.rendered, 1) << count;
        for (int frame = 1; frame <= frames.rendered; ++frame)
            ASSERT_EQ(RendererFileName(stem, frame, initial, final),
                      PaletteBitmapName(frame, palettes))
                << count << " colours, frame " << frame;
    }
}

TEST(PaletteBitmap, TheCommandWritesUnderTheSettingsStem) {
    const RenderCommand share = ForFrameShare({"povray", {}, "/p"}, {1, 2}, 1);
    EXPECT_EQ(share.arguments.back(), std::string("+O") + kRenderFolderName + "/" +
                                          SettingOf(RenderIniText(2), "Output_File_Name"));
}

TEST(PaletteBitmap, NamesAndFrames) {
    EXPECT_EQ(PaletteBitmapName(1, 0), "Colors01.bmp");
    EXPECT_EQ(PaletteBitmapName(1, 1), "Colors01.bmp");
    EXPECT_EQ(PaletteBitmapName(3, 9), "Colors03.bmp");
    EXPECT_EQ(PaletteBitmapName(1, 10), "Colors001.bmp");
    EXPECT_EQ(PaletteBitmapName(3, 12), "Colors003.bmp");
    EXPECT_EQ(PaletteBitmapName(12, 12), "Colors012.bmp");
    EXPECT_EQ(PaletteFramesFor(0), (PaletteFrames{2, 1}));
    EXPECT_EQ(PaletteFramesFor(1), (PaletteFrames{2, 1}));
    EXPECT_EQ(PaletteFramesFor(2), (PaletteFrames{2, 2}));
    EXPECT_EQ(PaletteFramesFor(12), (PaletteFrames{12, 12}));
}

} // namespace
} // namespace orvanel
