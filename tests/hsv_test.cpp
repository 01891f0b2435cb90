// Hue, saturation and value: the stock macros' maths, and the add dialog's boxes giving every
// colour back.
#include <gtest/gtest.h>

#include "addcolor/hsvtext.h"
#include "colour/hsv.h"

namespace orvanel {
namespace {

TEST(Hsv, TheStockMacrosValuesForCornersGreysAndHuesBetween) {
    struct Case {
        std::array<double, 3> rgb;
        Hsv hsv;
    };
    // For the last row the largest part is 0.8 and the spread 0.6: saturation 0.6 / 0.8 = 0.75 and
    // hue 240 + 60 * (0.2 - 0.4) / 0.6 = 220. Greys have no spread, so their hue and saturation
    // are 0. A negative hue goes round: 1, 0, 0.5 gives -30, stored as 330.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 1}},     {{1, 1, 0}, {60, 1, 1}},
        {{0, 1, 0}, {120, 1, 1}},   {{0, 1, 1}, {180, 1, 1}},
        {{0, 0, 1}, {240, 1, 1}},   {{1, 0, 1}, {300, 1, 1}},
        {{0, 0, 0}, {0, 0, 0}},     {{0.5, 0.5, 0.5}, {0, 0, 0.5}},
        {{1, 0, 0.5}, {330, 1, 1}}, {{0.2, 0.4, 0.8}, {220, 0.75, 0.8}},
    };
    for (const Case& c : cases) {
        Hsv hsv = HsvOf(c.rgb);
        EXPECT_NEAR(hsv.hue, c.hsv.hue, 1e-12) << c.rgb[0] << " " << c.rgb[1] << " " << c.rgb[2];
        EXPECT_NEAR(hsv.saturation, c.hsv.saturation, 1e-12);
        EXPECT_NEAR(hsv.value, c.hsv.value, 1e-12);
        std::array<double, 3> back = RgbOf(hsv);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(back[i], c.rgb[i], 1e-12);
    }
    // The macro takes the hue round: -30 and 690 are 330.
    for (double hue : {-30.0, 690.0}) {
        std::array<double, 3> rgb = RgbOf({hue, 1, 1});
        EXPECT_NEAR(rgb[0], 1, 1e-12);
        EXPECT_NEAR(rgb[1], 0, 1e-12);
        EXPECT_NEAR(rgb[2], 0.5, 1e-12);
    }
}

TEST(HsvText, EveryIndexColourComesBackThroughTheBoxesTexts) {
    // Counts every colour that comes back changed among all 256 * 256 * 256, but reports only the
    // first four, so a broken rounding does not flood the output.
    int drifted = 0;
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; ++g) {
            for (int b = 0; b < 256; ++b) {
                const HsvTexts texts = HsvTextsOf({double(r), double(g), double(b)});
                std::optional<std::array<int, 3>> back =
                    IndexValuesOfHsv(texts.hue, texts.saturation, texts.value);
                // The same index values back, so going round again changes nothing.
                if ((!back || *back != std::array<int, 3>{r, g, b}) && ++drifted < 5)
                    ADD_FAILURE() << r << " " << g << " " << b << " -> " << texts.hue << " "
                                  << texts.saturation << " " << texts.value;
            }
        }
    }
    EXPECT_EQ(drifted, 0);
}

TEST(HsvText, TextsAreShortAndTheBoxesRefuseWhatIsNoColour) {
    HsvTexts red = HsvTextsOf({255, 0, 0});
    EXPECT_EQ(red.hue, "0");
    EXPECT_EQ(red.saturation, "100");
    EXPECT_EQ(red.value, "100");
    // Spread 180 - 70 = 110: hue 240 - 60 * 60 / 110 = 207.27, saturation 110 / 180 and value 180
    // / 255, the last two as percentages. Texts keep at most two decimals.
    HsvTexts steel = HsvTextsOf({70, 130, 180});
    EXPECT_EQ(steel.hue, "207.27");
    EXPECT_EQ(steel.saturation, "61.11");
    EXPECT_EQ(steel.value, "70.59");
    // Just below 360 rounds to a hue of 0, not 360.
    EXPECT_EQ(HsvTextsOf({255, 0, 0.001}).hue, "0");
    EXPECT_EQ(IndexValuesOfHsv("360", "100", "100"), (std::array<int, 3>{255, 0, 0}));
    // A hue above 360 goes round, 420 to 60, and half of 255 is 127.5, which rounds to 128. The
    // boxes are stricter than RgbOf, though: a negative hue, a percentage over 100, an empty box
    // and an exponent all give no colour.
    EXPECT_EQ(IndexValuesOfHsv("420", "100", "50"), (std::array<int, 3>{128, 128, 0}));
    EXPECT_EQ(IndexValuesOfHsv("120", "100.5", "100"), std::nullopt);
    EXPECT_EQ(IndexValuesOfHsv("120", "50", "101"), std::nullopt);
    EXPECT_EQ(IndexValuesOfHsv("-10", "50", "50"), std::nullopt);
    EXPECT_EQ(IndexValuesOfHsv("", "50", "50"), std::nullopt);
    EXPECT_EQ(IndexValuesOfHsv("1e2", "50", "50"), std::nullopt);
}

} // namespace
} // namespace orvanel
