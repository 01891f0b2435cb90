// With the real renderer: the copied CHSV2RGB text gives each stock colour's own components.

#include <filesystem>
#include <sstream>

#include "mainwindow/copyforms.h"
#include "support/probescene.h"
#include "support/windowfixture.h"
#include "table/colorloader.h"
#include "table/normalize.h"
#include "table/numbertext.h"

namespace orvanel::test {
namespace {

constexpr const char* kStockColors = "/usr/share/povray-3.7/include/colors.inc";

class HsvRendererTest : public RendererTest {};

TEST_F(HsvRendererTest, TheCopiedMacroGivesEveryStockColourBack) {
    if (!std::filesystem::exists(kStockColors))
        GTEST_SKIP() << "POV-Ray's stock colours are not installed";
    ColorTable table;
    ASSERT_EQ(LoadColorTable(table, kStockColors), LoadResult::Completed);
    NormalizeComponents(table);
    std::string scene = "#version 3.7;\n#include \"colors.inc\"\n"
                        "#fopen Probe \"probe.txt\" write\n";
    std::vector<int> probed;
    for (int i = 1; i <= table.ColorCount; ++i) {
        std::vector<CopyItem> items = CopyItems(table, i, PaletteLook::Plain);
        ASSERT_EQ(items.size(), 11u) << table.ColorName[i];
        ASSERT_EQ(items.back().text.rfind("CHSV2RGB(<", 0), 0u);
        // As a scene uses it: the colour of a pigment. The renderer takes no function declared
        // again, so each has a name of its own.
        std::string f = std::to_string(i);
        f.insert(0, 1, 'F');
        scene += "#declare " + f + " = function { pigment { color " + items.back().text +
                 " } }\n#write (Probe, vstr(3, " + f + "(0, 0, 0), \" \", 0, 9), \"\\n\")\n";
        probed.push_back(i);
    }
    scene += "#fclose Probe\n";
    std::istringstream values(RunProbeScene(povExe, folder.Path(), scene));
    for (int i : probed) {
        const std::string* components[] = {&table.ColorRed[i], &table.ColorGreen[i],
                                           &table.ColorBlue[i]};
        for (const std::string* component : components) {
            double sceneValue = -1;
            ASSERT_TRUE(values >> sceneValue) << table.ColorName[i];
            // The renderer keeps a colour in single precision.
            EXPECT_NEAR(sceneValue, *ParseNumber(*component), 1e-6) << table.ColorName[i];
        }
    }
}

} // namespace
} // namespace orvanel::test
