// The palette grid arithmetic and the clipboard texts.
#include <gtest/gtest.h>

#include "mainwindow/copytext.h"
#include "mainwindow/lastpalette.h"
#include "mainwindow/palettegrid.h"
#include "table/colorloader.h"
#include "table/normalize.h"

namespace orvanel {
namespace {

// Checks arithmetic and texts that need no window: from a point to a cell, from a cell to an entry
// number and back, paging and choosing palettes, and the texts made for copying. The arithmetic
// tests call free functions on plain values. The copy tests share a fixture that loads two
// declarations behind the built-in entries and normalizes the table before each test, so a name
// and an entry number can both be used to reach them.
TEST(HitCell, TwentyPixelCellsAndAnIgnoredStrip) {
    struct Case {
        float x, y, f;
        std::optional<Cell> cell;
    };
    // With 15 as the third value a cell is 20 * 15 = 300 wide, so 299 is still in column 1 and 300
    // starts column 2. Twelve cells end at 3600, and from there on no cell is hit.
    const Case cases[] = {
        {1, 1, 15, Cell{1, 1}},
        {299, 299, 15, Cell{1, 1}},
        {300, 1, 15, Cell{1, 2}},
        {1, 300, 15, Cell{2, 1}},
        {3599, 3599, 15, Cell{12, 12}},
        {3600, 1, 15, std::nullopt},
        {1, 3600, 15, std::nullopt},
        {3674, 3674, 15, std::nullopt},
        {239.9f * 12, 1, 12, Cell{1, 12}},
        {240 * 12, 1, 12, std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<Cell> cell = HitCell(c.x, c.y, c.f);
        // Both must agree on having a cell before the block below reads c.cell, since it tests
        // only the computed one.
        ASSERT_EQ(cell.has_value(), c.cell.has_value()) << c.x << "," << c.y;
        if (cell) {
            EXPECT_EQ(cell->row, c.cell->row) << c.x << "," << c.y;
            EXPECT_EQ(cell->column, c.cell->column) << c.x << "," << c.y;
        }
    }
}

TEST(PaletteGrid, EntriesAndPalettes) {
    // Entries run along rows of 12, so a palette holds 144 and the second starts at 145. Cell {1,
    // 2} there is 146, and CellOf leads back from it.
    EXPECT_EQ(EntryAt({1, 1}, 1), 1);
    EXPECT_EQ(EntryAt({12, 12}, 1), 144);
    EXPECT_EQ(EntryAt({1, 2}, 2), 146);
    EXPECT_EQ(PaletteOf(144), 1);
    EXPECT_EQ(PaletteOf(145), 2);
    EXPECT_EQ(CellOf(146).row, 1);
    EXPECT_EQ(CellOf(146).column, 2);
    EXPECT_EQ(CellOf(144).row, 12);
}

TEST(TurnPalette, WrapsAtBothEndsAndPagesFromBeyondTheCountAsFromTheLast) {
    struct Case {
        int palette, count;
        bool back;
        int turned;
    };
    // From beyond the count, forward gives the first palette and back gives the last: 5 of 3 turns
    // to 1 or to 3.
    for (Case c :
         {Case{1, 3, false, 2}, Case{3, 3, false, 1}, Case{1, 3, true, 3}, Case{3, 3, true, 2},
          Case{1, 1, false, 1}, Case{1, 1, true, 1}, Case{2, 1, false, 1}, Case{2, 1, true, 1},
          Case{5, 3, false, 1}, Case{5, 3, true, 3}}) {
        EXPECT_EQ(TurnPalette(c.palette, c.count, c.back), c.turned)
            << c.palette << " of " << c.count << (c.back ? " back" : " forward");
    }
}

TEST(ChoosePalette, LastPaletteRoundsHalvesToEvenAndFallsBackToOne) {
    struct Case {
        const char* text;
        int palettes;
        int chosen;
    };
    // 2.5 gives 2 and 3.5 gives 4. Text that is no number, a number too large for a double and a
    // palette outside 1 to the count all give 1.
    for (Case c :
         {Case{"3", 2, 1}, Case{"0", 2, 1}, Case{"-1", 2, 1}, Case{"", 2, 1}, Case{"word", 2, 1},
          Case{"2", 2, 2}, Case{"2.5", 4, 2}, Case{"3.5", 4, 4}, Case{"1e400", 4, 1}}) {
        EXPECT_EQ(ChoosePalette(c.text, c.palettes), c.chosen) << c.text;
    }
}

class CopyTextTest : public ::testing::Test {
protected:
    // The two declarations become entries 29 and 30. Their components have one to six decimals, so
    // the percent texts show whether digits are kept as written.
    void SetUp() override {
        ASSERT_EQ(LoadColorTableFromText(table,
                                         "#declare D1 = color red 0.1 green 0.12 blue 0.123;\n"
                                         "#declare D4 = color red 0.1234 green 0.12345 blue "
                                         "0.123456;\n"),
                  LoadResult::Completed);
        NormalizeComponents(table);
    }
    ColorTable table;
};

TEST_F(CopyTextTest, SixFormsExactly) {
    struct Case {
        const char* name;
        CopyForm form;
        bool declare;
        const char* text;
    };
    // Index values are components times 255, rounded: 0.1 is 25.5 and gives 26, 0.123 is 31.365
    // and gives 31.
    const Case cases[] = {
        {"Red", CopyForm::Name, false, "Red"},
        {"Red", CopyForm::Name, true, "pigment {color Red}"},
        {"D1", CopyForm::Index, false, "<26, 31, 31>/255"},
        {"D1", CopyForm::Index, true,
         "#declare D1 = color <26, 31, 31>/255;\r\npigment {color D1}"},
        {"D1", CopyForm::Percent, false, "0.1, 0.12, 0.123"},
        {"D4", CopyForm::Percent, true,
         "#declare D4 = color red 0.1234 green 0.12345 blue 0.123456;\r\npigment {color D4}"},
        {"Gray50", CopyForm::Index, false, "<128, 128, 128>/255"},
    };
    for (const Case& c : cases) {
        CopyText copy = MakeCopyText(table, c.name, c.form, c.declare);
        EXPECT_EQ(copy.text, c.text) << c.name;
        EXPECT_EQ(copy.failedSteps, 0) << c.name;
    }
}

TEST_F(CopyTextTest, NothingSelectedFailsEachComponentStep) {
    // An empty name leaves the three components blank and counts each as a failed step, yet the
    // fixed text around them is still made.
    CopyText index = MakeCopyText(table, "", CopyForm::Index, false);
    EXPECT_EQ(index.failedSteps, 3);
    EXPECT_EQ(index.text, "<, , >/255");
    CopyText percent = MakeCopyText(table, "", CopyForm::Percent, true);
    EXPECT_EQ(percent.failedSteps, 3);
    EXPECT_EQ(percent.text, "#declare  = color red  green  blue ;\r\npigment {color }");
    EXPECT_EQ(MakeCopyText(table, "", CopyForm::Name, true).text, "pigment {color }");
}

TEST_F(CopyTextTest, ComponentTextInBothForms) {
    // Entry 29 is D1. The two spaces at the end belong to the text.
    EXPECT_EQ(ComponentText(table, 29, false), "r: 0.1  g: 0.12  b: 0.123  ");
    EXPECT_EQ(ComponentText(table, 29, true), "r: 26  g: 31  b: 31  ");
}

} // namespace
} // namespace orvanel
