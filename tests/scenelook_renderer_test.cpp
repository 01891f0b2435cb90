// With the real renderer: the palettes in the 3.7 look, cell by cell, against a 3.7 scene of each
// entry's rgb text; the copied srgb text against the swatch; the tooltips' numbers against both.
#include <QImage>
#include <QProcess>
#include <QTest>

#include <filesystem>
#include <sstream>

#include "base/ui/localtext.h"
#include "mainwindow/copyforms.h"
#include "support/windowfixture.h"
#include "table/conversions.h"

namespace orvanel::test {
namespace {

constexpr const char* kStockColors = "/usr/share/povray-3.7/include/colors.inc";
// The handler in UpdateAndWait compares the whole message text with this, so other messages pass
// through without waiting.
constexpr const char* kWait = "Wait for render to finish and click OK.";
// Positions in the list that CopyItems returns. RenderCopiedTexts picks by position alone, so a
// change in that list's order must be followed here.
constexpr std::size_t kRgbItem = 6;
constexpr std::size_t kSrgbItem = 7;

// Three numbers after the colon of "in a POV-Ray 3.7 scene: R, G, B".
std::vector<int> LineNumbers(const std::string& line) {
    // Reading starts after the colon because the words before it hold digits of their own, the
    // 3.7.
    std::istringstream in(line.substr(line.find(':') + 1));
    // Starts as three zeros, so a line with fewer numbers still gives three values and the caller
    // can index 0 to 2.
    std::vector<int> numbers(3);
    char comma = 0;
    in >> numbers[0] >> comma >> numbers[1] >> comma >> numbers[2];
    return numbers;
}

class SceneLookTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so it has to be asked for
        // here before going on.
        if (IsSkipped())
            return;
        if (!std::filesystem::exists(kStockColors))
            GTEST_SKIP() << "POV-Ray's stock colours are not installed";
        // The test works on copies in its temporary folder, and the installed colours stay
        // untouched. Files and settings are in place before Start().
        std::filesystem::copy_file(ORVANEL_SCENE_FILE, folder.File("Orvanel.pov"));
        std::filesystem::copy_file(kStockColors, folder.File("colors.inc"));
        colorInc = folder.File("colors.inc");
        folder.Write("Orvanel.ini", SettingsText(colorInc, povExe) + "PaletteLook=3.7\r\n");
        Start();
    }

    void UpdateAndWait() {
        // Set before the click that brings up the message. It polls 6000 times at 10 ms, about a
        // minute, and qWait keeps events running meanwhile. The loop also ends once waitStatus is
        // null.
        platform.onMessage = [&](const MessageRequest& message) {
            for (int i = 0; i < 6000 && message.text == kWait && platform.waitStatus; ++i) {
                // The short prefix would match "Rendering failed" as well as "Rendering
                // finished.", so either ends the wait; the assertion after the click accepts only
                // the second.
                if (platform.waitStatus->StatusText().find("Rendering f") != std::string::npos)
                    return;
                QTest::qWait(10);
            }
        };
        QTest::mouseClick(Ui(*window).cmdUpdateSamples, Qt::LeftButton);
        ASSERT_NE(platform.closingStatus.find("Rendering finished."), std::string::npos)
            << platform.closingStatus;
    }

