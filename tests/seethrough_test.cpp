// Colours with filter or transmit: kept by the reader of every form, copied whole, said, compared
// only with their like, counted in the palette export; with the line loader nothing changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "addcolor/newcolor.h"
#include "colour/colorlikeness.h"
#include "colour/gimppalette.h"
#include "colour/seethrough.h"
#include "mainwindow/copyforms.h"
#include "mainwindow/copytext.h"
#include "render/palettestamp.h"
#include "render/renderheader.h"
#include "render/sampleinclude.h"
#include "render/scenecolor.h"
#include "scene/colorforms.h"
#include "table/colorloader.h"
#include "table/findcolor.h"
#include "table/normalize.h"

namespace orvanel {
namespace {

// Order matters here: Summed, Halved and Tweaked use names declared above them, while
// SeeThroughWhite takes Clear from the built-in entries. Nine of the eleven let light through, all
// but NoneLetThrough and Opaque, and the palette export test counts on that number.
constexpr std::string_view kGlass = R"(#declare Filtered = color rgbf <0.4, 0.72, 0.4, 0.6>;
#declare Transmitted = rgbt <0.7, 0.8, 0.9, 0.5>;
#declare Both = rgbft <1, 0.5, 0, 0.2, 0.3>;
#declare Words = color red 0.5 green 0.25 blue 1 filter 0.25 transmit 0.125;
#declare Summed = Filtered + Transmitted;
#declare Halved = Filtered * 0.5;
#declare SeeThroughWhite = color Clear;
#declare NoneLetThrough = rgbf <0.1, 0.2, 0.3, 0>;
#declare Encoded = srgbft <0.5, 0.5, 0.5, 0.3, 0.2>;
#declare Tweaked = color Filtered filter 0 transmit 0.75;
#declare Opaque = color red 0.5 green 0.5 blue 0.5;
)";

// Loads and then normalizes, so that the tests meet components in their settled spelling. The load
// is checked with EXPECT because ASSERT can't be used in a function that returns a value; after a
// failed load the test goes on with the table as it is.
std::unique_ptr<ColorTable> AllForms(std::string_view text) {
    auto table = std::make_unique<ColorTable>();
    EXPECT_EQ(LoadAllColorFormsFromText(*table, text), LoadResult::Completed);
    NormalizeComponents(*table);
    return table;
}

// The same two steps through the line loader, so that a difference between the two tables comes
// from the loaders.
std::unique_ptr<ColorTable> DeclarationLines(std::string_view text) {
    auto table = std::make_unique<ColorTable>();
    EXPECT_EQ(LoadColorTableFromText(*table, text), LoadResult::Completed);
    NormalizeComponents(*table);
    return table;
}

// Entries count from 1, so 0 stands for a name that isn't in the table.
int Entry(const ColorTable& table, const std::string& name) {
    return FindColor(table, name).value_or(0);
}

TEST(SeeThrough, TheReaderOfEveryFormKeepsFilterAndTransmitAsTheRendererEvaluatesThem) {
    const std::unique_ptr<ColorTable> table = AllForms(kGlass);
    struct Case {
        const char* name;
        float filter;
        float transmit;
    };
    // Sums add each component: Summed has filter 0.6 + 0 and transmit 0 + 0.5. Halved scales its
    // filter to 0.3, and Tweaked replaces the 0.6 it starts from with 0. Encoded keeps its 0.3 and
    // 0.2 as written, since the sRGB curve is for red, green and blue. Clear and White are built
    // in.
    const Case cases[] = {
        {"Filtered", 0.6f, 0},     {"Transmitted", 0, 0.5f}, {"Both", 0.2f, 0.3f},
        {"Words", 0.25f, 0.125f},  {"Summed", 0.6f, 0.5f},   {"Halved", 0.3f, 0},
        {"SeeThroughWhite", 1, 0}, {"NoneLetThrough", 0, 0}, {"Encoded", 0.3f, 0.2f},
        {"Tweaked", 0, 0.75f},     {"Opaque", 0, 0},         {"Clear", 1, 0},
        {"White", 0, 0},
    };
    for (const Case& c : cases) {
        const int i = Entry(*table, c.name);
        ASSERT_GT(i, 0) << c.name;
        EXPECT_EQ(table->ColorFilter[i], c.filter) << c.name;
        EXPECT_EQ(table->ColorTransmit[i], c.transmit) << c.name;
        // One of the two above zero is enough. NoneLetThrough is written as rgbf, yet its filter
        // of 0 leaves it opaque.
        EXPECT_EQ(IsSeeThrough(*table, i), c.filter != 0 || c.transmit != 0) << c.name;
    }
    // Red, green and blue as before.
    const int summed = Entry(*table, "Summed");
    // 0.4 + 0.7 and, for blue, 0.4 + 0.9: sums above 1 are kept, not cut to 1.
    EXPECT_EQ(table->ColorRed[summed], "1.1");
    EXPECT_EQ(table->ColorBlue[summed], "1.3");
}

TEST(SeeThrough, ClearTakesWhatTheColourFileMakesOfItsName) {
    // Declared again as the stock file does, and as an opaque white.
    EXPECT_EQ(AllForms("#declare Clear = rgbf 1;\n")->ColorFilter[7], 1.0f);
    EXPECT_EQ(AllForms("#declare Clear = rgbt <1, 1, 1, 0.5>;\n")->ColorTransmit[7], 0.5f);
    const std::unique_ptr<ColorTable> opaque = AllForms("#declare Clear = rgb 1;\n");
    EXPECT_FALSE(IsSeeThrough(*opaque, 7));
    // A built-in name declared again changes its own entry, here 7, and adds none.
    EXPECT_EQ(opaque->ColorCount, kBuiltInCount);
}

TEST(SeeThrough, TheDeclarationLinesLetNothingThrough) {
    const std::unique_ptr<ColorTable> table =
        DeclarationLines("#declare Clear = rgbf 1;\n"
                         "#declare Glass = color red 0.4 green 0.7 blue 0.4 filter 0.6;\n");
    // Only Glass adds an entry, since Clear is already among the built-in ones.
    ASSERT_EQ(table->ColorCount, kBuiltInCount + 1);
    for (int i = 1; i <= table->ColorCount; ++i)
        EXPECT_FALSE(IsSeeThrough(*table, i)) << table->ColorName[i];
    // With no glass in the table, the header has no need of the checker and doesn't name it.
    EXPECT_EQ(RenderHeaderText(*table, std::nullopt, "c.inc").find(kCheckerName),
              std::string::npos);
}

TEST(SeeThrough, PercentTextsAndTheMenusFormsCarryBothAndIndexValuesSayTheyLeaveThemOut) {
    const std::unique_ptr<ColorTable> table = AllForms(kGlass);
    const ColorTable& t = *table;
    EXPECT_EQ(MakeCopyText(t, "Filtered", CopyForm::Percent, false).text,
              "0.4, 0.72, 0.4, 0.6, 0.0");
    EXPECT_EQ(MakeCopyText(t, "Filtered", CopyForm::Percent, true).text,
              "#declare Filtered = color red 0.4 green 0.72 blue 0.4 filter 0.6 transmit 0.0;\r\n"
              "pigment {color Filtered}");
    // Index values are rounded to whole 255ths: 0.72 * 255 = 183.6 gives 184.
    EXPECT_EQ(MakeCopyText(t, "Filtered", CopyForm::Index, false).text, "<102, 184, 102>/255");
    EXPECT_EQ(ComponentText(t, Entry(t, "Both"), false),
              "r: 1.0  g: 0.5  b: 0.0  f: 0.2  t: 0.3  ");
    // Only red, green and blue turn into index values, 0.5 * 255 = 127.5 giving 128; filter and
    // transmit stay fractions.
    EXPECT_EQ(ComponentText(t, Entry(t, "Both"), true), "r: 255  g: 128  b: 0  f: 0.2  t: 0.3  ");

    // Clear is white with filter 1, so the checker comes through unchanged: its light 0.8 and dark
    // 0.4, encoded as sRGB, are 231 and 170.
    EXPECT_EQ(Scene37Line(t, Entry(t, "Clear")),
              "in a POV-Ray 3.7 scene, over the checker: 231, 231, 231 and 170, 170, 170");
    const std::vector<CopyItem> items = CopyItems(t, Entry(t, "Transmitted"), PaletteLook::Plain);
    // The items are picked by their place in the menu below, up to 10, so the count must hold
    // first.
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[6].text, "rgbft <0.7, 0.8, 0.9, 0.0, 0.5>");
    EXPECT_EQ(items[7].text, "srgbft <0.7, 0.8, 0.9, 0.0, 0.5>");
    EXPECT_EQ(items[8].text, "#declare Transmitted = srgbft <0.7, 0.8, 0.9, 0.0, 0.5>;");
    // A hex colour has room for three components only: 0.7, 0.8 and 0.9 become 179, 204 and 230,
    // which are B3, CC and E6.
    EXPECT_EQ(items[9].text, "#B3CCE6");
    EXPECT_EQ(items[6].label, "rgbft");
    EXPECT_EQ(items[8].label, "srgbft, Declared");
    for (std::size_t k : {2u, 3u, 9u})
        EXPECT_EQ(items[k].note, "without filter and transmit") << items[k].label;
    EXPECT_EQ(items[10].label, "CHSV2RGB");
    EXPECT_EQ(items[10].note, "with colors.inc included, without filter and transmit");
    for (std::size_t k : {0u, 1u, 4u, 5u, 6u, 8u})
        EXPECT_EQ(items[k].note.find("without"), std::string::npos) << items[k].label;
}

