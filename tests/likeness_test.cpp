// Likeness of colours: the sRGB-to-Lab path, CIEDE2000, the nearest entries and the add dialog's
// nearest entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addcolor/nearestentry.h"
#include "colour/colorlikeness.h"
#include "table/colorloader.h"
#include "table/normalize.h"

namespace orvanel {
namespace {

// The 28 built-in entries: primaries, Clear before White, Black and the grays.
const ColorTable& BuiltIns() {
    // Built once, on the first call, and shared by the tests after that. It is handed out const,
    // so a test that adds entries copies it first.
    static const ColorTable table = [] {
        ColorTable builtIns;
        EXPECT_EQ(LoadColorTableFromText(builtIns, ""), LoadResult::Completed);
        NormalizeComponents(builtIns);
        return builtIns;
    }();
    return table;
}

// Entries count from 1: the count is raised before the entry is stored, so the first one appended
// to an empty table is entry 1, and the first after the 28 built-in entries is entry 29. The
// components go in as the text they are given as, with no normalizing here.
void Append(ColorTable& table, std::string name, std::string red, std::string green,
            std::string blue) {
    StoreEntry(table, ++table.ColorCount, std::move(name), std::move(red), std::move(green),
               std::move(blue));
}

// Keeps the order of the list found, so a test can check the ranking and the names in one
// comparison.
std::vector<std::string> Names(const ColorTable& table, const std::vector<Likeness>& found) {
    std::vector<std::string> names;
    for (const Likeness& likeness : found)
        names.push_back(table.ColorName[likeness.index]);
    return names;
}

TEST(SrgbToLab, KnownPointsOfTheSrgbSpace) {
    SrgbToLab toLab;
    // An assertion rather than an expectation: without a ready converter the test ends here
    // instead of comparing figures that mean nothing.
    ASSERT_TRUE(toLab.Ready());
    struct Case {
        SwatchRgb rgb;
        Lab expected;
    };
    // Red: sRGB primaries and D65 white, Bradford-adapted to D50, worked out apart from the
    // library.
    for (Case c : {Case{{255, 255, 255}, {100, 0, 0}}, Case{{0, 0, 0}, {0, 0, 0}},
                   Case{{255, 0, 0}, {54.2896, 80.8144, 69.8897}}}) {
        Lab lab = toLab(c.rgb);
        EXPECT_NEAR(lab.L, c.expected.L, 0.02) << int(c.rgb.red);
        EXPECT_NEAR(lab.a, c.expected.a, 0.02) << int(c.rgb.red);
        EXPECT_NEAR(lab.b, c.expected.b, 0.02) << int(c.rgb.red);
    }
}

TEST(SrgbToLab, ManyColoursInOneCallMatchOneAtATime) {
    SrgbToLab toLab;
    std::vector<SwatchRgb> colours = {{0, 0, 205}, {50, 204, 153}, {255, 255, 255}};
    std::vector<Lab> labs(colours.size());
    toLab.Convert(colours, labs);
    // The Lab values are compared through their distance, which is 0 only if the batch put the
    // same colour in the same place. The output is sized to match the input before the call.
    for (std::size_t i = 0; i < colours.size(); ++i)
        EXPECT_DOUBLE_EQ(DeltaE2000(labs[i], toLab(colours[i])), 0.0) << i;
}

TEST(DeltaE2000, PublishedTestPairs) {
    // From the CIEDE2000 test data of Sharma, Wu and Dalal (2005).
    struct Case {
        Lab first, second;
        double deltaE;
    };
    for (Case c :
         {Case{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
          Case{{50, 0, 0}, {50, -1, 2}, 2.3669}, Case{{50, 2.5, 0}, {73, 25, -18}, 27.1492},
          Case{{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
          Case{{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
          Case{{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731}}) {
        EXPECT_NEAR(DeltaE2000(c.first, c.second), c.deltaE, 1e-4) << c.deltaE;
        // The difference has no direction, so each pair must give the same figure when it is
        // swapped. The tolerance fits the four decimals of the expected values.
        EXPECT_NEAR(DeltaE2000(c.second, c.first), c.deltaE, 1e-4) << c.deltaE;
    }
}

TEST(DeltaE2000, BetweenSrgbColours) {
    SrgbToLab toLab;
    // MediumAquamarine as POV-Ray and as the web define it, worked out apart from the library.
    EXPECT_NEAR(DeltaE2000(toLab({50, 204, 153}), toLab({102, 205, 170})), 4.8976, 0.01);
    EXPECT_DOUBLE_EQ(DeltaE2000(toLab({50, 204, 153}), toLab({50, 204, 153})), 0.0);
}

TEST(ColorLikeness, NearestEntryToAComposition) {
    struct Case {
        SwatchRgb colour;
        const char* nearest;
    };
    // One object serves all the cases, so an answer must not depend on the colours asked about
    // before.
    ColorLikeness likeness;
    for (Case c : {Case{{250, 5, 5}, "Red"}, Case{{0, 0, 205}, "Blue"},
                   Case{{200, 200, 200}, "Gray80"}, Case{{128, 128, 128}, "Gray50"},
                   // White equals Clear, which comes first.
                   Case{{255, 255, 255}, "Clear"}, Case{{250, 250, 10}, "Yellow"}}) {
        std::optional<Likeness> found = likeness.Nearest(BuiltIns(), c.colour);
        ASSERT_TRUE(found) << c.nearest;
        EXPECT_EQ(BuiltIns().ColorName[found->index], c.nearest);
    }
    // Pins the distance as well as the name, as a wrong scale could still rank the entries
    // rightly.
    std::optional<Likeness> red = likeness.Nearest(BuiltIns(), {250, 5, 5});
    EXPECT_NEAR(red->deltaE, 1.0668, 0.01);
}

TEST(ColorLikeness, FiveNearestOthersInOrderOfDistance) {
    ColorLikeness likeness;
    const ColorTable& table = BuiltIns();
    std::vector<Likeness> found = likeness.NearestOthers(table, 19, 5);
    // The call above uses the bare number 19, so this makes sure it still stands for Gray50 before
    // the names are compared.
    ASSERT_EQ(table.ColorName[19], "Gray50");
    EXPECT_EQ(Names(table, found),
              (std::vector<std::string>{"Gray55", "Gray45", "Gray60", "Gray40", "Gray65"}));
    EXPECT_NEAR(found[0].deltaE, 4.3565, 0.01);
}

TEST(ColorLikeness, OthersLeaveOutTheEntrysNameAndRepeatNoName) {
    // A copy, as the shared table must stay as it is. The entries appended become 29, 30 and 31.
    ColorTable table = BuiltIns();
    Append(table, "Gray50", "0.5", "0.5", "0.5");
    // 0.55 * 255 is 140.25, so 140, which is Gray55's value too. The two lie equally far from
    // Gray50, and the earlier entry, Gray55, is listed first.
    Append(table, "Twin", "0.55", "0.55", "0.55");
    Append(table, "Twin", "0.55", "0.55", "0.55");
    ColorLikeness likeness;
    // From the later Gray50: the earlier one is the same name, and Twin comes once.
    EXPECT_EQ(Names(table, likeness.NearestOthers(table, 29, 3)),
              (std::vector<std::string>{"Gray55", "Twin", "Gray45"}));
}

TEST(ColorLikeness, ComponentsOutsideTheRangeCompareByTheirClampedIndexValues) {
    ColorTable table;
    // 1.5 is clamped to 255 and -0.1 to 0, and text that is no number counts as 0. The entry
    // therefore compares as {255, 0, 0}, at no distance from the first colour asked for.
    Append(table, "Odd", "1.5", "-0.1", "none");
    // 1e400 is too large for a double and counts as 0, not as 255, and so does nan. 0.5 gives
    // 127.5, rounded to 128, so the entry compares as {0, 0, 128}.
    Append(table, "Huge", "1e400", "nan", "0.5");
    Append(table, "Gray", "0.5", "0.5", "0.5");
    ColorLikeness likeness;
    std::optional<Likeness> red = likeness.Nearest(table, {255, 0, 0});
    ASSERT_TRUE(red);
    EXPECT_EQ(red->index, 1);
    EXPECT_NEAR(red->deltaE, 0.0, 1e-9);
    std::optional<Likeness> navy = likeness.Nearest(table, {0, 0, 128});
    ASSERT_TRUE(navy);
    EXPECT_EQ(navy->index, 2);
    EXPECT_NEAR(navy->deltaE, 0.0, 1e-9);
}

TEST(ColorLikeness, NothingToChooseFromInATableOfOneOrNone) {
    ColorTable table;
    ColorLikeness likeness;
    EXPECT_FALSE(likeness.Nearest(table, {0, 0, 0}));
    // Entry 1 does not exist in the empty table: the answer must be an empty list, not a read past
    // the entries.
    EXPECT_TRUE(likeness.NearestOthers(table, 1, 5).empty());
    Append(table, "Only", "0.0", "0.0", "0.0");
    // The colour asked for is the very colour of the only entry, and still there is no answer: a
    // choice takes at least two entries.
    EXPECT_FALSE(likeness.Nearest(table, {0, 0, 0}));
    EXPECT_TRUE(likeness.NearestOthers(table, 1, 5).empty());
}

TEST(ColorLikeness, FollowsTheTableAsItChanges) {
    ColorTable table;
    Append(table, "Dark", "0.0", "0.0", "0.0");
    Append(table, "Light", "1.0", "1.0", "1.0");
    // The same object is kept through all the changes below, so anything it remembers of the table
    // has to be checked against the table at each call.
    ColorLikeness likeness;
    EXPECT_EQ(likeness.Nearest(table, {250, 0, 0})->index, 2);
    // Appended, as a commit appends.
    Append(table, "Rose", "1.0", "0.0", "0.0");
    EXPECT_EQ(likeness.Nearest(table, {250, 0, 0})->index, 3);
    // Changed in place, as a reload of another colour file changes it.
    table.ColorRed[3] = "0.0";
    table.ColorBlue[3] = "1.0";
    EXPECT_EQ(likeness.Nearest(table, {0, 0, 250})->index, 3);
    // Entry 3 is no longer red, so the answer goes back to Light, as before Rose was appended.
    EXPECT_EQ(likeness.Nearest(table, {250, 0, 0})->index, 2);
    // Shorter again: the dropped entry is gone.
    table.ColorCount = 2;
    EXPECT_EQ(likeness.Nearest(table, {0, 0, 250})->index, 1);
}

TEST(ColorLikeness, EntriesWithoutANameAreNeverNamed) {
    ColorTable table;
    Append(table, "", "1.0", "0.0", "0.0");
    Append(table, "Dark", "0.0", "0.0", "0.0");
    Append(table, "Light", "1.0", "1.0", "1.0");
    ColorLikeness likeness;
    // The nameless entry is exactly the colour asked for, at distance 0, and must still be passed
    // over for a named one farther away.
    EXPECT_NE(likeness.Nearest(table, {255, 0, 0})->index, 1);
    for (const Likeness& other : likeness.NearestOthers(table, 2, 5))
        EXPECT_NE(other.index, 1);
}

TEST(DeltaEText, OneDecimalWithAPoint) {
    struct Case {
        double deltaE;
        const char* text;
    };
    // 2.96 rounds up across the whole number to 3.0, and 0.04 rounds down to 0.0. A whole number
    // keeps its decimal, so 100 reads 100.0.
    for (Case c : {Case{1.84, "1.8"}, Case{0.0, "0.0"}, Case{0.04, "0.0"}, Case{100, "100.0"},
                   Case{2.96, "3.0"}})
        EXPECT_EQ(DeltaEText(c.deltaE), c.text) << c.deltaE;
}

TEST(NearestToComposed, SameIndexValuesNameTheEntryOkWouldAskAbout) {
    ColorLikeness likeness;
    struct Case {
        IndexTriple composed;
        const char* name;
        bool same;
    };
    // The flag is true only if all three index values equal the entry's. Where two entries are
    // equal, as Clear and White are, the first one is named.
    for (Case c : {Case{{255, 255, 255}, "Clear", true}, Case{{128, 128, 128}, "Gray50", true},
                   Case{{250, 5, 5}, "Red", false}, Case{{200, 200, 200}, "Gray80", false}}) {
        std::optional<NearestEntry> nearest = NearestToComposed(BuiltIns(), likeness, c.composed);
        ASSERT_TRUE(nearest) << c.name;
        EXPECT_EQ(BuiltIns().ColorName[nearest->index], c.name);
        EXPECT_EQ(nearest->same, c.same) << c.name;
    }
}

TEST(NearestToComposed, ClampedTwinIsNearButNotTheSame) {
    ColorTable table;
    Append(table, "Over", "1.5", "0.0", "0.0");
    Append(table, "Dark", "0.0", "0.0", "0.0");
    ColorLikeness likeness;
    // OK's scan compares index values as they are: 383 is not 255.
    std::optional<NearestEntry> nearest = NearestToComposed(table, likeness, {255, 0, 0});
    ASSERT_TRUE(nearest);
    // Over is clamped to {255, 0, 0} for the likeness, so it is found at distance 0. Sameness is
    // judged on the unclamped values, so the two answers part here.
    EXPECT_EQ(nearest->index, 1);
    EXPECT_FALSE(nearest->same);
}

TEST(NearestToComposed, NoneForATableOfOne) {
    ColorTable table;
    Append(table, "Only", "1.0", "0.0", "0.0");
    ColorLikeness likeness;
    // The composed colour equals the only entry, but the table is too small for a nearest entry,
    // so not even a sameness is reported.
    EXPECT_FALSE(NearestToComposed(table, likeness, {255, 0, 0}));
}

} // namespace
} // namespace orvanel
