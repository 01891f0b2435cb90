// Colour maps read from scene text: their entries in every form, maps copied, files included;
// the record of their strips.
#include <gtest/gtest.h>

#include <filesystem>

#include "render/mapstrips.h"
#include "scene/colormaps.h"
#include "support/tempfolder.h"

namespace orvanel {
namespace {

using Color = std::array<double, 5>;

// A map's colours are held in single precision, as the renderer holds them.
void ExpectColor(const Color& color, const Color& expected, const std::string& where) {
    // The expected value is narrowed to float before comparing. Single-precision 0.6 is about
    // 0.60000002, off by 2.4e-8 and far outside the 1e-12 allowed, so without the cast rows
    // written as plain decimals would fail.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(color[i], static_cast<float>(expected[i]), 1e-12)
            << where << " component " << i;
}

// A bracket may hold two positions followed by two colours, which makes two entries. The four
// brackets of Two therefore give five entries.
TEST(ColorMaps, EntriesInEveryFormWithNamesFilterAndTransmit) {
    const ColorMapReading reading =
        ReadColorMaps("#declare Pale = color rgb <0.5, 0.6, 0.7>;\n"
                      "#declare Two = color_map {\n"
                      "  [0.0, 0.25 color rgb <1, 0, 0> color rgbf <0, 1, 0, 0.5>]\n"
                      "  [0.5 Pale]\n"
                      "  [1/2+0.25, colour red 1 transmit 0.3 - 0] // a comment\n"
                      "  [1 rgb <0.1, -0.2 + 0.4, 0.3>]\n"
                      "}\n"
                      "#local Spelt = colour_map { [0 color Pale] [1 srgb 1] }\n");
    ASSERT_EQ(reading.maps.size(), 2u);
    EXPECT_EQ(reading.skipped, 0);
    const ColorMap& two = reading.maps[0];
    EXPECT_EQ(two.name, "Two");
    ASSERT_EQ(two.entries.size(), 5u);
    // The fourth position is the expression 1/2+0.25, evaluated to 0.75.
    const double positions[] = {0, 0.25, 0.5, 0.75, 1};
    // Components run red, green, blue, filter, transmit. Those an entry does not mention are 0, as
    // in the keyword form with only red and transmit.
    const Color colors[] = {{1, 0, 0, 0, 0},
                            {0, 1, 0, 0.5, 0},
                            {0.5, 0.6, 0.7, 0, 0},
                            {1, 0, 0, 0, 0.3},
                            {0.1, 0.2, 0.3, 0, 0}};
    // The written form is the source of the colour alone: expressions stay unevaluated, and the
    // position and the trailing comment are left out.
    const char* written[] = {"color rgb <1, 0, 0>", "color rgbf <0, 1, 0, 0.5>", "Pale",
                             "colour red 1 transmit 0.3 - 0", "rgb <0.1, -0.2 + 0.4, 0.3>"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(two.entries[i].position, positions[i]) << i;
        ExpectColor(two.entries[i].color, colors[i], "entry " + std::to_string(i));
        EXPECT_EQ(two.entries[i].written, written[i]);
    }
    // The name is set when the colour is a declared name, with or without the word color before
    // it, as Spelt's first entry shows. For a colour given by values it is empty.
    EXPECT_EQ(two.entries[2].colorName, "Pale");
    EXPECT_EQ(two.entries[0].colorName, "");
    const ColorMap& spelt = reading.maps[1];
    EXPECT_EQ(spelt.name, "Spelt");
    ASSERT_EQ(spelt.entries.size(), 2u);
    EXPECT_EQ(spelt.entries[0].colorName, "Pale");
    // A single number spreads over red, green and blue but not over filter and transmit. 1 is a
    // fixed point of the sRGB curve, so it stays 1.
    ExpectColor(spelt.entries[1].color, {1, 1, 1, 0, 0}, "srgb 1");
}

TEST(ColorMaps, CopiesRedeclarationsAndWhatCannotBeRead) {
    // Each Bad line fails in its own way: an unknown colour, an unknown map, no entries, a vector
    // without rgb, and a missing closing brace. Gone is read properly and then removed, and
    // InMacro sits in a macro that is not called, so neither appears in the list nor counts as
    // skipped.
    const std::string text = "#declare A = color_map { [0 rgb 0] [1 rgb 1] }\n"
                             "#declare B = color_map { A }\n"
                             "#declare C = A;\n"
                             "#declare Bad1 = color_map { [0 Unknown] [1 rgb 1] }\n"
                             "#declare Bad2 = color_map { Unknown }\n"
                             "#declare Bad3 = color_map { }\n"
                             "#declare Bad4 = color_map { [0 <1, 0, 0>] }\n"
                             "#declare Bad5 = color_map { [0 rgb 1] \n"
                             "#declare A = color_map { [0 rgb 0.5] }\n"
                             "#declare Gone = color_map { [0 rgb 0.5] }\n"
                             "#undef Gone\n"
                             "#macro M() #declare InMacro = color_map { [0 rgb 1] } #end\n";
    const ColorMapReading reading = ReadColorMaps(text);
    std::vector<std::string> names;
    std::vector<std::size_t> sizes;
    for (const ColorMap& map : reading.maps) {
        names.push_back(map.name);
        sizes.push_back(map.entries.size());
    }
    // Bad5 stops short at the next directive; A declared again comes last.
    EXPECT_EQ(names, (std::vector<std::string>{"B", "C", "A"}));
    // B and C were copied while A had two entries and keep them; the later A has one. A copy does
    // not follow the map it was made from.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 2, 1}));
    // The five Bad maps, and nothing else.
    EXPECT_EQ(reading.skipped, 5);
}

// A begins as 0 and, as Level is 2, takes 0.5 from the first branch; the #else would have made it
// 1. The call passes 0.25 as V, and that declares Out.
TEST(ColorMaps, ConditionalsAndMacroCallsAreDoneAsTheRendererDoesThem) {
    const ColorMapReading reading =
        ReadColorMaps("#declare Level = 2;\n"
                      "#declare A = color_map { [0 rgb 0] }\n"
                      "#if (Level > 1) #declare A = color_map { [0 rgb 0.5] }\n"
                      "#else #declare A = color_map { [0 rgb 1] } #end\n"
                      "#ifdef (Missing) #declare Never = color_map { [0 rgb 1] } #end\n"
                      "#macro Uncalled() #declare In = color_map { [0 rgb 1] } #end\n"
                      "#macro Called(V) #declare Out = color_map { [0 rgb V] } #end\n"
                      "Called(0.25)\n");
    ASSERT_EQ(reading.maps.size(), 2u);
    EXPECT_EQ(reading.maps[0].name, "A");
    // 0.5 and 0.25 are exact in single precision, so these compare without the cast ExpectColor
    // makes.
    EXPECT_DOUBLE_EQ(reading.maps[0].entries[0].color[0], 0.5);
    EXPECT_EQ(reading.maps[1].name, "Out");
    EXPECT_DOUBLE_EQ(reading.maps[1].entries[0].color[0], 0.25);
    // Maps in branches not taken or macros not called are passed over without being counted as
    // skipped.
    EXPECT_EQ(reading.skipped, 0);
}

TEST(ColorMaps, TheMostEntriesTheRendererTakes) {
    std::string entries;
    // Positions simply count up from 0, so the full map is also accepted with positions beyond 1.
    for (std::size_t i = 0; i < kMostColorMapEntries; ++i)
        entries.append("[").append(std::to_string(i)).append(" rgb 0]");
    EXPECT_EQ(ReadColorMaps("#declare M = color_map {" + entries + "}").maps.size(), 1u);
    // With one entry more the whole map is dropped and counted, not cut down to the limit.
    ColorMapReading over = ReadColorMaps("#declare M = color_map {" + entries + "[1 rgb 0]}");
    EXPECT_EQ(over.maps.size(), 0u);
    EXPECT_EQ(over.skipped, 1);
}

TEST(ColorMaps, ColoursBetweenEntriesAsTheRendererBlendsThem) {
    ColorMap map;
    // Two entries share the lowest position. Up to and including 0.25 the first, red, holds;
    // beyond it the blend starts from the second, green. At 0.375 the share is (0.375 - 0.25) /
    // (0.75 - 0.25) = 0.25, which gives green 0.75, blue 0.25, filter 0.125 and transmit 0.25.
    // Past the last entry its colour holds.
    map.entries = {{0.25, {1, 0, 0, 0, 0}, {}, {}},
                   {0.25, {0, 1, 0, 0, 0}, {}, {}},
                   {0.75, {0, 0, 1, 0.5, 1}, {}, {}}};
    struct Case {
        double at;
        Color color;
    };
    const Case cases[] = {
        {0, {1, 0, 0, 0, 0}},      {0.25, {1, 0, 0, 0, 0}}, {0.375, {0, 0.75, 0.25, 0.125, 0.25}},
        {0.75, {0, 0, 1, 0.5, 1}}, {1, {0, 0, 1, 0.5, 1}},
    };
    for (const Case& c : cases)
        ExpectColor(ColorAt(map, c.at), c.color, "at " + std::to_string(c.at));
    // Two entries at 0.7, held in single precision just below the pattern's 0.7: the later one
    // is the colour there.
    map.entries = {{0, {0, 0, 0, 0, 0}, {}, {}},
                   {0.7, {0.25, 0, 0, 0, 0}, {}, {}},
                   {0.7, {0.5, 0, 0, 0, 0}, {}, {}},
                   {1, {1, 0, 0, 0, 0}, {}, {}}};
    // The wider tolerance is needed because 0.7 lies a little past the stored position, so a trace
    // of the blend towards the entry at 1 is already mixed in, about 2e-8.
    EXPECT_NEAR(ColorAt(map, 0.7)[0], 0.5, 1e-6);
    // Leaves only the black entry at 0, which then gives the colour at every position, with no
    // second entry to blend with.
    map.entries.resize(1);
    ExpectColor(ColorAt(map, 0.9), {0, 0, 0, 0, 0}, "one entry");
}

TEST(ColorMaps, TheMapAsTextOfItsOwnReadsBackTheSame) {
    const ColorMapReading reading = ReadColorMaps(
        "#declare Pale = rgb <0.5, 0.6, 0.7>;\n"
        "#declare M = color_map { [0 Pale] [0.3 rgbt <0.1, 0.2, 0.3, 0.4>] [1 rgb 1/3] }\n");
    ASSERT_EQ(reading.maps.size(), 1u);
    const std::string text = ColorMapText(reading.maps[0]);
    // An entry with neither filter nor transmit is written as rgb, one with either as rgbft with
    // all five. A colour's name survives only as a comment, so the text needs no declaration of
    // Pale. One third gets eight digits, enough to read back to the same single-precision number.
    EXPECT_EQ(text, "color_map {\r\n"
                    "    [0 rgb <0.5, 0.6, 0.7>] // Pale\r\n"
                    "    [0.3 rgbft <0.1, 0.2, 0.3, 0, 0.4>]\r\n"
                    "    [1 rgb <0.33333334, 0.33333334, 0.33333334>]\r\n"
                    "}");
    // Read without Pale being declared, which works only because the text holds values and not
    // names.
    const ColorMapReading back = ReadColorMaps("#declare N = " + text + "\n");
    ASSERT_EQ(back.maps.size(), 1u);
    for (std::size_t i = 0; i < 3; ++i)
        ExpectColor(back.maps[0].entries[i].color, reading.maps[0].entries[i].color,
                    "entry " + std::to_string(i));
}

TEST(ColorMaps, IncludesAreFollowedOnceFromTheFileFolderThenTheLibrary) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder.File("library"));
    std::filesystem::create_directory(folder.File("user"));
    // This file includes mine.pov in turn, so the reading has to end although the two files name
    // each other.
    folder.Write("library/shades.inc", "#declare Shade = rgb 0.25;\n"
                                       "#declare LibraryMap = color_map { [0 Shade] }\n"
                                       "#include \"mine.pov\"\n");
    // The repeated include must not list LibraryMap twice, and the missing file is passed over
    // without adding to the skipped count. Mine is the one skipped map, since its second entry
    // names a map.
    folder.Write("user/mine.pov", "#include \"shades.inc\"\n"
                                  "#include \"shades.inc\"\n"
                                  "#include \"missing.inc\"\n"
                                  "#declare Mine = color_map { [0 Shade] [1 LibraryMap] }\n"
                                  "#declare Mine2 = color_map { [0 Shade] [1 rgb 1] }\n");
    const ColorMapReading reading =
        ReadColorMapsOfFile(folder.File("user/mine.pov"), {folder.File("library")});
    // LibraryMap comes first because an include is read at the place where it stands.
    ASSERT_EQ(reading.maps.size(), 2u);
    EXPECT_EQ(reading.maps[0].name, "LibraryMap");
    // Compared as paths, so a difference in separators alone does not fail the test.
    EXPECT_EQ(std::filesystem::path(reading.maps[0].file),
              std::filesystem::path(folder.File("library")) / "shades.inc");
    // A map is no colour.
    EXPECT_EQ(reading.maps[1].name, "Mine2");
    EXPECT_EQ(reading.maps[1].file, folder.File("user/mine.pov"));
    // Shade comes from the included file, so its colours are known to the file that includes it.
    EXPECT_DOUBLE_EQ(reading.maps[1].entries[0].color[1], 0.25);
    EXPECT_EQ(reading.skipped, 1);
    // A file that does not exist gives an empty reading.
    EXPECT_TRUE(ReadColorMapsOfFile(folder.File("none.inc"), {}).maps.empty());
}

} // namespace
} // namespace orvanel

