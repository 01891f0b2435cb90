// What a POV-Ray 3.7 scene shows of a colour, the forms the colour menu copies, and the switches
// it turns in the settings file.
#include <gtest/gtest.h>

#include <cmath>

#include "base/platformchoices.h"
#include "colour/palettelook.h"
#include "colour/srgb.h"
#include "mainwindow/copyforms.h"
#include "render/rendercommand.h"
#include "settings/switches.h"
#include "support/tempfolder.h"
#include "table/colorloader.h"
#include "table/normalize.h"

namespace orvanel {
namespace {

using test::ReadBytes;
using test::TempFolder;

// Inputs below 0.0031308 are multiplied by 12.92, so 0.002 becomes 0.02584. Above it the curve is
// 1.055 * x^(1/2.4) - 0.055. The last row needs a decision of its own: NaN compares false with
// everything, so it has to be given 0 explicitly or by the way the range test is written.
TEST(LinearToSrgb, KnownPointsOfTheCurve) {
    struct Case {
        double linear, encoded;
    };
    // IEC 61966-2-1: the linear segment below 0.0031308, 0.5 encoding to 0.735357, and what
    // lies outside 0..1 at its end.
    const Case cases[] = {{0, 0},
                          {0.002, 0.002 * 12.92},
                          {0.0031308, 0.04045},
                          {0.5, 0.735357},
                          {0.214041, 0.5},
                          {1, 1},
                          {-0.5, 0},
                          {7, 1},
                          {std::nan(""), 0}};
    // The expected values are rounded to about six digits, which the 1e-5 allows for. The streamed
    // input tells which row failed.
    for (const Case& c : cases)
        EXPECT_NEAR(LinearToSrgb(c.linear), c.encoded, 1e-5) << c.linear;
}

// The plain look is the component times 255, rounded: 0.5 gives 127.5 and so 128, and 0.37 gives
// 94.35 and so 94. The scene look encodes the component first: 0.5 becomes 0.735357, times 255 is
// 187.5, shown as 188. Results stay within 0..255, and text that is no number counts as 0.
TEST(ShownChannel, PlainIsTheIndexValueAndTheSceneLookWhatA37SceneRenders) {
    struct Case {
        const char* component;
        int plain, scene37;
    };
    // What POV-Ray 3.7 renders for Gray50, MediumAquamarine and DarkWood as rgb values.
    const Case cases[] = {
        {"0.5", 128, 188},  {"0.196078", 50, 122}, {"0.8", 204, 231}, {"0.6", 153, 203},
        {"0.52", 133, 191}, {"0.37", 94, 164},     {"0.26", 66, 139}, {"0.0", 0, 0},
        {"1.0", 255, 255},  {"1.5", 255, 255},     {"-0.2", 0, 0},    {"pink", 0, 0},
        {"0.001", 0, 3},
    };
    // Components are passed as text, the form in which a colour file writes them.
    for (const Case& c : cases) {
        EXPECT_EQ(ShownChannel(c.component, PaletteLook::Plain), c.plain) << c.component;
        EXPECT_EQ(ShownChannel(c.component, PaletteLook::Scene37), c.scene37) << c.component;
    }
    // The same two looks starting from an index: 128/255 is 0.50196, which encodes to 0.7367 and
    // shows as 188. An index outside 0..255 is clamped, so 300 shows as 255 and -4 as 0.
    EXPECT_EQ(ShownIndexChannel(128, PaletteLook::Plain), 128);
    EXPECT_EQ(ShownIndexChannel(128, PaletteLook::Scene37), 188);
    EXPECT_EQ(ShownIndexChannel(300, PaletteLook::Scene37), 255);
    EXPECT_EQ(ShownIndexChannel(-4, PaletteLook::Plain), 0);
}

// A picked screen colour goes into the boxes as the index values the preview shows it by.
TEST(PaletteLook, AShownChannelGoesBackToTheIndexThatShowsIt) {
    // In the scene look an exact way back does not exist for each shown value, because the curve
    // is steep near black: index 0 shows as 0 and index 1 already as 13. For a shown 5 the answer
    // must be index 0, which is 5 away, and not index 1, which is 8 away.
    for (int shown = 0; shown <= 255; ++shown) {
        EXPECT_EQ(IndexForShownChannel(shown, PaletteLook::Plain), shown);
        const int index = IndexForShownChannel(shown, PaletteLook::Scene37);
        const int error = std::abs(ShownIndexChannel(index, PaletteLook::Scene37) - shown);
        // Compares with all 256 indexes, so the result has to be a nearest one. Where two are
        // equally near, either passes. The assertion is fatal to stop at the first better index.
        for (int other = 0; other <= 255; ++other)
            ASSERT_LE(error, std::abs(ShownIndexChannel(other, PaletteLook::Scene37) - shown));
    }
    // Mid-grey on the screen is a darker value in a 3.7 scene, which shows 128 as 188.
    EXPECT_EQ(IndexForShownChannel(188, PaletteLook::Scene37), 128);
    EXPECT_EQ(IndexForShownChannel(255, PaletteLook::Scene37), 255);
}

// The four colours declared in SetUp take entries 29 to 32 in their order in the text. Entry 19,
// Gray50, is not declared there and comes with the table itself. Changing the declarations or
// their order shifts the entry numbers the tests use.
class CopyItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test looks up entries
        // in a half-filled table.
        ASSERT_EQ(LoadColorTableFromText(table,
                                         "#declare MediumAquamarine = color red 0.196078 green "
                                         "0.8 blue 0.6;\r\n"
                                         "#declare Sky = color red 0.1 green 0.2 blue 0.9;\r\n"
                                         "#declare Sky.Deep = color red 0 green 0 blue 0.5;\r\n"
                                         "#declare Glow = color red 1.2 green 0.5 blue -1;\r\n"),
                  LoadResult::Completed);
        // Works on components already in the table, so it has to follow the load.
        NormalizeComponents(table);
    }
    // Keeps the order of the items, so comparing the whole vector also checks how many forms there
    // are and where each stands.
    std::vector<std::string> Texts(int entry, PaletteLook look = PaletteLook::Plain) const {
        std::vector<std::string> texts;
        for (const CopyItem& form : CopyItems(table, entry, look))
            texts.push_back(form.text);
        return texts;
    }
    ColorTable table;
};

