// With the real renderer, the stock glass and colour files read in every form, in both looks:
// each cell, the painted swatch and the painted blend against POV-Ray's render of the copied
// colour in front of the same checker; opaque cells byte for byte as without the checker; every
// copied text, parsed by POV-Ray, against the file's own five components.
#include <QImage>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "base/ui/localtext.h"
#include "colour/seethrough.h"
#include "colour/srgb.h"
#include "mainwindow/copyforms.h"
#include "mainwindow/copytext.h"
#include "render/renderheader.h"
#include "support/windowfixture.h"
#include "table/conversions.h"
#include "table/findcolor.h"
#include "table/numbertext.h"

namespace orvanel::test {
namespace {

constexpr const char* kStockFolder = "/usr/share/povray-3.7/include";
constexpr const char* kWait = "Wait for render to finish and click OK.";
constexpr const char* kFinished = "Rendering finished.";
constexpr std::size_t kRgbItem = 6;

struct SeeThroughCase {
    const char* label;
    const char* colorFile;
    PaletteLook look;
    // The entries with filter or transmit the file gives, Clear's among them.
    int seeThrough;
};

std::string LookArgument(PaletteLook look) {
    return look == PaletteLook::Scene37 ? "File_Gamma=sRGB" : "File_Gamma=1.0";
}

std::string Fixed(double value) {
    std::ostringstream out;
    out.precision(6);
    out << std::fixed << value;
    return out.str();
}

int Distance(QColor pixel, SwatchRgb want) {
    return std::max({std::abs(pixel.red() - want.red), std::abs(pixel.green() - want.green),
                     std::abs(pixel.blue() - want.blue)});
}

// True when a cell around the entry's on its palette, corners included, has filter or transmit.
bool NextToSeeThrough(const ColorTable& table, int i) {
    const int n = (i - 1) % 144, first = i - 1 - n;
    for (int row = n / 12 - 1; row <= n / 12 + 1; ++row) {
        for (int column = n % 12 - 1; column <= n % 12 + 1; ++column) {
            const int other = first + 12 * row + column + 1;
            if (row >= 0 && row < 12 && column >= 0 && column < 12 && other != i &&
                other <= table.ColorCount && IsSeeThrough(table, other))
                return true;
        }
    }
    return false;
}

int Distance(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

class SeeThroughTest : public RendererTest, public ::testing::WithParamInterface<SeeThroughCase> {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        if (IsSkipped())
            return;
        for (const char* name : {"colors.inc", "glass.inc", "glass_old.inc", "consts.inc"}) {
            const std::string stock = std::string(kStockFolder) + "/" + name;
            if (!std::filesystem::exists(stock))
                GTEST_SKIP() << "POV-Ray's stock include files are not installed";
            std::filesystem::copy_file(stock, folder.File(name));
        }
        std::filesystem::copy_file(ORVANEL_SCENE_FILE, folder.File("Orvanel.pov"));
        colorInc = folder.File(GetParam().colorFile);
        folder.Write("Orvanel.ini",
                     SettingsText(colorInc, povExe) + "AllColorForms=1\r\n" +
                         (GetParam().look == PaletteLook::Scene37 ? "PaletteLook=3.7\r\n" : ""));
        Start();
    }

    const ColorTable& Table() { return *State(*window).table; }

    void UpdateAndWait() {
        platform.onMessage = [&](const MessageRequest& message) {
            for (int i = 0; i < 6000 && message.text == kWait && platform.waitStatus; ++i) {
                if (platform.waitStatus->StatusText().find(kFinished) != std::string::npos)
                    return;
                QTest::qWait(10);
            }
        };
        QTest::mouseClick(Ui(*window).cmdUpdateSamples, Qt::LeftButton);
        ASSERT_NE(platform.closingStatus.find(kFinished), std::string::npos)
            << platform.closingStatus;
    }

    void Render(const QStringList& arguments) {
        QProcess renderer;
        renderer.setWorkingDirectory(FromLocal(folder.Path()));
        renderer.start(FromLocal(povExe),
                       QStringList{"-D", "+L" + QString(kStockFolder)} + arguments);
        ASSERT_TRUE(renderer.waitForFinished(120000));
        ASSERT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
    }

    // Two pixels per entry, as a user's scene renders its rgb copy, the colour menu's, on one
    // surface shining by emission alone, in front of the checker's light and then its dark grey.
    QImage RenderCopiedColours() {
        const ColorTable& table = Table();
        const std::string width = std::to_string(2 * table.ColorCount);
        std::string scene = "#version 3.7;\nglobal_settings { assumed_gamma 1.0 }\n"
                            "camera { orthographic location <" +
                            width + " / 2, 0.5, -1> right <" + width +
                            ", 0, 0> up <0, 1, 0> look_at <" + width +
                            " / 2, 0.5, 0> }\n"
                            "#declare Flat = finish { ambient 0 diffuse 0 emission 1 }\n";
        for (int i = 1; i <= table.ColorCount; ++i) {
            const std::string text = CopyItems(table, i, GetParam().look)[kRgbItem].text;
            const std::string x0 = std::to_string(2 * (i - 1)), x1 = std::to_string(2 * i - 1),
                              x2 = std::to_string(2 * i);
            scene += "polygon { 5, <" + x0 + ", 0, 0>, <" + x2 + ", 0, 0>, <" + x2 + ", 1, 0>, <" +
                     x0 + ", 1, 0>, <" + x0 + ", 0, 0> texture { pigment { " + text +
                     " } finish { Flat } } }\n";
            scene += "box { <" + x0 + ", 0, 1>, <" + x1 + ", 1, 2> texture { pigment { rgb " +
                     Fixed(kCheckerLight) + " } finish { Flat } } }\n";
            scene += "box { <" + x1 + ", 0, 1>, <" + x2 + ", 1, 2> texture { pigment { rgb " +
                     Fixed(kCheckerDark) + " } finish { Flat } } }\n";
        }
        folder.Write("copied.pov", scene);
        Render({"-A", "+W" + FromLocal(width), "+H1", "+FB", "+Ocopied.bmp", "+Icopied.pov",
                FromLocal(LookArgument(GetParam().look))});
        return QImage(FromLocal(folder.File("copied.bmp")));
    }

    // The palettes as the same table renders them without the header's checker: every cell
    // drawn opaque, as before there was one.
    std::vector<QImage> RenderWithoutChecker() {
        std::string header = folder.Read(kRenderHeaderName);
        const std::size_t checker = header.find(kCheckerName.data());
        EXPECT_NE(checker, std::string::npos);
        header.erase(header.rfind('\n', checker) + 1);
        folder.Write("OpaqueHeader.inc", header);
        std::filesystem::create_directory(folder.File("opaque"));
        Render({"Render.ini", "+HIOpaqueHeader.inc", FromLocal(LookArgument(GetParam().look)),
                "+Oopaque/Colors0", "+FB"});
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.File("opaque")))
            names.push_back(entry.path().string());
        std::sort(names.begin(), names.end());
        std::vector<QImage> images;
        for (const std::string& name : names)
            images.emplace_back(FromLocal(name));
        return images;
    }

