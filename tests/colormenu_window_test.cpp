// The colour menu on a swatch, the name list and the colour swatch: every copy form, the 3.7 look
// switch, and Copy and Ctrl+C unchanged beside it.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <map>

#include "addcolor/ui/frmaddcolor.h"
#include "base/ui/localtext.h"
#include "render/palettestamp.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

// Compared with an action's whole text, so this item must carry no tab with a text after it, or
// its check mark would go unread.
const QString kLookItem = QStringLiteral("Palettes as in a 3.7 Scene");
const QString kEveryFormItem = QStringLiteral("Read Every Colour Form");
const QString kStaleHint =
    QStringLiteral("The palettes show an earlier colour table: press Update to render them again.");
// The hint names the look the pictures were rendered in, not a table that did not change.
const QString kPlainLookHint = QStringLiteral(
    "The palettes show the plain look: press Update to render them as in a 3.7 scene.");

// Gray50 is entry 19, MediumAquamarine 29 in row 3, column 5; Sky.Deep 31 in row 3, column 7.
constexpr const char* kColors = "#declare MediumAquamarine = color red 0.196078 green 0.8 blue "
                                "0.6;\n"
                                "#declare Sky = color red 0.1 green 0.2 blue 0.9;\n"
                                "#declare Sky.Deep = color red 0 green 0 blue 0.5;\n";

// The centre of an entry's cell in a grid of 12 columns, each cell 20 pixels wide and high, with
// entries counted from 1. Entry 29 gives 28 % 12 = 4 and 28 / 12 = 2, so {90, 50}: the fifth cell
// of the third row.
QPoint CellPixel(int entry) { return {20 * ((entry - 1) % 12) + 10, 20 * ((entry - 1) / 12) + 10}; }

// What an opened menu showed, and whether it opened at all.
struct MenuSeen {
    // Stays false when no popup showed while the opening call ran, so a test can tell a menu that
    // never came from one that was read.
    bool opened = false;
    std::vector<QString> items;
    // Runs parallel to items: separators enter neither, so one index means the same action in
    // both.
    std::vector<bool> enabled;
    // Both check marks are read before the chosen item is triggered, so they tell the state the
    // menu opened with, not the one the choice led to.
    bool lookChecked = false;
    bool everyFormChecked = false;
    int width = 0;
    // The items' tooltips, by their labels.
    std::map<QString, QString> notes;
};

class ColorMenuTest : public WindowTest {
protected:
    // The colour file and the bitmap are written before Start(), so the window starts with them.
    // The three declared colours follow 28 entries the table has without them, which makes the
    // first one entry 29.
    void SetUp() override {
        WriteColorFile(kColors);
        WriteBitmap("Colors01.bmp", Qt::gray);
        Start();
    }