// The stock colour file read both ways: every colour that lets nothing through copies byte for
// byte alike, in every form and look.
TEST(SeeThrough, AnOpaqueColourCopiesAsTheDeclarationLinesCopyIt) {
    const std::string stock = "/usr/share/povray-3.7/include/colors.inc";
    if (!std::filesystem::exists(stock))
        GTEST_SKIP() << "POV-Ray's stock colours are not installed";
    auto lines = std::make_unique<ColorTable>(), all = std::make_unique<ColorTable>();
    ASSERT_EQ(LoadColorTable(*lines, stock), LoadResult::Completed);
    ASSERT_EQ(LoadAllColorForms(*all, stock), LoadResult::Completed);
    // Components are compared as text below, so both tables must spell their numbers the same way.
    NormalizeComponents(*lines);
    NormalizeComponents(*all);
    int compared = 0;
    for (int i = 1; i <= lines->ColorCount; ++i) {
        // The same colour may stand at another number in the other table, so it is looked up by
        // name.
        const int j = Entry(*all, lines->ColorName[i]);
        // Leaves out what can't be expected to match: names only one reader has, glass, names
        // whose lookup leads to another entry, and colours whose components the two readers give
        // differently.
        if (j == 0 || IsSeeThrough(*all, j) || Entry(*lines, lines->ColorName[i]) != i ||
            all->ColorRed[j] != lines->ColorRed[i] || all->ColorGreen[j] != lines->ColorGreen[i] ||
            all->ColorBlue[j] != lines->ColorBlue[i])
            continue;
        ++compared;
        for (PaletteLook look : {PaletteLook::Plain, PaletteLook::Scene37}) {
            const std::vector<CopyItem> want = CopyItems(*lines, i, look);
            const std::vector<CopyItem> got = CopyItems(*all, j, look);
            ASSERT_EQ(got.size(), want.size());
            for (std::size_t k = 0; k < got.size(); ++k) {
                EXPECT_EQ(got[k].text, want[k].text) << lines->ColorName[i];
                EXPECT_EQ(got[k].label, want[k].label) << lines->ColorName[i];
                EXPECT_EQ(got[k].note, want[k].note) << lines->ColorName[i];
            }
        }
        EXPECT_EQ(ComponentText(*all, j, true), ComponentText(*lines, i, true));
        // Nothing shines through an opaque colour, so even over the dark square it looks like the
        // plain swatch.
        EXPECT_EQ(ShownOverChecker(*all, j, PaletteLook::Plain).overDark, SwatchColor(*lines, i));
    }
    // Without this the test would pass with every colour skipped above.
    EXPECT_GT(compared, 100);
    // Clear alone lets light through, and the record of the palettes tells the tables apart.
    EXPECT_NE(PaletteEntriesDigest(*all, 1, 1, ""), PaletteEntriesDigest(*lines, 1, 1, ""));
}