    // The swatch of the main window as it is painted for the entry's name.
    QImage PaintedSwatch(const std::string& name) {
        QList<QListWidgetItem*> items =
            Ui(*window).lstSortName->findItems(FromLocal(name), Qt::MatchExactly);
        EXPECT_FALSE(items.isEmpty()) << name;
        if (items.isEmpty())
            return {};
        Ui(*window).lstSortName->setCurrentItem(items.front());
        return Ui(*window).picColor->grab().toImage();
    }
};

TEST_P(SeeThroughTest, EachCellAndSwatchIsWhatAScenePaintsOfTheCopiedColourOverTheChecker) {
    UpdateAndWait();
    const ColorTable& table = Table();
    const PaletteLook look = GetParam().look;
    const QImage copied = RenderCopiedColours();
    ASSERT_EQ(copied.size(), QSize(2 * table.ColorCount, 1));
    // The render may draw a frame more than there are palettes.
    const std::vector<QImage> opaque = RenderWithoutChecker();
    ASSERT_GE(opaque.size(), static_cast<std::size_t>(*State(*window).PaletteCount));
    int seeThrough = 0;
    for (int i = 1; i <= table.ColorCount; ++i) {
        const int n = (i - 1) % 144, palette = (i - 1) / 144 + 1;
        const QImage& cells = Ui(*window).imgSamples[palette]->Picture();
        ASSERT_EQ(cells.size(), QSize(245, 245));
        const int x = 20 * (n % 12), y = 20 * (n / 12);
        const QColor light = copied.pixelColor(2 * (i - 1), 0);
        const QColor dark = copied.pixelColor(2 * (i - 1) + 1, 0);
        const std::string where = table.ColorName[i] + " at " + std::to_string(i);
        // The top-left and bottom-right squares are light.
        EXPECT_LE(Distance(cells.pixelColor(x + 5, y + 5), light), 1) << where;
        EXPECT_LE(Distance(cells.pixelColor(x + 15, y + 15), light), 1) << where;
        EXPECT_LE(Distance(cells.pixelColor(x + 15, y + 5), dark), 1) << where;
        EXPECT_LE(Distance(cells.pixelColor(x + 5, y + 15), dark), 1) << where;
        const CheckerSwatch blend = ShownOverChecker(table, i, look);
        EXPECT_LE(Distance(light, blend.overLight), 1) << where;
        EXPECT_LE(Distance(dark, blend.overDark), 1) << where;
        if (!IsSeeThrough(table, i)) {
            // Byte for byte as the cell was drawn before there was a checker; where a cell
            // around it shows the checker, the renderer's antialiasing mixes that cell into the
            // pixels along the edge, as it mixed in what the cell showed before.
            const int edge = NextToSeeThrough(table, i) ? 1 : 0;
            for (int dy = edge; dy < 20 - edge; ++dy) {
                for (int dx = edge; dx < 20 - edge; ++dx)
                    ASSERT_EQ(cells.pixel(x + dx, y + dy),
                              opaque[palette - 1].pixel(x + dx, y + dy))
                        << where << " pixel " << dx << ", " << dy;
            }
            continue;
        }
        ++seeThrough;
        EXPECT_NE(light, dark) << where;
        if (look == PaletteLook::Scene37) {
            // The tooltip's pixels over the two squares.
            const std::string line = Scene37Line(table, i);
            std::string digits = line.substr(line.find(':') + 1);
            std::replace_if(
                digits.begin(), digits.end(), [](char c) { return !std::isdigit(c); }, ' ');
            std::istringstream numbers(digits);
            int said[6] = {};
            for (int& number : said)
                numbers >> number;
            EXPECT_LE(Distance(QColor(said[0], said[1], said[2]), light), 1) << where;
            EXPECT_LE(Distance(QColor(said[3], said[4], said[5]), dark), 1) << where;
        }
        if (FindColor(table, table.ColorName[i]) != i)
            continue;
        const QImage swatch = PaintedSwatch(table.ColorName[i]);
        // A screen reader hears what the eye sees through.
        const auto [filter, transmit] = SeeThroughComponents(table, i);
        EXPECT_TRUE(Ui(*window).picColor->accessibleDescription().endsWith(
            FromLocal(", filter " + filter + ", transmit " + transmit)))
            << where << ": " << Ui(*window).picColor->accessibleDescription().toStdString();
        ASSERT_GE(swatch.width(), 2 * kCheckerSquare);
        EXPECT_LE(Distance(swatch.pixelColor(kCheckerSquare / 2, kCheckerSquare / 2), light), 1)
            << where;
        EXPECT_LE(Distance(swatch.pixelColor(3 * kCheckerSquare / 2, kCheckerSquare / 2), dark), 1)
            << where;
    }
    EXPECT_EQ(seeThrough, GetParam().seeThrough);
}

