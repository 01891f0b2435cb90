// Colours like one another: the add dialog's nearest entry and the Similar Colours menu.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "addcolor/ui/frmaddcolor.h"
#include "base/ui/localtext.h"
#include "base/ui/twips.h"
#include "mainwindow/ui/similarcolorsmenu.h"
#include "scene/colorforms.h"
#include "support/windowfixture.h"
#include "table/colorloader.h"
#include "table/normalize.h"

namespace orvanel::test {
namespace {

// MediumBlue lies on palette 2, as entry 151.
std::string LikenessColorFile() {
    // 28 built-in entries and 122 generated ones make 150, so the line appended here becomes entry
    // 151. Its components give the index values 50, 50 and 204.
    return GeneratedColorFile(122) +
           "#declare MediumBlue = color red 0.196078 green 0.196078 blue 0.8;\n";
}

class NearestLineTest : public WindowTest {
protected:
    void SetUp() override {
        // The file must be written before the window starts, as the window reads its table from it
        // then. The dialog is opened last, from the window's own button.
        WriteColorFile(LikenessColorFile());
        Start();
        QTest::mouseClick(Ui(*window).cmdAddColor, Qt::LeftButton);
        dialog = AddColorDialog(*window);
        ASSERT_NE(dialog, nullptr);
    }
    NearestLine& Line() { return *Ui(*dialog).lblNearest; }
    // The boxes are set one after another, so the line passes through two colours in between. Only
    // the text after the third box is meant to be checked. The values are text so that a fraction
    // such as 127.5 can be given.
    void Compose(const char* red, const char* green, const char* blue) {
        Ui(*dialog).txtR->setText(red);
        Ui(*dialog).txtG->setText(green);
        Ui(*dialog).txtB->setText(blue);
    }
    FrmAddColor* dialog = nullptr;
};

TEST_F(NearestLineTest, NamesTheNearestEntryAsTheValuesChange) {
    // Opened on Red, whose very values the boxes hold.
    EXPECT_EQ(Line().text(), "Same as Red");
    struct Case {
        const char* red;
        const char* green;
        const char* blue;
        const char* text;
    };
    // MediumBlue is 50, 50, 204: a blue of 200 is near it and shows a distance, while 204 matches
    // it in all three values and shows none. Red's distance of 1.0668 is shown as 1.1.
    for (Case c : {Case{"50", "50", "200", "Nearest: MediumBlue (\u0394E 0.5)"},
                   Case{"50", "50", "204", "Same as MediumBlue"},
                   Case{"250", "5", "5", "Nearest: Red (\u0394E 1.1)"},
                   // The bar's halves go to even: 127.5 composes 128, Gray50's own values.
                   Case{"128", "128", "127.5", "Same as Gray50"}}) {
        Compose(c.red, c.green, c.blue);
        EXPECT_EQ(Line().text().toStdString(), c.text);
    }
}

TEST_F(NearestLineTest, APressSelectsTheEntryInTheMainWindow) {
    Compose("40", "40", "210");
    // The colour equals no entry, so this shows that a press works on a merely near one too. Were
    // another entry nearest, the checks after the press would say nothing.
    ASSERT_EQ(Line().Entry(), 151);
    QTest::mouseClick(&Line(), Qt::LeftButton);
    EXPECT_EQ(Shown(), "MediumBlue");
    EXPECT_EQ(ListSelection(), "MediumBlue");
    // The entry lies beyond the first palette, so selecting it must also turn the window to the
    // palette that holds it.
    EXPECT_EQ(VisiblePalette(), 2);
    // The dialog keeps what it holds.
    EXPECT_EQ(Ui(*dialog).txtB->text(), "210");
}

TEST_F(NearestLineTest, ACommittedColourIsItsOwnNearest) {
    Compose("12", "34", "56");
    Ui(*dialog).txtColorName->setText("Deep");
    QTest::mouseClick(Ui(*dialog).cmdOK, Qt::LeftButton);
    // Searching backwards from position 0 can only match at the start, so this checks how the
    // message begins and leaves the rest of it open.
    ASSERT_EQ(platform.MessageTexts().back().rfind("New Color: Deep\r", 0), 0u);
    // The boxes were not touched after OK, so the line must have been worked out again because the
    // table grew.
    EXPECT_EQ(Line().text(), "Same as Deep");
}

TEST_F(NearestLineTest, TheModelledControlsKeepTheirPlacesAndTheLineLiesBelowThem) {
    const FrmAddColorUi& ui = Ui(*dialog);
    struct Place {
        QWidget* control;
        // A rectangle only as a holder of x, y, width and height in twips. It is turned into
        // pixels before it is compared.
        QRect twips;
    };
    const Place places[] = {
        {ui.Label1, {120, 120, 1095, 255}},    {ui.txtColorName, {120, 360, 2055, 285}},
        {ui.txtR, {120, 780, 615, 285}},       {ui.HScrollR, {840, 780, 1335, 285}},
        {ui.txtG, {120, 1200, 615, 285}},      {ui.HScrollG, {840, 1200, 1335, 285}},
        {ui.txtB, {120, 1620, 615, 285}},      {ui.HScrollB, {840, 1620, 1335, 285}},
        {ui.Picture1, {2280, 120, 975, 975}},  {ui.cmdOK, {2280, 1200, 975, 315}},
        {ui.cmdCancel, {2280, 1590, 975, 315}}};
    for (const Place& p : places) {
        const QRect& t = p.twips;
        EXPECT_EQ(p.control->geometry(), TwipsRect(t.x(), t.y(), t.width(), t.height()))
            << p.control->metaObject()->className();
        // The lowest controls end at 1620 + 285 = 1905 and 1590 + 315 = 1905 twips. A margin of
        // 120, as at the left edge, makes 2025, and the nearest line may start only there.
        EXPECT_LE(p.control->geometry().bottom(), ToPixels(2025));
    }
    EXPECT_GE(ui.lblNearest->geometry().top(), ToPixels(2025));
    EXPECT_TRUE(dialog->rect().contains(ui.lblNearest->geometry()));
    // The line can be pressed but takes no keyboard focus, so it adds no stop to the Tab order of
    // the other controls.
    EXPECT_EQ(ui.lblNearest->focusPolicy(), Qt::NoFocus);
}

// The dialog over a table it is handed, without the main window.
TEST(NearestLine, NoLineForATableOfOneOrNone) {
    TempFolder folder;
    RecordingPlatform platform;
    const std::string shown;
    const std::string colorInc = folder.File("colors.inc");
    QWidget main;
    for (int count : {0, 1}) {
        ColorTable table;
        if (count == 1)
            StoreEntry(table, ++table.ColorCount, "Only", "0.0", "0.0", "0.0");
        // Counts the calls of the selection callback, which holds it by reference. Declared before
        // the dialog, it outlives it.
        int selected = 0;
        const PaletteLook look = PaletteLook::Plain;
        const bool escapeCloses = false;
        const std::string povExe;
        FrmAddColor dialog({shown,
                            table,
                            colorInc,
                            povExe,
                            look,
                            escapeCloses,
                            platform,
                            main,
                            {},
                            [&selected](int) { ++selected; }});
        dialog.ShowForSelection();
        NearestLine& line = *WindowSeam::Ui(dialog).lblNearest;
        EXPECT_TRUE(line.text().isEmpty()) << count;
        EXPECT_FALSE(line.Entry()) << count;
        // With no entry behind the line, a press must not reach the callback.
        QTest::mouseClick(&line, Qt::LeftButton);
        EXPECT_EQ(selected, 0) << count;
    }
}

ColorTable BuiltInTable() {
    ColorTable table;
    EXPECT_EQ(LoadColorTableFromText(table, ""), LoadResult::Completed);
    NormalizeComponents(table);
    return table;
}

QColor IconColour(const QAction& item) {
    // A pixel from the middle of the swatch, so whatever is drawn at its edge does not matter.
    return item.icon().pixmap(16, 16).toImage().pixelColor(8, 8);
}

TEST(SimilarColorsMenu, FiveNearestWithSwatchAndDistance) {
    ColorTable table = BuiltInTable();
    ColorLikeness likeness;
    // Declared before the menu, as the callback given to the menu's items holds it by reference.
    std::vector<int> chosen;
    QMenu menu;
    // Entry 19 is Gray50.
    FillSimilarColorsMenu(menu, table, likeness, 19,
                          [&chosen](int index) { chosen.push_back(index); });
    EXPECT_EQ(menu.title(), "Similar Colours");
    EXPECT_TRUE(menu.menuAction()->isEnabled());
    QStringList texts;
    for (const QAction* item : menu.actions())
        texts << item->text();
    EXPECT_EQ(texts,
              (QStringList{"Gray55 (\u0394E 4.4)", "Gray45 (\u0394E 5.1)", "Gray60 (\u0394E 8.7)",
                           "Gray40 (\u0394E 10.3)", "Gray65 (\u0394E 12.6)"}));
    // Gray55's swatch: 0.55 * 255 is 140.25, so 140 in each channel.
    EXPECT_EQ(IconColour(*menu.actions()[0]), QColor(140, 140, 140));
    // The second item is Gray45, entry 18, so the callback must get the table's entry number and
    // not the item's place in the menu.
    menu.actions()[1]->trigger();
    EXPECT_EQ(chosen, std::vector<int>{18});
}

TEST(SimilarColorsMenu, GlassIsLikeGlassAndShowsOverTheChecker) {
    ColorTable table;
    // After the 28 built-in entries Ruby is entry 29 and Pink entry 30. Both have the same red,
    // green and blue, but Ruby lets light through and Pink does not, so Pink must not be offered.
    ASSERT_EQ(LoadAllColorFormsFromText(table, "#declare Ruby = rgbf <0.9, 0.1, 0.2, 0.8>;\n"
                                               "#declare Pink = rgb <0.9, 0.1, 0.2>;\n"),
              LoadResult::Completed);
    NormalizeComponents(table);
    ColorLikeness likeness;
    QMenu menu;
    // Clear, the one other glass.
    FillSimilarColorsMenu(menu, table, likeness, 29, [](int) {});
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_TRUE(menu.actions()[0]->text().startsWith("Clear ("));
    const QImage icon = menu.actions()[0]->icon().pixmap(16, 16).toImage();
    // Two points of one row, in neighbouring squares of the checker. Clear lets all light through
    // without tinting it, so the light and dark grays show unchanged.
    EXPECT_EQ(icon.pixelColor(4, 4), QColor(204, 204, 204));
    EXPECT_EQ(icon.pixelColor(11, 4), QColor(102, 102, 102));
}

TEST(SimilarColorsMenu, NothingToOfferInATableOfOne) {
    ColorTable table;
    StoreEntry(table, ++table.ColorCount, "Only", "1.0", "0.0", "0.0");
    ColorLikeness likeness;
    QMenu menu;
    FillSimilarColorsMenu(menu, table, likeness, 1, [](int) {});
    EXPECT_TRUE(menu.actions().isEmpty());
    // The entry of the submenu itself is disabled, so no empty menu can be opened.
    EXPECT_FALSE(menu.menuAction()->isEnabled());
}

TEST(SimilarColorsMenu, NamesShowAsTheyStand) {
    ColorTable table = BuiltInTable();
    // 0.5, 0.5, 0.51 gives 128, 128, 130, closer to Gray50 than Gray55 is at 140, so this entry
    // heads the menu.
    StoreEntry(table, ++table.ColorCount, "Salt&Pepper", "0.5", "0.5", "0.51");
    ColorLikeness likeness;
    QMenu menu;
    FillSimilarColorsMenu(menu, table, likeness, 19, [](int) {});
    ASSERT_FALSE(menu.actions().isEmpty());
    // Qt takes a single ampersand in a menu text as the mark of a shortcut letter, so it is
    // doubled to show as one. The 13 characters are the doubled name and the space after it.
    EXPECT_EQ(menu.actions()[0]->text().left(13), "Salt&&Pepper ");
}

// The colour menu's "Similar Colours", opened on a list entry and on a palette swatch.
TEST_F(NearestLineTest, TheColourMenuOffersSimilarColoursThatSelect) {
    NameList& list = *Ui(*window).lstSortName;
    QWidget& image = *Ui(*window).imgSamples[1];
    QListWidgetItem* gray = list.findItems("Gray50", Qt::MatchExactly).front();
    // The item must be in view before its rectangle is taken, as the event is sent to the middle
    // of that rectangle in the viewport.
    list.scrollToItem(gray);
    struct Case {
        QWidget* target;
        // In the target's own coordinates. On a palette with cells of 20 pixels, {130, 30} is
        // column 130 / 20 = 6 and row 30 / 20 = 1, counted from 0. With 12 cells to a row that is
        // entry 12 + 6 + 1 = 19.
        QPoint at;
        // Place in the submenu, counted from 0: of Gray55, Gray45, Gray60, Gray40 and Gray65, 2 is
        // Gray60 and 1 is Gray45.
        int choice;
        const char* selected;
    };
    // Gray50 is entry 19: row 2, column 7 of palette 1.
    for (Case c : {Case{list.viewport(), list.visualItemRect(gray).center(), 2, "Gray60"},
                   Case{&image, {130, 30}, 1, "Gray45"}}) {
        QStringList offered;
        // Queued before the event is sent, as the open menu holds up the sending until it closes.
        // The timer fires while the menu is up and works it from inside.
        QTimer::singleShot(0, [&offered, &c] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Leaves only this function. The list of texts then stays empty, and the check of its
            // size below ends the test.
            ASSERT_NE(popup, nullptr);
            for (const QAction* item : popup->actions()) {
                QMenu* similar = item->menu();
                if (!similar || similar->title() != "Similar Colours")
                    continue;
                for (const QAction* other : similar->actions())
                    offered << other->text();
                similar->actions()[c.choice]->trigger();
            }
            // Triggering an item from code does not close the menu, so it is closed here; left
            // open, it would keep the test waiting.
            popup->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, c.at, c.target->mapToGlobal(c.at));
        QApplication::sendEvent(c.target, &event);
        ASSERT_EQ(offered.size(), 5) << c.selected;
        // The same in both rounds, though the first one leaves Gray60 selected: the menu goes by
        // the entry under the pointer, not by the selected one.
        EXPECT_EQ(offered.front().toStdString(), "Gray55 (\u0394E 4.4)");
        EXPECT_EQ(Shown(), c.selected);
        EXPECT_EQ(ListSelection(), c.selected);
    }
}

} // namespace
} // namespace orvanel::test