    // Runs open, which opens the menu; the menu is read, the item whose label starts with
    // choose is triggered (none for an empty text), and the menu closes.
    MenuSeen WithMenu(const std::function<void()>& open, const QString& choose = {}) {
        MenuSeen seen;
        // Looks for the menu until it shows: opening may process events before it does.
        QTimer closer;
        closer.setInterval(5);
        // This tick has to run inside open(): a menu that blocks its caller still processes
        // events, so the timer can read it and close it from within. A menu that did not block
        // would be missed, as the timer is stopped once open() returns.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stopped before the choice is triggered, since an action that processes events could
            // otherwise let another tick read the same menu again.
            closer.stop();
            Read(*menu, choose, seen);
            // Triggering an action from code does not close its menu, so this call is what lets
            // open() return.
            menu->close();
        });
        closer.start();
        open();
        closer.stop();
        return seen;
    }
    // Fills seen completely before it triggers anything, because the chosen action may change the
    // window and the record would then mix two states.
    static void Read(QMenu& menu, const QString& choose, MenuSeen& seen) {
        seen.opened = true;
        seen.width = menu.sizeHint().width();
        QAction* chosen = nullptr;
        for (QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            seen.items.push_back(action->text());
            seen.enabled.push_back(action->isEnabled());
            // An action without a tooltip of its own answers with its text less the mnemonic sign,
            // so only a tooltip that differs from that counts as a note.
            if (action->toolTip() != QString(action->text()).remove('&'))
                seen.notes[action->text().section('\t', 0, 0)] = action->toolTip();
            if (action->text() == kLookItem)
                seen.lookChecked = action->isChecked();
            if (action->text() == kEveryFormItem)
                seen.everyFormChecked = action->isChecked();
            // The part before the tab must match as a whole: "Percent" does not choose "Percent,
            // Declared". Only the first match is kept.
            if (!choose.isEmpty() && !chosen && action->text().section('\t', 0, 0) == choose)
                chosen = action;
        }
        if (chosen)
            chosen->trigger();
    }
    // The pixel is taken on the palette that is visible now, and the right button press goes ahead
    // of the menu event, as with a real mouse, so handlers of either event take part.
    MenuSeen OnSwatch(int entry, const QString& choose = {}) {
        QWidget* image = Ui(*window).imgSamples[VisiblePalette()];
        QPoint pixel = CellPixel(entry);
        return WithMenu(
            [&] {
                QMouseEvent press(QEvent::MouseButtonPress, QPointF(pixel),
                                  image->mapToGlobal(QPointF(pixel)), Qt::RightButton,
                                  Qt::RightButton, Qt::NoModifier);
                QApplication::sendEvent(image, &press);
                SendMenuEvent(image, pixel);
            },
            choose);
    }
    MenuSeen OnListEntry(const QString& name, const QString& choose = {}) {
        NameList* list = Ui(*window).lstSortName;
        QListWidgetItem* item = list->findItems(name, Qt::MatchExactly).value(0);
        EXPECT_NE(item, nullptr) << name.toStdString();
        // The item's rectangle is in viewport coordinates and lies outside the viewport while the
        // item is scrolled away, so it is scrolled into view before its centre is taken.
        list->scrollToItem(item);
        QPoint point = list->visualItemRect(item).center();
        return WithMenu([&] { SendMenuEvent(list->viewport(), point); }, choose);
    }
    MenuSeen OnColorSwatch(const QString& choose = {}) {
        return WithMenu([&] { SendMenuEvent(Ui(*window).picColor, {5, 5}); }, choose);
    }
    // sendEvent delivers at once and returns only after the handler has, so a blocking menu has
    // been read and closed by then. The global point is worked out from the target, so both
    // positions name the same spot.
    static void SendMenuEvent(QWidget* target, QPoint point) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, target->mapToGlobal(point));
        QApplication::sendEvent(target, &event);
    }
    static std::string Clipboard() { return ToLocal(QGuiApplication::clipboard()->text()); }
    // Reads the colour set in the widget's palette, not painted pixels, so it needs no repaint
    // first.
    QColor Swatch() const { return Ui(*window).picColor->palette().color(QPalette::Window); }
    bool HintShown(const QString& text) const {
        const QLabel* line = Ui(*window).lblTableHint;
        // isVisibleTo asks whether the line would show if the window did, so the answer does not
        // depend on the window being on screen.
        return line->isVisibleTo(window.get()) && line->text() == text;
    }
    bool StaleHintShown() const { return HintShown(kStaleHint); }
};

TEST_F(ColorMenuTest, EachItemCopiesItsTextFromASwatchTheListAndTheColorSwatch) {
    struct Case {
        int entry;
        const char* name;
        const char* label;
        const char* text;
    };
    const Case cases[] = {
        {19, "Gray50", "Name", "Gray50"},
        {19, "Gray50", "Index, Declared",
         "#declare Gray50 = color <128, 128, 128>/255;\r\npigment {color Gray50}"},
        {19, "Gray50", "srgb", "srgb <0.5, 0.5, 0.5>"},
        {19, "Gray50", "Hex", "#808080"},
        {29, "MediumAquamarine", "Percent", "0.196078, 0.8, 0.6"},
        {29, "MediumAquamarine", "Percent, Declared",
         "#declare MediumAquamarine = color red 0.196078 green 0.8 blue 0.6;\r\n"
         "pigment {color MediumAquamarine}"},
        {29, "MediumAquamarine", "rgb", "rgb <0.196078, 0.8, 0.6>"},
        {29, "MediumAquamarine", "srgb, Declared",
         "#declare MediumAquamarine = srgb <0.196078, 0.8, 0.6>;"},
        {31, "Sky.Deep", "Name, Declared", "pigment {color Sky.Deep}"},
        {31, "Sky.Deep", "Index", "<26, 51, 230>/255"},
        {31, "Sky.Deep", "srgb", "srgb <0.0, 0.0, 0.5>"},
    };
    for (const Case& c : cases) {
        const QString label = QString::fromLatin1(c.label);
        // Reset before each copy, because all three places expect the same text and a leftover
        // from the last one would hide a menu that copied nothing.
        QGuiApplication::clipboard()->setText("before");
        EXPECT_TRUE(OnSwatch(c.entry, label).opened);
        EXPECT_EQ(Clipboard(), c.text) << "swatch " << c.name << " " << c.label;

        // Moves the current row elsewhere, so the copied text has to come from the entry under the
        // pointer and not from an earlier selection.
        Ui(*window).lstSortName->setCurrentRow(0);
        QGuiApplication::clipboard()->setText("before");
        EXPECT_TRUE(OnListEntry(QString::fromLatin1(c.name), label).opened);
        EXPECT_EQ(Clipboard(), c.text) << "list " << c.name << " " << c.label;

        // Selecting Sky.Deep selects Sky, the first name it holds, as every selection does.
        if (c.entry == 31)
            continue;
        // The colour swatch has no entries to point at; its menu works on the selected colour, so
        // that is chosen first.
        PressPalette(CellPixel(c.entry));
        QGuiApplication::clipboard()->setText("before");
        EXPECT_TRUE(OnColorSwatch(label).opened);
        EXPECT_EQ(Clipboard(), c.text) << "picColor " << c.name << " " << c.label;
    }
    PressPalette(CellPixel(31));
    OnColorSwatch("Name, Declared");
    EXPECT_EQ(Clipboard(), "pigment {color Sky}");
    EXPECT_TRUE(platform.messages.empty());
}

