// Selecting by swatch and by name, paging and the component text.
#include <QTest>

#include "base/ui/localtext.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

// Adds a reader of the shown colour to the window fixture. The tests press pixels on a grid of
// 20-pixel cells, 12 to a row and 144 to a palette. Entries count from 1 across the palettes, with
// 28 fixed colours ahead of those from the file.
class SelectionTest : public WindowTest {
protected:
    // The swatch carries its colour in the widget palette's Window role, so it can be read without
    // grabbing pixels.
    QColor Swatch() const { return Ui(*window).picColor->palette().color(QPalette::Window); }
};

TEST_F(SelectionTest, PressPositionsSelectTheirCells) {
    WriteColorFile(GeneratedColorFile(200));
    FrmColor& w = Start();
    struct Case {
        QPoint pixel;
        int palette;
        int index;
    };
    // A cell is pixel / 20 on each axis: {100, 100} is column 6 of row 6, so entry 144 + 5 * 12 +
    // 6 = 210 on palette 2. Past pixel 239, on either axis, a press is expected to select cell 144
    // and not the nearest cell.
    const Case cases[] = {
        {{0, 0}, 1, 1},
        {{19, 19}, 1, 1},
        {{20, 0}, 1, 2},
        {{239, 0}, 1, 12},
        {{0, 20}, 1, 13},
        {{239, 239}, 1, 144},
        {{240, 5}, 1, 144},
        {{5, 244}, 1, 144},
        {{100, 100}, 2, 144 + 5 * 12 + 6},
        {{119, 19}, 2, 144 + 6},
        // Entry 228 is the last: later cells of palette 2 do nothing.
        {{60, 120}, 2, 144 + 6 * 12 + 4},
        {{80, 140}, 2, 144 + 6 * 12 + 4},
    };
    for (const Case& c : cases) {
        // The cases for palette 1 come first, so this pages once. Another press would wrap back to
        // palette 1, and paging also resets the selection, which the last case needs to find as
        // the case before it left it.
        if (c.palette != VisiblePalette())
            PressPaletteNumber();
        PressPalette(c.pixel);
        const int expected = c.index;
        EXPECT_EQ(State(w).CurrentIndex, expected) << c.pixel.x() << "," << c.pixel.y();
        EXPECT_EQ(Shown(), State(w).table->ColorName[expected]);
        // Turns an entry into its place, 1 to 144, on its palette. Taking 1 off before dividing
        // keeps column 12 in its own row: place 12 gives 11 % 12 + 1 = 12 and 11 / 12 + 1 = 1.
        int d = expected - 144 * (c.palette - 1);
        EXPECT_EQ(BoxCell(), QPoint((d - 1) % 12 + 1, (d - 1) / 12 + 1)) << expected;
        EXPECT_EQ(ListSelection(), Shown());
    }
}

TEST_F(SelectionTest, ASelectionShowsItsSwatchComponentsAndPalette) {
    WriteColorFile("#declare Over = color red 1.5 green -0.2 blue 0.5;\n");
    FrmColor& w = Start();
    PressPalette({83, 3});
    EXPECT_EQ(Shown(), "Cyan");
    EXPECT_EQ(Swatch(), QColor(0, 255, 255));
    EXPECT_EQ(ToLocal(Ui(w).lblRGB->text()), "r: 0.0  g: 1.0  b: 1.0  ");
    // Column 5 of row 3 is 2 * 12 + 5 = 29, the first entry after the fixed colours.
    PressPalette({85, 45});
    EXPECT_EQ(Shown(), "Over");
    // Index values beyond 0..255 are painted clamped.
    EXPECT_EQ(Swatch(), QColor(255, 0, 128));
    EXPECT_EQ(Ui(w).lblPaletteNum->text(), "1");
}

TEST_F(SelectionTest, PagingWrapsBothWaysAndSelectsTheFirstCell) {
    WriteColorFile(GeneratedColorFile(400)); // 428 entries, 3 palettes
    FrmColor& w = Start();
    struct Step {
        Qt::KeyboardModifiers modifiers;
        int palette;
    };
    // Shift reverses the direction and Control makes no difference, alone or with Shift. The steps
    // go forwards to 2, 3 and 1, then backwards to 3, 2 and 1, so both wraps are met.
    for (Step s :
         {Step{Qt::NoModifier, 2}, Step{Qt::NoModifier, 3}, Step{Qt::NoModifier, 1},
          Step{Qt::ShiftModifier, 3}, Step{Qt::ShiftModifier, 2},
          Step{Qt::ShiftModifier | Qt::ControlModifier, 1}, Step{Qt::ControlModifier, 2}}) {
        // Moves the selection to place 66, so that place 1 afterwards is the work of the paging.
        // Palette 3 holds 428 - 288 = 140 entries, so this cell is filled there too.
        PressPalette({100, 100});
        PressPaletteNumber(s.modifiers);
        EXPECT_EQ(VisiblePalette(), s.palette);
        EXPECT_EQ(Ui(w).lblPaletteNum->text(), QString::number(s.palette));
        EXPECT_EQ(State(w).CurrentIndex, 144 * (s.palette - 1) + 1);
        EXPECT_EQ(BoxCell(), QPoint(1, 1));
    }
}

