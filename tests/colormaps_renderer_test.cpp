// With the real renderer: every colour map of the stock include files, read as the program reads
// it, gives what the renderer's own evaluation gives at eleven positions, and its strip in the
// colour maps window is the renderer's drawing of the map.
#include <QProcess>
#include <QTest>

#include <filesystem>
#include <sstream>

#include "base/ui/localtext.h"
#include "colour/palettelook.h"
#include "render/mapstrips.h"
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
        const ColorMapReading reading =
            ReadColorMapsOfFile(folder.File("scene.pov"), {kIncludeFolder});
        EXPECT_EQ(reading.skipped, 0) << s.file;
        EXPECT_GE(reading.maps.size(), s.atLeast) << s.file;
        std::string probe = scene + "#fopen Probe \"probe.txt\" write\n";
        for (std::size_t m = 0; m < reading.maps.size(); ++m) {
            std::string f = std::to_string(m);
            f.insert(0, "ProbeMap");
            probe += "#declare " + f + " = function { pigment { function { x } color_map { " +
                     reading.maps[m].name + " } } }\n#for (I, 0, 10)\n#write (Probe, vstr(5, " + f +
                     "(I / 10, 0, 0), \" \", 0, 9), \"\\n\")\n#end\n";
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

namespace orvanel::test {
namespace {

// The stock maps through the colour maps window, whose colour file includes them.
class MapStripsRendererTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        if (IsSkipped())
            return;
        if (!std::filesystem::exists(std::string(kIncludeFolder) + "/woodmaps.inc"))
            GTEST_SKIP() << "POV-Ray's include files are not installed";
        // Not named colors.inc, which would include itself.
        colorInc = folder.Write("mine.inc", kIncludes);
        folder.Write("Orvanel.ini", SettingsText(colorInc, povExe));
    }

    // Waits for the strips' render to give its verdict.
    static bool AwaitStrips(FrmColorMaps& maps) {
        return QTest::qWaitFor(
            [&] { return Strips(maps) && Strips(maps)->Verdict() != RenderVerdict::Running; },
            120000);
    }

    // The same strips as the renderer draws them from the maps' names in the stock files.
    QImage RenderByName(const std::vector<ColorMap>& maps, PaletteLook look) {
        std::vector<ColorMap> named = maps;
        for (ColorMap& map : named) {
            map.entries.clear();
            map.entries.push_back({});
        }
        std::string scene = StripsSceneText(named);
        for (const ColorMap& map : maps) {
            // The one entry each stands in for the map itself, by its name.
            const std::string one = "color_map {\r\n    [0 rgb <0, 0, 0>]\r\n}";
            scene.replace(scene.find(one), one.size(), "color_map { " + map.name + " }");
        }
        folder.Write("byname.pov", std::string(kIncludes) + scene);
        QProcess renderer;
        renderer.setWorkingDirectory(FromLocal(folder.Path()));
        renderer.setProcessChannelMode(QProcess::MergedChannels);
        renderer.start(FromLocal(povExe),
                       {"-D", "-A",
                        look == PaletteLook::Scene37 ? "File_Gamma=sRGB" : "File_Gamma=1.0",
                        "+W" + QString::number(kStripWidth),
                        "+H" + QString::number(kStripHeight * static_cast<int>(maps.size())), "+FB",
                        "+Obyname.bmp", "+Ibyname.pov", "+L" + QString(kIncludeFolder)});
        EXPECT_TRUE(renderer.waitForFinished(120000));
        EXPECT_EQ(renderer.exitCode(), 0) << renderer.readAll().right(1500).toStdString();
        return QImage(FromLocal(folder.File("byname.bmp")));
    }

    static constexpr const char* kIncludes =
        "#include \"colors.inc\"\n#include \"woodmaps.inc\"\n#include \"textures.inc\"\n";
};

TEST_F(MapStripsRendererTest, EachStripIsTheRenderersDrawingOfItsMapInEitherLook) {
    for (PaletteLook look : {PaletteLook::Plain, PaletteLook::Scene37}) {
        folder.Write("Orvanel.ini",
                     SettingsText(colorInc, povExe) +
                         (look == PaletteLook::Scene37 ? "PaletteLook=3.7\r\n" : ""));
        Start();
        OpenColorMaps(*window);
        FrmColorMaps& maps = *ColorMapsWindow(*window);
        ASSERT_TRUE(AwaitStrips(maps)) << maps.lblStatus->text().toStdString();
        ASSERT_EQ(Strips(maps)->Verdict(), RenderVerdict::Finished) << Strips(maps)->StatusText();
        EXPECT_EQ(maps.lblStatus->text(), "Rendering finished.");
        const ColorMapReading reading = ReadColorMapsOfFile(colorInc, {kIncludeFolder});
        ASSERT_GE(reading.maps.size(), 49u);
        const QImage strips(FromLocal(folder.File(StripFilesOf(kMapStripsStem).bitmap)));
        const QImage byName = RenderByName(reading.maps, look);
        ASSERT_EQ(strips.size(), byName.size());
        for (int row = 0; row < maps.lstMaps->count(); ++row) {
            // Every strip is in and current.
            EXPECT_EQ(maps.lstMaps->item(row)->text(), FromLocal(reading.maps[row].name));
            EXPECT_FALSE(maps.lstMaps->item(row)->icon().isNull());
        }
        for (std::size_t m = 0; m < reading.maps.size(); ++m) {
            const ColorMap& map = reading.maps[m];
            const int y = static_cast<int>(m) * kStripHeight + kStripHeight / 2;
            for (int i = 0; i <= 10; ++i) {
                const int x = std::min(kStripWidth - 1, i * kStripWidth / 10);
                const QColor pixel = strips.pixelColor(x, y);
                const QColor reference = byName.pixelColor(x, y);
                const std::string where = map.name + " at " + std::to_string(i / 10.0);
                EXPECT_LE(std::abs(pixel.red() - reference.red()), 1) << where;
                EXPECT_LE(std::abs(pixel.green() - reference.green()), 1) << where;
                EXPECT_LE(std::abs(pixel.blue() - reference.blue()), 1) << where;
                // Where nothing shows through, the pixel is the map's own colour there.
                const std::array<double, 5> ours = ColorAt(map, (x + 0.5) / kStripWidth);
                if (ours[3] != 0 || ours[4] != 0)
                    continue;
                EXPECT_LE(std::abs(pixel.red() - ShownValueChannel(ours[0], look)), 1) << where;
                EXPECT_LE(std::abs(pixel.green() - ShownValueChannel(ours[1], look)), 1) << where;
                EXPECT_LE(std::abs(pixel.blue() - ShownValueChannel(ours[2], look)), 1) << where;
            }
        }
        window.reset();
    }
}

TEST_F(MapStripsRendererTest, ANewMapsStripFollowsEachChange) {
    Start();
    OpenColorMaps(*window);
    FrmColorMaps& maps = *ColorMapsWindow(*window);
    QTest::mouseClick(maps.cmdNewMap, Qt::LeftButton);
    NewMapDialog& dialog = *NewMap(maps);
    auto add = [&](const char* name, const char* position) {
        dialog.cboColor->setCurrentText(name);
        dialog.txtPosition->setText(position);
        QTest::mouseClick(dialog.cmdAddEntry, Qt::LeftButton);
    };
    // The strip's red, green and blue at a column, once the renderer is done.
    auto stripAt = [&](int x) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return dialog.lblStatus->text() == "Rendering finished."; }, 120000))
            << dialog.lblStatus->text().toStdString();
        const QColor c = dialog.picStrip->pixmap().toImage().pixelColor(x, kStripHeight / 2);
        // Half a column from either end, a gradient is a hair away from the end's colour.
        return std::array<int, 3>{(c.red() + 2) / 5 * 5, (c.green() + 2) / 5 * 5,
                                  (c.blue() + 2) / 5 * 5};
    };
    add("Red", "0");
    add("Blue", "1");
    EXPECT_EQ(stripAt(0), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(stripAt(kStripWidth - 1), (std::array<int, 3>{0, 0, 255}));
    dialog.tvwEntries->setCurrentItem(dialog.tvwEntries->topLevelItem(0));
    QTest::mouseClick(dialog.cmdDown, Qt::LeftButton);
    // The strip goes back to rendering, then shows the colours swapped.
    EXPECT_NE(dialog.lblStatus->text(), "Rendering finished.");
    EXPECT_EQ(stripAt(0), (std::array<int, 3>{0, 0, 255}));
}

} // namespace
} // namespace orvanel::test