TEST(SeeThrough, AComposedColourIsNeverTheSameAsOrNearestToGlass) {
    const std::unique_ptr<ColorTable> table = AllForms(kGlass);
    // White, not Clear, which comes first; also where many colours are checked at once.
    EXPECT_EQ(FindSameIndexValues(*table, {255, 255, 255}), 8);
    EXPECT_EQ(TableIndex(*table).FirstWithIndexValues({255, 255, 255}), 8);
    // 102, 184, 102 are the index values of Filtered, 0.4, 0.72 and 0.4. As glass it doesn't
    // count, and no opaque entry has them.
    EXPECT_EQ(TableIndex(*table).FirstWithIndexValues({102, 184, 102}), std::nullopt);
    EXPECT_EQ(FindSameIndexValues(*table, {102, 184, 102}), std::nullopt);
    ColorLikeness likeness;
    // Filtered matches these values exactly, yet the answer must be an opaque colour some way off.
    std::optional<Likeness> nearest = likeness.Nearest(*table, {102, 184, 102});
    ASSERT_TRUE(nearest);
    EXPECT_FALSE(IsSeeThrough(*table, nearest->index)) << table->ColorName[nearest->index];
    // Glass is like glass, opaque like opaque.
    for (const Likeness& other : likeness.NearestOthers(*table, Entry(*table, "Filtered"), 20))
        EXPECT_TRUE(IsSeeThrough(*table, other.index)) << table->ColorName[other.index];
    // The limit of 20 is more than the nine see-through colours besides Filtered, so the list
    // above shows that missing places aren't filled with opaque ones. White's list must keep to
    // opaque colours in the same way.
    for (const Likeness& other : likeness.NearestOthers(*table, Entry(*table, "White"), 20))
        EXPECT_FALSE(IsSeeThrough(*table, other.index)) << table->ColorName[other.index];
}