TEST_F(SelectionTest, PagingWithOnePaletteStaysOnIt) {
    WriteColorFile(GeneratedColorFile(5));
    FrmColor& w = Start();
    // Selects entry 4, so that going back to entry 1 shows paging did something although the
    // palette stays the same.
    PressPalette({60, 0});
    for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        PressPaletteNumber(modifiers);
        EXPECT_EQ(VisiblePalette(), 1);
        EXPECT_EQ(State(w).CurrentIndex, 1);
    }
}

TEST_F(SelectionTest, AListChoicePagesToItsPalette) {
    WriteColorFile(GeneratedColorFile(200));
    FrmColor& w = Start();
    QList<QListWidgetItem*> found = Ui(w).lstSortName->findItems("C150", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    Ui(w).lstSortName->setCurrentItem(found.front());
    EXPECT_EQ(Shown(), "C150");
    // C150 follows the 28 fixed colours as entry 178, which is place 34 on palette 2: column 33 %
    // 12 + 1 = 10, row 33 / 12 + 1 = 3.
    EXPECT_EQ(State(w).CurrentIndex, 178);
    EXPECT_EQ(VisiblePalette(), 2);
    EXPECT_EQ(BoxCell(), QPoint(10, 3));
    // The keyboard moves the selection through the list as well.
    Ui(w).lstSortName->setFocus();
    QTest::keyClick(Ui(w).lstSortName, Qt::Key_Home);
    EXPECT_EQ(Shown(), ToLocal(Ui(w).lstSortName->item(0)->text()));
    EXPECT_EQ(VisiblePalette(), 1);
}

TEST_F(SelectionTest, TwinsSelectTheFirstCopyAndTheLastListEntry) {
    WriteColorFile("#declare Twin = color red 0.2 green 0 blue 0;\n"
                   "#declare Twin = color red 0.4 green 0 blue 0;\n"
                   "#declare Red.Dark = color red 0.5 green 0 blue 0;\n"
                   "#declare Red = color red 0.6 green 0 blue 0;\n");
    FrmColor& w = Start();
    PressPalette({105, 45}); // entry 30, the second Twin
    // The selection goes by name and takes the first entry that has it, so the box and the swatch
    // are those of entry 29: 0.2 * 255 = 51.
    EXPECT_EQ(State(w).CurrentIndex, 29);
    EXPECT_EQ(BoxCell(), QPoint(5, 3));
    EXPECT_EQ(Swatch(), QColor(51, 0, 0));
    EXPECT_EQ(Ui(w).lstSortName->selectedItems().size(), 1);
    EXPECT_EQ(
        Ui(w).lstSortName->row(Ui(w).lstSortName->selectedItems().front()),
        Ui(w).lstSortName->row(Ui(w).lstSortName->findItems("Twin", Qt::MatchExactly).back()));

    PressPalette({125, 45}); // Red.Dark: the list entry is Red.Dark, the selection Red
    EXPECT_EQ(ListSelection(), "Red.Dark");
    // Entry 32 is called Red as well, so index 1 shows that the first match wins here too.
    EXPECT_EQ(State(w).CurrentIndex, 1);
    EXPECT_EQ(Shown(), "Red");
}

TEST_F(SelectionTest, TheComponentTextTogglesBetweenForms) {
    WriteColorFile(GeneratedColorFile(1));
    FrmColor& w = Start();
    PressPalette({125, 25});
    EXPECT_EQ(Shown(), "Gray50");
    EXPECT_EQ(ToLocal(Ui(w).lblRGB->text()), "r: 0.5  g: 0.5  b: 0.5  ");
    ClickComponentText();
    // The check box holds the chosen form, and a click on the text flips it. In the index form 0.5
    // * 255 = 127.5 is shown as 128.
    EXPECT_TRUE(Ui(w).chkIndex->isChecked());
    EXPECT_EQ(ToLocal(Ui(w).lblRGB->text()), "r: 128  g: 128  b: 128  ");
    // The form has to outlast a change of selection.
    PressPalette({0, 0});
    EXPECT_EQ(ToLocal(Ui(w).lblRGB->text()), "r: 255  g: 0  b: 0  ");
    ClickComponentText();
    EXPECT_EQ(ToLocal(Ui(w).lblRGB->text()), "r: 1.0  g: 0.0  b: 0.0  ");
}

TEST(SelectionWithoutTable, TogglingOnlyChangesTheForm) {
    TempFolder folder;
    RecordingPlatform platform;
    // Built without the fixture and with nothing written to the folder, so there are no components
    // to show. Declared last, the window is destroyed before the folder and the platform it was
    // given.
    FrmColor w(folder.Path(), platform);
    QTest::mouseClick(Ui(w).lblRGB, Qt::LeftButton);
    EXPECT_TRUE(Ui(w).chkIndex->isChecked());
    EXPECT_TRUE(Ui(w).lblRGB->text().isEmpty());
}

} // namespace
} // namespace orvanel::test
