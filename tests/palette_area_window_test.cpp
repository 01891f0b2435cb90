// The palette area: pictures kept to their place, the hint shown in place of a picture, the
// swatches' tooltips, the selection box on any colour, paging after an added colour.
#include <QApplication>
#include <QTest>

#include <algorithm>

#include "addcolor/ui/frmaddcolor.h"
#include "base/ui/localtext.h"
#include "base/ui/twips.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

// Drives the real window over files written to a temporary folder, then checks what the palette
// area shows: picture, hint, tooltip or selection box. Files are written before Start(), because
// the window reads them as it starts; later changes need the startup sequence again. Tests that
// open several windows reset the fixture's window between rounds, while the folder keeps what
// earlier rounds wrote. The expected palette numbers rest on 28 built-in entries coming before the
// file's own, and on 144 entries to a palette.
const QString kNoPictures = QStringLiteral("No palette pictures yet: press Update to render them.");

class PaletteAreaTest : public WindowTest {
protected:
    // isVisibleTo() asks whether the label would show if the window did, so the answer does not
    // depend on the window being on the screen.
    bool HintShown() const { return Ui(*window).lblPaletteHint->isVisibleTo(window.get()); }
    // A hidden hint reads as empty, so one comparison with a text checks both that the label shows
    // and what it says.
    QString Hint() const { return HintShown() ? Ui(*window).lblPaletteHint->text() : QString(); }
};

TEST_F(PaletteAreaTest, ABitmapLargerThanTheAreaIsCutOffAtItsEdges) {
    WriteColorFile(GeneratedColorFile(10));
    QImage large(600, 600, QImage::Format_RGB32);
    large.fill(QColor(12, 200, 34));
    ASSERT_TRUE(large.save(FromLocal(folder.File("Colors01.bmp")), "BMP"));
    FrmColor& w = Start();
    // The label keeps the whole picture at its own size; only its geometry limits what is painted.
    EXPECT_EQ(Ui(w).imgSamples[1]->Picture().size(), QSize(600, 600));
    EXPECT_EQ(Ui(w).imgSamples[1]->geometry(), TwipsRect(100, 640, 3600, 3600));
    const QImage shown = w.grab().toImage();
    EXPECT_EQ(shown.pixelColor(TwipsRect(100, 640, 3600, 3600).center()), QColor(12, 200, 34));
    for (QWidget* control : std::initializer_list<QWidget*>{Ui(w).cmdCancel, Ui(w).lstSortName,
                                                            Ui(w).cmdCopy, Ui(w).picColor}) {
        // A picture spilling out of its area would cover these neighbours. childAt() returns the
        // innermost widget, which for a list is its viewport, so a descendant of the control
        // counts as a hit too.
        QPoint centre = control->mapTo(&w, control->rect().center());
        QWidget* hit = w.childAt(centre);
        EXPECT_TRUE(hit == control || control->isAncestorOf(hit))
            << control->metaObject()->className();
        EXPECT_NE(shown.pixelColor(centre), QColor(12, 200, 34));
    }
}