// The menu's forms are one-time choices: the option buttons and the declare box keep their state,
// and Copy and Ctrl+C go on using them. The expected numbers are the components times 255,
// rounded: 0.196078 gives 50, 0.8 gives 204 and 0.6 gives 153.
TEST_F(ColorMenuTest, CopyAndCtrlCKeepTheirFormsAfterTheMenu) {
    PressPalette(CellPixel(29));
    Ui(*window).optCopyIndex->setChecked(true);
    Ui(*window).chkDeclare->setChecked(true);
    const std::string index = "#declare MediumAquamarine = color <50, 204, 153>/255;\r\n"
                              "pigment {color MediumAquamarine}";
    for (const char* label : {"Percent", "Name", "srgb", "Hex"}) {
        OnSwatch(29, QString::fromLatin1(label));
        EXPECT_TRUE(Ui(*window).optCopyIndex->isChecked()) << label;
        EXPECT_TRUE(Ui(*window).chkDeclare->isChecked()) << label;
        QTest::mouseClick(Ui(*window).cmdCopy, Qt::LeftButton);
        EXPECT_EQ(Clipboard(), index) << label;
        QGuiApplication::clipboard()->setText("before");
        // An item view by itself answers Ctrl+C with the current item's text, here the bare name,
        // so this also proves that the list hands the key on to the window's own copy.
        TypeKey(Ui(*window).lstSortName, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Clipboard(), index) << label;
    }
    Ui(*window).optCopyPercent->setChecked(true);
    Ui(*window).chkDeclare->setChecked(false);
    // A menu on a list entry copies that entry without selecting it: Copy still gives the numbers
    // of MediumAquamarine two lines on.
    OnListEntry("Gray50", "Name, Declared");
    EXPECT_EQ(Clipboard(), "pigment {color Gray50}");
    QTest::mouseClick(Ui(*window).cmdCopy, Qt::LeftButton);
    EXPECT_EQ(Clipboard(), "0.196078, 0.8, 0.6");
}

