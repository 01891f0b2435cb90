// Start-up of the main window: settings, table, palette images, name list, Edit and Close.
#include <QApplication>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <filesystem>

#include "base/platformchoices.h"
#include "base/ui/localtext.h"
#include "base/ui/twips.h"
#include "mainwindow/ui/indexedpicture.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

// Adds nothing to the fixture; the type gives these tests a suite name of their own.
class StartupTest : public WindowTest {};

TEST_F(StartupTest, WithoutSettingsTheWindowIsEmptyAndCloseSavesAnEmptyPalette) {
    FrmColor& w = Start();
    // Without a colour file there is an empty table, not a missing one, while the palette count
    // and the current palette hold no value at all.
    EXPECT_EQ(State(w).table->ColorCount, 0);
    EXPECT_FALSE(State(w).PaletteCount);
    EXPECT_FALSE(State(w).CurrentPalette);
    EXPECT_EQ(Ui(w).lstSortName->count(), 0);
    EXPECT_TRUE(Ui(w).lblColorName->text().isEmpty());
    EXPECT_TRUE(Ui(w).lblPaletteNum->text().isEmpty());
    // Slot 0 is there from the start; each palette adds a slot after it.
    EXPECT_EQ(Ui(w).imgSamples.size(), 1u);
    // Presses with no palette must do nothing rather than look up an entry.
    PressPalette({5, 5});
    PressPaletteNumber();
    EXPECT_TRUE(Ui(w).lblColorName->text().isEmpty());
    QTest::mouseClick(Ui(w).cmdCancel, Qt::LeftButton);
    // With no current palette the key is written with an empty value.
    EXPECT_EQ(folder.Read("Orvanel.ini"), "[ORVANEL]\r\nLastPalette=\r\n");
    EXPECT_EQ(platform.endings, 1);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(StartupTest, TwoPalettesFirstShownRedSelectedMissingBitmapCreatedEmpty) {
    // 117 colours and the 28 fixed ones make 145, one more than a palette holds, so the second
    // palette has a single entry.
    WriteColorFile(GeneratedColorFile(117));
    WriteBitmap("Colors01.bmp", Qt::red);
    FrmColor& w = Start();
    EXPECT_EQ(State(w).table->ColorCount, 145);
    EXPECT_EQ(State(w).PaletteCount, 2);
    // Slot 0 and one for each of the two palettes, so a palette's number is also its index. The
    // checks below use indexes 1 and 2, hence the ASSERT.
    ASSERT_EQ(Ui(w).imgSamples.size(), 3u);
    EXPECT_EQ(VisiblePalette(), 1);
    EXPECT_EQ(Ui(w).imgSamples[1]->Picture().size(), QSize(245, 245));
    EXPECT_EQ(Ui(w).imgSamples[1]->Picture().pixelColor(244, 244), QColor(Qt::red));
    // The missing bitmap leaves the picture null, yet an empty file now stands under its name.
    EXPECT_TRUE(Ui(w).imgSamples[2]->Picture().isNull());
    EXPECT_TRUE(folder.Exists("Colors02.bmp"));
    EXPECT_EQ(folder.Read("Colors02.bmp"), "");
    // The images lie on top of one another at the place of slot 0, and paging changes which of
    // them is seen.
    for (PaletteImage* image : Ui(w).imgSamples)
        EXPECT_EQ(image->pos(), Ui(w).imgSamples[0]->pos());
    EXPECT_EQ(Shown(), "Red");
    EXPECT_EQ(Ui(w).lblPaletteNum->text(), "1");
    EXPECT_EQ(Ui(w).shpBox->pos(), TwipsRect(100, 640, 1, 1).topLeft());
    EXPECT_EQ(ListSelection(), "Red");
    EXPECT_EQ(State(w).CurrentIndex, 1);
}

TEST_F(StartupTest, LastPaletteChoosesTheShownPaletteAndCloseStoresIt) {
    struct Case {
        const char* lastPalette;
        int shown;
    };
    // There are two palettes: 3 is out of range, and it, 0 and a word fall back to 1, while 2.5
    // counts as 2.
    for (Case c : {Case{"2", 2}, Case{"3", 1}, Case{"2.5", 2}, Case{"word", 1}, Case{"0", 1}}) {
        WriteColorFile(GeneratedColorFile(117), c.lastPalette);
        FrmColor& w = Start();
        EXPECT_EQ(VisiblePalette(), c.shown) << c.lastPalette;
        EXPECT_EQ(State(w).CurrentIndex, 144 * (c.shown - 1) + 1) << c.lastPalette;
        QTest::mouseClick(Ui(w).cmdCancel, Qt::LeftButton);
        // Closing stores the palette that was shown, not the text that was read, so 2.5 becomes 2
        // and word becomes 1.
        EXPECT_EQ(ReadIniValue(folder.File("Orvanel.ini"), "ORVANEL", "LastPalette"),
                  std::to_string(c.shown));
    }
}

TEST_F(StartupTest, BitmapNamesHaveThreeDigitsFromTenPalettes) {
    // 144 * 9 - 28 + 1 = 1269 colours and the 28 fixed ones make 1297, one more than nine full
    // palettes.
    WriteColorFile(GeneratedColorFile(144 * 9 - 28 + 1));
    Start();
    EXPECT_EQ(State(*window).PaletteCount, 10);
    for (const char* name : {"Colors001.bmp", "Colors009.bmp", "Colors010.bmp"})
        EXPECT_TRUE(folder.Exists(name)) << name;
    EXPECT_FALSE(folder.Exists("Colors01.bmp"));
}

TEST_F(StartupTest, BadBitmapsLoadNothingAndKeepTheirBytes) {
    WriteColorFile(GeneratedColorFile(200));
    folder.Write("Colors01.bmp", "BM not really a bitmap");
    WriteBitmap("Colors02.bmp", Qt::blue);
    std::string whole = folder.Read("Colors02.bmp");
    // Half of a proper bitmap: the header still describes more pixels than follow it.
    folder.Write("Colors02.bmp", whole.substr(0, whole.size() / 2));
    FrmColor& w = Start();
    EXPECT_TRUE(Ui(w).imgSamples[1]->Picture().isNull());
    EXPECT_EQ(folder.Read("Colors01.bmp"), "BM not really a bitmap");
    // A bitmap that cannot be loaded must not stop the start: the first colour is selected as
    // usual.
    EXPECT_EQ(Shown(), "Red");
}

TEST_F(StartupTest, ALaterRunWithFewerPalettesHidesTheRest) {
    WriteColorFile(GeneratedColorFile(300), "3");
    FrmColor& w = Start();
    EXPECT_EQ(VisiblePalette(), 3);
    WriteColorFile(GeneratedColorFile(10), "3");
    // Runs the sequence again on the same window. The stored palette 3 no longer exists among 38
    // entries, so palette 1 is shown.
    RunStartupSequence(w);
    EXPECT_EQ(State(w).PaletteCount, 1);
    EXPECT_EQ(VisiblePalette(), 1);
    // Slots 0 to 3 from the first run are kept, so the size tells nothing about the current number
    // of palettes; PaletteCount does.
    EXPECT_EQ(Ui(w).imgSamples.size(), 4u);
    // 10 + 28 names: the list is filled afresh, not added to.
    EXPECT_EQ(Ui(w).lstSortName->count(), 38);
}

TEST_F(StartupTest, AnAbandonedReloadKeepsWhatIsShown) {
    WriteColorFile(GeneratedColorFile(10));
    FrmColor& w = Start();
    PressPalette({30, 0});
    // The declaration lacks its closing semicolon, which makes the load give up.
    WriteColorFile("#declare Broken = color red 1 green 1 blue 1\n");
    RunStartupSequence(w);
    // The old table, count, selection and list stay together, so a failed load must not clear any
    // of these before it is sure of the new colours.
    EXPECT_EQ(State(w).table->ColorCount, 38);
    EXPECT_EQ(State(w).PaletteCount, 1);
    EXPECT_EQ(Shown(), "Green");
    EXPECT_EQ(Ui(w).lstSortName->count(), 38);
    // A wait cursor set for the load has to be taken off on the abandoned path too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(StartupTest, TheNameListSortsWithoutRegardToCaseAndKeepsTwins) {
    WriteColorFile("#declare zeta = color red 0 green 0 blue 0;\n"
                   "#declare Alpha = color red 0 green 0 blue 0;\n"
                   "#declare alpha = color red 0 green 0 blue 0;\n"
                   "#declare Red = color red 0 green 0 blue 0;\n");
    FrmColor& w = Start();
    std::vector<std::string> names;
    for (int i = 0; i < Ui(w).lstSortName->count(); ++i)
        names.push_back(ToLocal(Ui(w).lstSortName->item(i)->text()));
    ASSERT_EQ(names.size(), 32u);
    // In byte order alpha would come after the capitalised names; here it stands next to Alpha,
    // and both are kept.
    EXPECT_EQ(names[0], "Alpha");
    EXPECT_EQ(names[1], "alpha");
    EXPECT_EQ(names[2], "Black");
    EXPECT_EQ(names.back(), "zeta");
    // One Red is a fixed colour and the other comes from the file.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Red"), 2);
}

TEST_F(StartupTest, EditButtonsStartTheEditorWithThePathAsOneArgument) {
    WriteColorFile(GeneratedColorFile(1));
    FrmColor& w = Start();
    QTest::mouseClick(Ui(w).cmdEditIni, Qt::LeftButton);
    QTest::mouseClick(Ui(w).cmdEditInc, Qt::LeftButton);
    QTest::mouseClick(Ui(w).cmdEditSamples, Qt::LeftButton);
    QTest::mouseClick(Ui(w).cmdEditSamples, Qt::LeftButton);
    // The loop below indexes four starts, so a missing one has to end the test here.
    ASSERT_EQ(platform.started.size(), 4u);
    const std::string paths[] = {folder.File("Orvanel.ini"), colorInc, folder.File("Orvanel.inc"),
                                 folder.File("Orvanel.inc")};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(platform.started[i].program, platform::kEditorProgram);
        EXPECT_EQ(platform.started[i].arguments, std::vector<std::string>{paths[i]});
    }
    EXPECT_TRUE(platform.messages.empty());

    // A refused start is reported in one message whose lines are parted by CR. It names the file,
    // so that the user can open it by hand.
    platform.startSucceeds = false;
    QTest::mouseClick(Ui(w).cmdEditInc, Qt::LeftButton);
    EXPECT_EQ(platform.MessageTexts(),
              std::vector<std::string>{"Cannot open " + colorInc + "\rCannot Start " +
                                       platform::kEditorProgram +
                                       " (refused by the test).\rOpen the file in a text editor "
                                       "yourself."});
    EXPECT_EQ(platform.messages[0].title, "ORVANEL");
}