TEST_F(PaletteAreaTest, WithoutAPictureTheAreaSaysToPressUpdate) {
    // 28 built-in entries and 200 declared ones make 228, hence two palettes. Only the second gets
    // a bitmap, so paging has to hide the hint and, on wrapping round to the first, show it again.
    WriteColorFile(GeneratedColorFile(200));
    WriteBitmap("Colors02.bmp", Qt::blue);
    FrmColor& w = Start();
    EXPECT_EQ(Hint(), kNoPictures);
    EXPECT_TRUE(TwipsRect(100, 640, 3600, 3600).contains(Ui(w).lblPaletteHint->geometry()));
    PressPaletteNumber();
    EXPECT_EQ(VisiblePalette(), 2);
    EXPECT_FALSE(HintShown());
    PressPaletteNumber();
    EXPECT_EQ(Hint(), kNoPictures);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(PaletteAreaTest, AnAbandonedLoadSaysWhy) {
    std::string tooMany;
    // The declarations all share the name C: the limit of 1700 counts declarations, not distinct
    // names.
    for (int i = 0; i < 1701; ++i)
        tooMany += "#declare C = color red 0 green 0 blue 0;\n";
    struct Case {
        const char* what;
        bool settings;
        std::string file; // no file when empty
        const char* hint;
    };
    const Case cases[] = {
        {"no settings", false, "", "No colour file is named: set PovColorInc in Orvanel.ini."},
        {"a missing file", true, "", "The colour file colors.inc cannot be read."},
        {"no semicolon", true,
         "// mine\r\n#declare A = color red 1 green 0 blue 0;\r\n\r\n"
         "#declare B = color red 0 green 1 blue 0\r\n",
         "Line 4 of the colour file colors.inc declares a colour without \";\"."},
        {"1701 declarations", true, tooMany,
         "The colour file colors.inc declares more than 1700 colours."},
    };
    for (const Case& c : cases) {
        if (c.settings)
            folder.Write("Orvanel.ini", SettingsText(folder.File("colors.inc")));
        if (!c.file.empty())
            folder.Write("colors.inc", c.file);
        Start();
        EXPECT_EQ(ToLocal(Hint()), c.hint) << c.what;
        EXPECT_TRUE(platform.messages.empty()) << c.what;
        window.reset();
    }
}

TEST_F(PaletteAreaTest, AReloadThatCompletesAgainForgetsTheReason) {
    WriteColorFile("#declare Broken = color red 1 green 1 blue 1\n");
    FrmColor& w = Start();
    EXPECT_NE(Hint(), kNoPictures);
    WriteColorFile(GeneratedColorFile(3));
    // The same window loads again, so a reason kept from the first load would still be there to
    // show.
    RunStartupSequence(w);
    EXPECT_EQ(Hint(), kNoPictures);
}

TEST_F(PaletteAreaTest, SwatchesTellTheirNameAndIndexValues) {
    WriteColorFile("#declare <b>Bold</b> = color red 0.5 green 0.25 blue 1;\n"
                   "#declare Sky = color red 0.501961 green 0.25098 blue 1.0;\n");
    WriteBitmap("Colors01.bmp", Qt::gray);
    Start();
    struct Case {
        QPoint pixel;
        const char* tip; // empty: none
    };
    // The pixels fit cells of 20 pixels, twelve to a row: (105, 45) is column 5 of row 2, counted
    // from 0, so entry 2 * 12 + 5 + 1 = 30, Sky. The tip is rich text, so a name's own markup must
    // arrive escaped. Components are rounded: 0.25 * 255 = 63.75 gives 64.
    const Case cases[] = {
        {{3, 3}, "Red<br>r: 255  g: 0  b: 0"},
        {{105, 45}, "Sky<br>r: 128  g: 64  b: 255"},
        {{85, 45}, "&lt;b&gt;Bold&lt;/b&gt;<br>r: 128  g: 64  b: 255"},
        {{125, 45}, ""}, // beyond the table
        {{242, 3}, ""},  // the strip beyond the grid
    };
    for (const Case& c : cases) {
        QString tip = ToolTipAt(c.pixel);
        if (*c.tip)
            EXPECT_TRUE(tip.contains(QString::fromUtf8(c.tip))) << tip.toStdString();
        else
            EXPECT_TRUE(tip.isEmpty()) << tip.toStdString();
    }
}

TEST_F(PaletteAreaTest, TheSelectionBoxStandsOutOnRedWhiteAndBlack) {
    WriteColorFile(GeneratedColorFile(10));
    for (QColor cell : {QColor(Qt::red), QColor(Qt::white), QColor(Qt::black)}) {
        WriteBitmap("Colors01.bmp", cell);
        FrmColor& w = Start();
        // Grabbing the window, not the box alone, takes in the bitmap beneath it.
        const QImage box = w.grab(Ui(w).shpBox->geometry()).toImage();
        float strongest = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                strongest = std::max(
                    strongest, std::abs(box.pixelColor(x, y).lightnessF() - cell.lightnessF()));
        // Pure red has lightness 0.5, so nothing can differ from it by more than 0.5; the bound
        // asks for a nearly white or nearly black pixel there.
        EXPECT_GE(strongest, 0.45f) << cell.name().toStdString();
        window.reset();
    }
}

TEST_F(PaletteAreaTest, PagingAfterAnAddedPaletteStaysWithinThePalettes) {
    WriteColorFile(GeneratedColorFile(116)); // 144 entries: one full palette
    WriteBitmap("Colors01.bmp", Qt::red);
    FrmColor& w = Start();
    QTest::mouseClick(Ui(w).cmdAddColor, Qt::LeftButton);
    FrmAddColor* dialog = AddColorDialog(w);
    ASSERT_NE(dialog, nullptr);
    Ui(*dialog).txtColorName->setText("Added");
    Ui(*dialog).txtR->setText("3");
    Ui(*dialog).txtG->setText("250");
    Ui(*dialog).txtB->setText("7");
    QTest::mouseClick(Ui(*dialog).cmdOK, Qt::LeftButton);
    ASSERT_EQ(State(w).table->ColorCount, 145);
    // Adding a colour raises the entry count but not the palette count, so entry 145 lies on a
    // palette 2 that has no picture yet. Paging from there must lead back to palette 1 in both
    // directions.
    ASSERT_EQ(State(w).PaletteCount, 1);

    Ui(w).lstSortName->setCurrentItem(
        Ui(w).lstSortName->findItems("Added", Qt::MatchExactly).front());
    EXPECT_EQ(Ui(w).lblPaletteNum->text(), "2");
    EXPECT_EQ(Hint(), kNoPictures);
    PressPaletteNumber();
    EXPECT_EQ(Ui(w).lblPaletteNum->text(), "1");
    EXPECT_EQ(VisiblePalette(), 1);
    EXPECT_FALSE(HintShown());

    Ui(w).lstSortName->setCurrentItem(
        Ui(w).lstSortName->findItems("Added", Qt::MatchExactly).front());
    PressPaletteNumber(Qt::ShiftModifier);
    EXPECT_EQ(Ui(w).lblPaletteNum->text(), "1");
    EXPECT_EQ(Shown(), "Red");
}

} // namespace
} // namespace orvanel::test