// Opened by key, the menu has no entry under a pointer to go by, so it must take the selected one,
// whether the list or the palette gets the key.
TEST_F(ColorMenuTest, TheMenuKeyAndShiftF10OpenItForTheSelection) {
    PressPalette(CellPixel(29));
    for (QWidget* focus : {static_cast<QWidget*>(Ui(*window).lstSortName),
                           static_cast<QWidget*>(Ui(*window).imgSamples[1])}) {
        for (auto [key, modifiers] :
             {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
            QGuiApplication::clipboard()->setText("before");
            // The init captures are needed because key and modifiers are structured bindings,
            // which a C++17 lambda cannot capture directly.
            MenuSeen seen =
                WithMenu([&, key = key, modifiers = modifiers] { TypeKey(focus, key, modifiers); },
                         "Percent");
            EXPECT_TRUE(seen.opened) << focus->metaObject()->className() << " " << key;
            EXPECT_EQ(Clipboard(), "0.196078, 0.8, 0.6") << focus->metaObject()->className();
        }
    }
    EXPECT_EQ(Shown(), "MediumAquamarine");
}

TEST_F(ColorMenuTest, NoWiderThanTheWindowWithItsNotesInTooltips) {
    // The longest name of the table, whose texts the menu shows beside their labels.
    WriteColorFile(std::string(kColors) +
                   "#declare AVeryLongColourNameIndeedForTheMenu = color red 0.5 green 0.25 blue "
                   "0.125;\n");
    RunStartupSequence(*window);
    // The file now declares four colours, entries 29 to 32, and the long name is the last of them.
    PressPalette(CellPixel(32));
    ASSERT_EQ(ShownColorName(*window), "AVeryLongColourNameIndeedForTheMenu");
    MenuSeen seen = OnColorSwatch();
    ASSERT_TRUE(seen.opened);
    EXPECT_LE(seen.width, window->width());
    EXPECT_EQ(seen.notes["srgb"], "as the swatch shows it in a POV-Ray 3.7 scene");
    // No note in the column of the texts.
    for (const QString& item : seen.items)
        EXPECT_FALSE(item.contains("swatch shows")) << item.toStdString();
}

// The table ends at entry 31, so cell 40, the fourth of the fourth row, holds no colour. The menu
// must still open, with a disabled line in place of the copy items.
TEST_F(ColorMenuTest, AnEmptyCellOffersNothingToCopy) {
    QGuiApplication::clipboard()->setText("before");
    MenuSeen seen = OnSwatch(40);
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.items.front(), "No Color to Copy");
    EXPECT_FALSE(seen.enabled.front());
    // The switches are still offered, before the palette actions that end the menu.
    ASSERT_GE(seen.items.size(), 3u);
    // Counted from the end, with two palette actions after it. The size check above must stop the
    // test first, as the unsigned subtraction would wrap around on a shorter list.
    EXPECT_EQ(seen.items[seen.items.size() - 3], kEveryFormItem);
    EXPECT_EQ(Clipboard(), "before");
}

// Switches the look on, off and on again, and follows it through the swatch, the settings file, an
// open dialog and the hint. The 3.7 colours follow the sRGB curve, 1.055 * c^(1/2.4) - 0.055: a
// component of 0.8 gives about 0.906, times 255 is 231, where the plain look shows 204.
TEST_F(ColorMenuTest, TheLookSwitchRepaintsKeepsTheSelectionAndIsSaved) {
    // The bitmap as Update leaves it: recorded as rendered from this table in the plain look.
    RecordPalettesOf(folder.Path(), *State(*window).table);
    RunStartupSequence(*window);
    ASSERT_FALSE(StaleHintShown());
    PressPalette(CellPixel(29));
    EXPECT_EQ(Swatch(), QColor(50, 204, 153));
    MenuSeen seen = OnColorSwatch(kLookItem);
    EXPECT_FALSE(seen.lookChecked);
    EXPECT_EQ(ReadIniValue(folder.File("Orvanel.ini"), "ORVANEL", "PaletteLook"), "3.7");
    EXPECT_EQ(Swatch(), QColor(122, 231, 203));
    EXPECT_EQ(Shown(), "MediumAquamarine");
    EXPECT_EQ(ListSelection(), "MediumAquamarine");
    EXPECT_EQ(BoxCell(), QPoint(5, 3));
    // The pictures were rendered in the plain look.
    EXPECT_TRUE(HintShown(kPlainLookHint));

    QTest::mouseClick(Ui(*window).cmdAddColor, Qt::LeftButton);
    FrmAddColor* dialog = AddColorDialog(*window);
    ASSERT_NE(dialog, nullptr);
    // Reads the dialog's colour anew at each call, so the same dialog is checked both as it opened
    // and after the switch changed under it.
    auto preview = [&] { return Ui(*dialog).Picture1->palette().color(QPalette::Window); };
    EXPECT_EQ(preview(), QColor(122, 231, 203));
    // Checked here because the mark is read before the trigger; the same call then switches the
    // look off, and the saved value reads back empty.
    EXPECT_TRUE(OnSwatch(29, kLookItem).lookChecked);
    EXPECT_EQ(ReadIniValue(folder.File("Orvanel.ini"), "ORVANEL", "PaletteLook"), "");
    EXPECT_EQ(preview(), QColor(50, 204, 153));
    EXPECT_EQ(Swatch(), QColor(50, 204, 153));
    EXPECT_FALSE(StaleHintShown());

    // A later start-up keeps the look the file holds, and the pictures stay stale in it.
    OnColorSwatch(kLookItem);
    RunStartupSequence(*window);
    PressPalette(CellPixel(19));
    EXPECT_EQ(Swatch(), QColor(188, 188, 188));
    // Opened without a choice, the menu is only read and the look stays on.
    EXPECT_TRUE(OnColorSwatch().lookChecked);
    EXPECT_TRUE(HintShown(kPlainLookHint));
}