TEST(SeeThrough, ThePaletteExportSaysHowManyLostFilterAndTransmit) {
    const std::string glass = GimpPaletteText(*AllForms(kGlass), "Glass");
    // Nine of the file's colours and Clear.
    EXPECT_NE(glass.find("\n# 10 colors lost their filter and transmit, which a palette cannot "
                         "hold\n"),
              std::string::npos)
        << glass;
    // Clear is made opaque here, or it would count as a second colour and the line would be in the
    // plural.
    EXPECT_NE(GimpPaletteText(*AllForms("#declare A = rgbt <1, 0, 0, 0.5>;\n#declare Clear = "
                                        "rgb 1;\n"),
                              "One")
                  .find("# 1 color lost its filter and transmit"),
              std::string::npos);
    // With nothing lost, the line is left out altogether.
    EXPECT_EQ(GimpPaletteText(*DeclarationLines(""), "None").find("lost"), std::string::npos);
}

TEST(SeeThrough, TheSceneGetsGlassByItsFiveComponentsAndTheCheckerOnlyWhereThereIsGlass) {
    const std::unique_ptr<ColorTable> table = AllForms(kGlass);
    // Red, green and blue go through index values, so 0.5 becomes 128/255 = 0.501961. Filter and
    // transmit don't: 0.3 rounded that way would be 77/255 = 0.301961.
    EXPECT_EQ(SceneColorText(*table, Entry(*table, "Both")),
              "rgbft <1.000000, 0.501961, 0.000000, 0.200000, 0.300000>");
    EXPECT_EQ(SceneColorText(*table, Entry(*table, "Opaque")),
              "rgb <0.501961, 0.501961, 0.501961>");
    const std::string header = RenderHeaderText(*table, std::nullopt, "c.inc");
    // The checker is the last line of the header. RenderWithoutChecker in the renderer's test
    // relies on this, as it cuts the header from that line to its end.
    EXPECT_TRUE(header.ends_with("#declare Orvanel_Checker = <0.800000, 0.400000>;\r\n"));
    // A colour of the checker's name goes into the scene by its colour.
    const std::unique_ptr<ColorTable> named = AllForms("#declare Orvanel_Checker = rgb 0.5;\n");
    // Written by name, the pigment would mean the checker's declaration, which is a pair of
    // brightnesses and not this grey.
    EXPECT_NE(SampleIncludeText(*named).find("pigment {rgb <0.501961, 0.501961, 0.501961>}"),
              std::string::npos);
}

} // namespace
} // namespace orvanel
