// With the real renderer: every colour map of the stock include files, read as the program reads
// it, gives what the renderer's own evaluation gives at eleven positions.
#include <filesystem>
#include <sstream>

#include "scene/colormaps.h"
#include "support/probescene.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

constexpr const char* kIncludeFolder = "/usr/share/povray-3.7/include";

class ColorMapsRendererTest : public RendererTest {};

// The maps of one stock file, included after the stock colours as a scene includes it.
struct StockMaps {
    const char* file;
    std::size_t atLeast;
};

TEST_F(ColorMapsRendererTest, EveryStockMapIsWhatTheRendererEvaluates) {
    if (!std::filesystem::exists(std::string(kIncludeFolder) + "/woodmaps.inc"))
        GTEST_SKIP() << "POV-Ray's include files are not installed";
    const StockMaps stock[] = {{"woodmaps.inc", 38}, {"textures.inc", 11}, {"woods.inc", 38},
                               {"stones1.inc", 0},   {"stones2.inc", 0},   {"skies.inc", 0},
                               {"stars.inc", 0}};
    for (const StockMaps& s : stock) {
        const std::string scene = std::string("#version 3.7;\n#include \"colors.inc\"\n") +
                                  "#include \"" + s.file + "\"\n";
        folder.Write("scene.pov", scene);
        const ColorMapReading reading = ReadColorMapsOfFile(folder.File("scene.pov"),
                                                             {kIncludeFolder});
        EXPECT_EQ(reading.skipped, 0) << s.file;
        EXPECT_GE(reading.maps.size(), s.atLeast) << s.file;
        std::string probe = scene + "#fopen Probe \"probe.txt\" write\n";
        for (std::size_t m = 0; m < reading.maps.size(); ++m) {
            std::string f = std::to_string(m);
            f.insert(0, "ProbeMap");
            probe += "#declare " + f + " = function { pigment { function { x } color_map { " +
                     reading.maps[m].name + " } } }\n#for (I, 0, 10)\n#write (Probe, vstr(5, " +
                     f + "(I / 10, 0, 0), \" \", 0, 9), \"\\n\")\n#end\n";
        }
        probe += "#fclose Probe\n";
        std::istringstream values(RunProbeScene(povExe, folder.Path(), probe));
        for (const ColorMap& map : reading.maps) {
            for (int i = 0; i <= 10; ++i) {
                const std::array<double, 5> ours = ColorAt(map, i / 10.0);
                for (std::size_t c = 0; c < 5; ++c) {
                    double theirs = 0;
                    ASSERT_TRUE(values >> theirs) << s.file << " " << map.name;
                    EXPECT_NEAR(ours[c], theirs, 1.0 / 255)
                        << s.file << " " << map.name << " at " << i / 10.0 << " component " << c;
                }
            }
        }
    }
}

} // namespace
} // namespace orvanel::test