TEST_F(CopyItemsTest, EveryTextForABuiltInASixDecimalValueAndANameWithAPoint) {
    struct Case {
        int entry;
        std::vector<std::string> texts;
    };
    // For entry 31 the first name found in the text is Sky, so Copy's texts hold Sky's 0.1, 0.2,
    // 0.9, giving 26, 51, 230. The forms from rgb onward hold Sky.Deep's own 0, 0, 0.5, hence
    // #000080. For entry 29 the saturation is (0.8 - 0.196078) / 0.8 = 0.7549025, and the hue is
    // 120 + 60 * (0.6 - 0.196078) / 0.603922 = 160.13.
    const Case cases[] = {
        {19,
         {"Gray50", "pigment {color Gray50}", "<128, 128, 128>/255",
          "#declare Gray50 = color <128, 128, 128>/255;\r\npigment {color Gray50}", "0.5, 0.5, 0.5",
          "#declare Gray50 = color red 0.5 green 0.5 blue 0.5;\r\npigment {color Gray50}",
          "rgb <0.5, 0.5, 0.5>", "srgb <0.5, 0.5, 0.5>", "#declare Gray50 = srgb <0.5, 0.5, 0.5>;",
          "#808080", "CHSV2RGB(<0.0, 0.0, 0.5>)"}},
        {29,
         {"MediumAquamarine", "pigment {color MediumAquamarine}", "<50, 204, 153>/255",
          ("#declare MediumAquamarine = color <50, 204, 153>/255;\r\n"
           "pigment {color MediumAquamarine}"),
          "0.196078, 0.8, 0.6",
          ("#declare MediumAquamarine = color red 0.196078 green 0.8 blue 0.6;\r\n"
           "pigment {color MediumAquamarine}"),
          "rgb <0.196078, 0.8, 0.6>", "srgb <0.196078, 0.8, 0.6>",
          "#declare MediumAquamarine = srgb <0.196078, 0.8, 0.6>;", "#32CC99",
          "CHSV2RGB(<160.129884, 0.7549025, 0.8>)"}},
        // Copy's six texts take their components from the first name the text holds, as Copy
        // does; the menu's own forms are the entry's.
        {31,
         {"Sky.Deep", "pigment {color Sky.Deep}", "<26, 51, 230>/255",
          "#declare Sky.Deep = color <26, 51, 230>/255;\r\npigment {color Sky.Deep}",
          "0.1, 0.2, 0.9",
          "#declare Sky.Deep = color red 0.1 green 0.2 blue 0.9;\r\npigment {color Sky.Deep}",
          "rgb <0.0, 0.0, 0.5>", "srgb <0.0, 0.0, 0.5>",
          "#declare Sky.Deep = srgb <0.0, 0.0, 0.5>;", "#000080", "CHSV2RGB(<240.0, 1.0, 0.5>)"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Texts(c.entry), c.texts) << c.entry;
        // The look must leave the copied texts alone; it moves only a note, as the next test
        // checks.
        EXPECT_EQ(Texts(c.entry, PaletteLook::Scene37), c.texts) << c.entry;
    }
}

TEST_F(CopyItemsTest, LabelsSayWhatTheyGiveAndWhichFormTheSwatchShows) {
    std::vector<CopyItem> plain = CopyItems(table, 29, PaletteLook::Plain);
    // Fatal, because the lines below index up to item 10.
    ASSERT_EQ(plain.size(), 11u);
    const char* labels[] = {"Name",    "Name, Declared",   "Index", "Index, Declared",
                            "Percent", "Percent, Declared"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(plain[i].label, labels[i]);
        EXPECT_EQ(plain[i].note, "");
    }
    // Short labels keep the menu narrow: the texts show beside them.
    const char* ownLabels[] = {"rgb", "srgb", "srgb, Declared", "Hex"};
    for (std::size_t i = 6; i < 10; ++i)
        EXPECT_EQ(plain[i].label, ownLabels[i - 6]);
    EXPECT_EQ(plain[8].text, "#declare MediumAquamarine = srgb <0.196078, 0.8, 0.6>;");
    const std::string swatch = "as the swatch shows it in a POV-Ray 3.7 scene";
    EXPECT_EQ(plain[6].note, "");
    EXPECT_EQ(plain[7].note, swatch);
    // The note follows the look. In the plain look the swatch shows the value unencoded, which a
    // 3.7 scene gives for srgb; in the scene look it shows the encoded value, which is what rgb
    // gives.
    std::vector<CopyItem> scene = CopyItems(table, 29, PaletteLook::Scene37);
    EXPECT_EQ(scene[6].note, swatch);
    EXPECT_EQ(scene[7].note, "");
    EXPECT_EQ(plain[9].note, "");
    EXPECT_EQ(plain[10].label, "CHSV2RGB");
    EXPECT_EQ(plain[10].note, "with colors.inc included");
}

// Entry 32 is Glow, with 1.2, 0.5 and -1. The hex form clamps these to 255, 128 and 0. The CHSV
// form does not: its saturation is (1.2 + 1) / 1.2 = 1.8333 and its hue is 60 * (0.5 + 1) / 2.2 =
// 40.909.
TEST_F(CopyItemsTest, ValuesOutsideTheRangeAsTheTableHoldsThemAndHexClamped) {
    EXPECT_EQ(Texts(32)[6], "rgb <1.2, 0.5, -1.0>");
    std::vector<CopyItem> forms = CopyItems(table, 32, PaletteLook::Plain);
    EXPECT_EQ(forms[9].text, "#FF8000");
    EXPECT_EQ(forms[9].note, "clamped to 0..255");
    // The macro gives values outside 0..1 back as well.
    EXPECT_EQ(forms[10].text, "CHSV2RGB(<40.909091, 1.83333333, 1.2>)");
}

TEST_F(CopyItemsTest, TheSceneLineGivesWhatA37SceneRenders) {
    EXPECT_EQ(Scene37Line(table, 19), "in a POV-Ray 3.7 scene: 188, 188, 188");
    EXPECT_EQ(Scene37Line(table, 29), "in a POV-Ray 3.7 scene: 122, 231, 203");
    EXPECT_EQ(Scene37Line(table, 32), "in a POV-Ray 3.7 scene: 255, 188, 0");
}

TEST(SettingSwitch, WritesOnAndOffAndSaysWhenTheFileDidNotTakeIt) {
    TempFolder folder;
    // A comment line and another key, both of which must come through each write unchanged.
    const std::string mine = "; mine\r\n[ORVANEL]\r\nPOVExe=/usr/bin/povray\r\n";
    folder.Write("Orvanel.ini", mine);
    SettingsValues settings = ReadSettings(folder.Path());
    EXPECT_EQ(settings.Look, PaletteLook::Plain);
    ASSERT_TRUE(SetSwitch(settings, kPaletteLookSwitch, true));
    EXPECT_EQ(folder.Read("Orvanel.ini"), mine + "PaletteLook=3.7\r\n");
    // Turning the switch also updates the settings in memory; the next line checks that a fresh
    // read of the file agrees.
    EXPECT_TRUE(IsSwitchOn(settings, kPaletteLookSwitch));
    EXPECT_EQ(ReadSettings(folder.Path()).Look, PaletteLook::Scene37);
    ASSERT_TRUE(SetSwitch(settings, kPaletteLookSwitch, false));
    // Off leaves the key with an empty value and keeps its line, and the empty value reads as
    // Plain.
    EXPECT_EQ(folder.Read("Orvanel.ini"), mine + "PaletteLook=\r\n");
    EXPECT_EQ(ReadSettings(folder.Path()).Look, PaletteLook::Plain);

    // A value other than 3.7 falls back to the plain look.
    folder.Write("Orvanel.ini", mine + "PaletteLook=3.6\r\n");
    EXPECT_EQ(ReadSettings(folder.Path()).Look, PaletteLook::Plain);

    // Skipping returns from the test at once, so this stands after the checks that hold on every
    // platform.
    if (platform::kIsWindows)
        GTEST_SKIP() << "a read-only mark does not keep a file from being replaced here";
    test::ReadOnly readOnly(folder.File("Orvanel.ini"));
    if (!readOnly.Held())
        GTEST_SKIP() << "the settings file cannot be made read-only here";
    // A failed write must be reported by the return value and leave the old bytes in place, not a
    // truncated file.
    EXPECT_FALSE(SetSwitch(settings, kPaletteLookSwitch, true));
    EXPECT_EQ(ReadBytes(settings.IniPath), mine + "PaletteLook=3.6\r\n");
}

TEST(RenderCommand, TheLookChoosesTheFileGamma) {
    TempFolder folder;
    // An empty file will do as the program, since the command is put together and not started.
    std::string program = folder.Write("povray", "");
    // Counts the argument expected for the look, so both a missing one (0) and a repeated one (2)
    // fail.
    auto gamma = [&](PaletteLook look) {
        std::vector<std::string> arguments =
            MakeRenderCommand(program, folder.Path(), look)->arguments;
        return std::count(arguments.begin(), arguments.end(),
                          look == PaletteLook::Scene37 ? "File_Gamma=sRGB" : "File_Gamma=1.0");
    };
    EXPECT_EQ(gamma(PaletteLook::Plain), 1);
    EXPECT_EQ(gamma(PaletteLook::Scene37), 1);
}

} // namespace
} // namespace orvanel