// The five components of each copied text, as POV-Ray evaluates it: written by the scene itself.
struct Evaluated {
    int entry = 0;
    int item = 0;
    std::array<double, 5> at{};
};

// How a copied text is put into a scene as a user pastes it: a colour in an expression, a
// pigment, text inside a texture that declares the name again, or a declaration of its own.
enum class Paste { Colour, PercentList, Pigment, InTexture, TopLevel };

TEST_P(SeeThroughTest, EveryCopiedTextParsesToTheFilesOwnFiveComponents) {
    const ColorTable& table = Table();
    constexpr Paste kPastes[] = {Paste::Colour,    Paste::Pigment,     Paste::Colour,
                                 Paste::InTexture, Paste::PercentList, Paste::InTexture,
                                 Paste::Colour,    Paste::Colour,      Paste::TopLevel};
    auto write = [](const std::string& label, const std::string& colour) {
        return "#local C = color " + colour + ";\n#write (Out, \"" + label +
               "\", \" \", str(C.red, 0, 9), \" \", str(C.green, 0, 9), \" \", "
               "str(C.blue, 0, 9), \" \", str(C.filter, 0, 9), \" \", str(C.transmit, 0, 9), "
               "\"\\n\")\n";
    };
    std::string scene = "#version 3.7;\nglobal_settings { assumed_gamma 1.0 }\n"
                        "#include \"colors.inc\"\n#include \"" +
                        std::string(GetParam().colorFile) +
                        "\"\n#fopen Out \"evaluated.txt\" write\n";
    std::vector<int> entries;
    for (int i = 1; i <= table.ColorCount; ++i) {
        if (!IsSeeThrough(table, i) || FindColor(table, table.ColorName[i]) != i)
            continue;
        entries.push_back(i);
        const std::string& name = table.ColorName[i];
        const std::string saved = "Saved" + std::to_string(i);
        scene += "#declare " + saved + " = color " + name + ";\n";
        scene += write(std::to_string(i) + " file", name);
        std::vector<CopyItem> items = CopyItems(table, i, GetParam().look);
        for (std::size_t k = 0; k < std::size(kPastes); ++k) {
            const std::string& text = items[k].text;
            const std::string label = std::to_string(i) + " " + std::to_string(k);
            scene += "#declare " + name + " = " + saved + ";\n";
            switch (kPastes[k]) {
            case Paste::Colour:
                scene += write(label, text);
                break;
            case Paste::PercentList:
                scene += write(label, "rgbft <" + text + ">");
                break;
            case Paste::Pigment:
                scene += "#local P = function { " + text + " }\n" + write(label, "P(0, 0, 0)") +
                         "#undef P\n";
                break;
            case Paste::InTexture:
                scene += "#local T = texture { " + text + " }\n" + write(label, name);
                break;
            case Paste::TopLevel:
                scene += text + "\n" + write(label, name);
                break;
            }
        }
    }
    scene += "#fclose Out\n";
    ASSERT_EQ(static_cast<int>(entries.size()), GetParam().seeThrough);
    folder.Write("probe.pov", scene);
    Render({"-F", "+W1", "+H1", "+Iprobe.pov"});

    std::istringstream lines(folder.Read("evaluated.txt"));
    std::map<int, std::array<double, 5>> file;
    std::vector<Evaluated> copies;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        int entry = 0;
        std::string item;
        std::array<double, 5> at{};
        in >> entry >> item >> at[0] >> at[1] >> at[2] >> at[3] >> at[4];
        if (item == "file")
            file[entry] = at;
        else
            copies.push_back({entry, std::stoi(item), at});
    }
    ASSERT_EQ(copies.size(), entries.size() * std::size(kPastes));
    for (const Evaluated& copy : copies) {
        const std::array<double, 5>& want = file.at(copy.entry);
        const std::string where = table.ColorName[copy.entry] + " item " +
                                  std::to_string(copy.item) + ": " +
                                  CopyItems(table, copy.entry, GetParam().look)[copy.item].text;
        const bool index = copy.item == 2 || copy.item == 3;
        const bool srgb = copy.item == 7 || copy.item == 8;
        // Either filter or transmit is there to be kept.
        EXPECT_GT(want[3] + want[4], 0) << where;
        for (int c = 0; c < 5; ++c) {
            double expected = want[c];
            double tolerance = 1e-6;
            if (index) {
                // Index values hold no filter or transmit, as their menu items say.
                const std::string* rgb[] = {&table.ColorRed[copy.entry],
                                            &table.ColorGreen[copy.entry],
                                            &table.ColorBlue[copy.entry]};
                expected = c < 3 ? static_cast<double>(*PercentToIndex(*rgb[c])) / 255 : 0;
            } else if (srgb && c < 3) {
                // The numbers read as sRGB, which the plain swatch shows.
                expected = SrgbToLinear(want[c]);
                tolerance = 1e-5;
            }
            EXPECT_NEAR(copy.at[c], expected, tolerance) << where << " component " << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    StockFiles, SeeThroughTest,
    ::testing::Values(SeeThroughCase{"GlassPlain", "glass.inc", PaletteLook::Plain, 13},
                      SeeThroughCase{"Glass37", "glass.inc", PaletteLook::Scene37, 13},
                      SeeThroughCase{"ColorsPlain", "colors.inc", PaletteLook::Plain, 1},
                      SeeThroughCase{"Colors37", "colors.inc", PaletteLook::Scene37, 1}),
    [](const ::testing::TestParamInfo<SeeThroughCase>& row) { return row.param.label; });

} // namespace
} // namespace orvanel::test