// Lagoon is declared with a bare rgb vector, a form the table takes in only while the switch is
// on. It stands last in the file, so its coming and going leaves MediumAquamarine at entry 29.
TEST_F(ColorMenuTest, ReadEveryColourFormReloadsTheTable) {
    WriteColorFile(std::string(kColors) + "#declare Lagoon = rgb <0.1, 0.5, 0.6>;\n");
    RunStartupSequence(*window);
    // Searches the list at each call, as items found before a reload need not outlive it.
    auto listed = [&] { return Ui(*window).lstSortName->findItems("Lagoon", Qt::MatchExactly); };
    EXPECT_TRUE(listed().isEmpty());
    PressPalette(CellPixel(29));
    EXPECT_FALSE(OnColorSwatch(kEveryFormItem).everyFormChecked);
    EXPECT_EQ(ReadIniValue(folder.File("Orvanel.ini"), "ORVANEL", "AllColorForms"), "1");
    EXPECT_EQ(listed().size(), 1);
    // The table was read again; the colour stays selected.
    EXPECT_EQ(Shown(), "MediumAquamarine");
    EXPECT_EQ(BoxCell(), QPoint(5, 3));
    EXPECT_TRUE(OnColorSwatch(kEveryFormItem).everyFormChecked);
    EXPECT_TRUE(listed().isEmpty());
}

// The look changes only if it can be saved: a failed write gives one message and leaves the
// swatch, the file and the switch as they were.
TEST_F(ColorMenuTest, ASettingsFileThatCannotBeWrittenKeepsTheLook) {
    PressPalette(CellPixel(29));
    const std::string before = folder.Read("Orvanel.ini");
    ReadOnly readOnly(folder.File("Orvanel.ini"));
    if (!readOnly.Held())
        GTEST_SKIP() << "the settings file cannot be made read-only here";
    OnColorSwatch(kLookItem);
    EXPECT_EQ(platform.MessageTexts(),
              std::vector<std::string>{"Cannot Write to " + folder.File("Orvanel.ini") + "."});
    EXPECT_EQ(Swatch(), QColor(50, 204, 153));
    EXPECT_EQ(folder.Read("Orvanel.ini"), before);
    // Triggering a checkable action flips its own mark, so the menu is opened afresh to see that
    // the mark follows the look in force and not the click.
    EXPECT_FALSE(OnColorSwatch().lookChecked);
}

// The tooltip gives both looks whichever one is on: 0.5 is 128 plain and 188 in a 3.7 scene. Entry
// 29 must show the numbers the look switch gives the swatch.
TEST_F(ColorMenuTest, SwatchTooltipsSayWhatA37SceneShows) {
    QString gray = ToolTipAt(CellPixel(19));
    EXPECT_TRUE(gray.contains("Gray50<br>r: 128  g: 128  b: 128<br>"
                              "in a POV-Ray 3.7 scene: 188, 188, 188"))
        << gray.toStdString();
    EXPECT_TRUE(ToolTipAt(CellPixel(29)).contains("in a POV-Ray 3.7 scene: 122, 231, 203"));
}

} // namespace
} // namespace orvanel::test

namespace orvanel::test {
namespace {

TEST_F(ColorMenuTest, ColourMapsOpensTheirWindowFromAnyColour) {
    MenuSeen seen = OnColorSwatch("Colour Maps…");
    ASSERT_TRUE(seen.opened);
    FrmColorMaps* maps = ColorMapsWindow(*window);
    ASSERT_NE(maps, nullptr);
    EXPECT_TRUE(maps->isVisible());
    // The fixture's colour file declares plain colours and no map, so the window opens with the
    // text for an empty result.
    EXPECT_EQ(maps->lblFile->text(),
              "No colour maps in " + FromLocal(colorInc) + " or the files it includes.");
    // Offered on an empty cell too, and it shows the same window again.
    seen = OnSwatch(40, "Colour Maps…");
    EXPECT_TRUE(std::find(seen.items.begin(), seen.items.end(), "Colour Maps…") !=
                seen.items.end());
    // The same pointer as before: a second choice shows the existing window and does not build
    // another.
    EXPECT_EQ(ColorMapsWindow(*window), maps);
}

} // namespace
} // namespace orvanel::test