namespace orvanel {
namespace {

TEST(MapStrips, TheRecordKnowsEachStripsMapAndLookAndTheProgressIsRead) {
    const ColorMapReading reading = ReadColorMaps("#declare A = color_map { [0 rgb 0] }\n"
                                                  "#declare B = color_map { [0 rgb 1] }\n");
    ASSERT_EQ(reading.maps.size(), 2u);
    const std::string stamp = StripsStampText(reading.maps, PaletteLook::Plain);
    // A strip is looked up by its map's name. The row counts from 0, so B, the second map, is at
    // 1.
    std::optional<StripPlace> b = FindStrip(stamp, reading.maps[1], PaletteLook::Plain);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->row, 1);
    EXPECT_TRUE(b->current);
    EXPECT_TRUE(StripsCurrent(stamp, reading.maps, PaletteLook::Plain));
    // Rendered in the other look, or from other entries, the strip is no longer current.
    EXPECT_FALSE(FindStrip(stamp, reading.maps[1], PaletteLook::Scene37)->current);
    ColorMap changed = reading.maps[0];
    // Changes only the filter. The name still finds the strip, but as one that is out of date.
    changed.entries[0].color[3] = 0.5;
    EXPECT_FALSE(FindStrip(stamp, changed, PaletteLook::Plain)->current);
    // Under a name the record does not hold there is no strip at all, which differs from one that
    // is not current. One such map is enough to make the whole set not current.
    changed.name = "C";
    EXPECT_FALSE(FindStrip(stamp, changed, PaletteLook::Plain));
    EXPECT_FALSE(StripsCurrent(stamp, {reading.maps[0], changed}, PaletteLook::Plain));

    EXPECT_EQ(RenderedPercent(""), std::nullopt);
    // Progress reports end in a carriage return and pile up in the output, so the last complete
    // one counts: 50 and not 25. A report cut off before its percentage gives nothing.
    EXPECT_EQ(RenderedPercent("==== [Rendering...] ====\nRendered 750 of 3000 pixels (25%)\r"
                              "Rendered 1500 of 3000 pixels (50%)\r"),
              50);
    EXPECT_EQ(RenderedPercent("Rendered 12 of"), std::nullopt);
}

} // namespace
} // namespace orvanel