TEST_F(StartupTest, EditHandsTheEditorAnAbsolutePathThatReadsAsNoOption) {
    // A leading plus or dash could be taken for an option. Handing over the absolute path, worked
    // out from the current folder, puts other characters first.
    for (const char* name : {"+x.inc", "-x.inc"}) {
        folder.Write("Orvanel.ini", SettingsText(name));
        FrmColor& w = Start();
        // Drops the start recorded in the round before, so that exactly one is expected.
        platform.started.clear();
        QTest::mouseClick(Ui(w).cmdEditInc, Qt::LeftButton);
        ASSERT_EQ(platform.started.size(), 1u);
        ASSERT_EQ(platform.started[0].arguments.size(), 1u);
        const std::filesystem::path handed(platform.started[0].arguments[0]);
        EXPECT_TRUE(handed.is_absolute()) << handed;
        EXPECT_EQ(handed, std::filesystem::current_path() / name);
        EXPECT_TRUE(platform.messages.empty());
    }
}

TEST_F(StartupTest, LayoutInTwipsAtTheDesignResolution) {
    FrmColor& w = Start();
    // The pixel sizes below hold at 15 twips to the pixel, so at another resolution the test stops
    // here.
    ASSERT_FLOAT_EQ(TwipsPerPixel(), 15.0f);
    EXPECT_EQ(w.size(), QSize(418, 429));
    EXPECT_EQ(w.windowTitle(), "Orvanel");
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_EQ(Ui(w).lstSortName->geometry(), QRect(260, 100, 143, 288));
    EXPECT_EQ(Ui(w).cmdCancel->text(), "Close");
    EXPECT_EQ(Ui(w).cmdAddColor->toolTip(), "Add a Color to \"Colors.inc\"");
    // These controls lie below the window's bottom edge: they hold state or take clicks from code
    // without being seen.
    EXPECT_GE(Ui(w).cmdRenderSamples->y(), w.height());
    EXPECT_GE(Ui(w).chkIndex->y(), w.height());
    EXPECT_TRUE(Ui(w).optCopyName->isChecked());
    EXPECT_FALSE(Ui(w).chkDeclare->isChecked());
    QPoint offCentre = w.frameGeometry().center() - w.screen()->availableGeometry().center();
    // Leaves room for rounding when the odd-sized window is centred.
    EXPECT_LE(offCentre.manhattanLength(), 2);
}

TEST(WithColorTable, KeepsEveryPixelOrGivesUpBeyond256Colours) {
    QImage cells(245, 245, QImage::Format_RGB32);
    for (int y = 0; y < 245; ++y)
        for (int x = 0; x < 245; ++x)
            cells.setPixel(x, y, qRgb(x / 20 * 20, y / 20 * 20, (x / 20 + y / 20) % 2 * 255));
    QImage indexed = WithColorTable(cells);
    ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
    // Converting back shows that no pixel was moved to a merely similar colour.
    EXPECT_EQ(indexed.convertToFormat(QImage::Format_RGB32), cells);

    QImage ramp(300, 1, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x)
        ramp.setPixel(x, 0, qRgb(x % 256, x / 256, 0));
    EXPECT_TRUE(WithColorTable(ramp).isNull());
}

} // namespace
} // namespace orvanel::test