    // A plain 3.7 scene as a user writes one, a pixel per entry: its rgb text in the top row,
    // its srgb text in the bottom row, each as the colour menu copies it.
    QImage RenderCopiedTexts() {
        const ColorTable& table = *State(*window).table;
        const int n = table.ColorCount;
        // The view is n units wide and 2 high for an image of n by 2 pixels, so one unit is one
        // pixel. The finish only emits, so each pigment shows unshaded without a light source.
        std::string scene = "#version 3.7;\nglobal_settings { assumed_gamma 1.0 }\n"
                            "camera { orthographic location <" +
                            std::to_string(n) + " / 2, 1, -1> right <" + std::to_string(n) +
                            ", 0, 0> up <0, 2, 0> look_at <" + std::to_string(n) +
                            " / 2, 1, 0> }\n"
                            "#declare Flat = finish { ambient 0 diffuse 0 emission 1 }\n";
        for (int i = 1; i <= n; ++i) {
            // Table entries count from 1 and pixels from 0: entry 1 spans x from 0 to 1 and lands
            // in pixel column 0.
            std::vector<CopyItem> items = CopyItems(table, i, PaletteLook::Scene37);
            const std::string x = std::to_string(i - 1) + ", ";
            const std::string x1 = std::to_string(i) + ", ";
            scene += "box { <" + x + "1, 0>, <" + x1 + "2, 1> texture { pigment { " +
                     items[kRgbItem].text + " } finish { Flat } } }\n";
            scene += "box { <" + x + "0, 0>, <" + x1 + "1, 1> texture { pigment { " +
                     items[kSrgbItem].text + " } finish { Flat } } }\n";
        }
        folder.Write("texts.pov", scene);
        QProcess renderer;
        renderer.setWorkingDirectory(FromLocal(folder.Path()));
        // Antialiasing is off so that no pixel mixes neighbouring entries. The relative file names
        // resolve in the working directory set above.
        renderer.start(FromLocal(povExe), {"-D", "-A", "+W" + QString::number(n), "+H2", "+FB",
                                           "+Otexts.bmp", "+Itexts.pov"});
        EXPECT_TRUE(renderer.waitForFinished(120000));
        EXPECT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
        // An image that cannot be loaded comes back null, which the caller's size check catches.
        return QImage(FromLocal(folder.File("texts.bmp")));
    }
};

TEST_F(SceneLookTest, EachCellIsWhatA37SceneMakesOfTheCopiedTextsAndTheTooltipsSaySo) {
    UpdateAndWait();
    const ColorTable& table = *State(*window).table;
    ASSERT_GT(table.ColorCount, 100);
    // The cell arithmetic below runs through the whole table without moving to another palette, so
    // everything must fit in the first.
    ASSERT_EQ(State(*window).PaletteCount, 1);
    const QImage& cells = Ui(*window).imgSamples[1]->Picture();
    ASSERT_EQ(cells.size(), QSize(245, 245));
    // Rendered in the look shown: the palettes are not stale.
    EXPECT_FALSE(Ui(*window).lblTableHint->text().contains("earlier colour table"))
        << Ui(*window).lblTableHint->text().toStdString();
    const QImage texts = RenderCopiedTexts();
    ASSERT_EQ(texts.size(), QSize(table.ColorCount, 2));
    for (int i = 1; i <= table.ColorCount; ++i) {
        const int n = i - 1;
        // Cells are 20 pixels apart, 12 to a row, and are read near the middle, away from their
        // edges. Entry 14 has n = 13, so column 1, row 1, pixel (30, 30).
        const QColor cell = cells.pixelColor(20 * (n % 12) + 10, 20 * (n / 12) + 10);
        const QColor rgb = texts.pixelColor(n, 0);
        const QColor srgb = texts.pixelColor(n, 1);
        const std::vector<int> tooltip = LineNumbers(Scene37Line(table, i));
        const std::string* components[] = {&table.ColorRed[i], &table.ColorGreen[i],
                                           &table.ColorBlue[i]};
        const int cellChannels[] = {cell.red(), cell.green(), cell.blue()};
        const int rgbChannels[] = {rgb.red(), rgb.green(), rgb.blue()};
        const int srgbChannels[] = {srgb.red(), srgb.green(), srgb.blue()};
        for (int c = 0; c < 3; ++c) {
            const std::string where = table.ColorName[i] + " component " + std::to_string(c);
            // One step of tolerance allows for values rounded separately on each side.
            EXPECT_LE(std::abs(cellChannels[c] - rgbChannels[c]), 1) << where;
            EXPECT_LE(std::abs(tooltip[c] - rgbChannels[c]), 1) << where;
            // The plain swatch, which the srgb text reproduces.
            long long swatch = std::clamp<long long>(*PercentToIndex(*components[c]), 0, 255);
            EXPECT_LE(std::abs(srgbChannels[c] - swatch), 1) << where;
        }
    }
}

} // namespace
} // namespace orvanel::test
