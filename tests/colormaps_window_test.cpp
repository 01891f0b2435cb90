// The colour maps window: the maps of the colour file listed, their entries, copying, finding,
// strips that no longer show their map or that a render did not complete, and a new map composed
// and appended.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include "base/platformchoices.h"
#include "base/ui/localtext.h"
#include "render/mapstrips.h"
#include "scene/colormaps.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

// Pale's 0.7 lies on a rounding edge: 0.7 * 255 is 178.5, but the single-precision value is
// slightly smaller, so the swatch shows 178 and not 179. Red and Blue, which a test below picks by
// name, are not declared here and have to be in the table already.
constexpr const char* kColors = "#declare Pale = color red 0.5 green 0.6 blue 0.7;\r\n"
                                "#declare Sunrise = color_map {\r\n"
                                "  [0 color Pale]\r\n"
                                "  [0.5, 1 rgbf <1, 0, 0, 0.5> color rgb 1]\r\n"
                                "}\r\n"
                                "#declare Night = colour_map { [0 rgb 0] [1 rgb <0, 0, 0.5>] }\r\n";

QString Clipboard() { return QGuiApplication::clipboard()->text(); }

class ColorMapsTest : public WindowTest {
protected:
    // Opens the window and hands it back. The check is an EXPECT because a fatal assertion needs a
    // function that returns void.
    FrmColorMaps& OpenMaps() {
        OpenColorMaps(*window);
        FrmColorMaps* maps = ColorMapsWindow(*window);
        EXPECT_NE(maps, nullptr);
        return *maps;
    }
    // The texts include the remark on the strip's state, so comparing them checks the names and
    // the states together.
    static QStringList Items(const FrmColorMaps& maps) {
        QStringList items;
        for (int row = 0; row < maps.lstMaps->count(); ++row)
            items << maps.lstMaps->item(row)->text();
        return items;
    }
    // Joins position and colour with a space. It takes the tree as an argument to serve both the
    // maps window and the new map dialog.
    static QStringList Entries(const QTreeWidget* tree) {
        QStringList rows;
        for (int row = 0; row < tree->topLevelItemCount(); ++row)
            rows << tree->topLevelItem(row)->text(0) + " " + tree->topLevelItem(row)->text(1);
        return rows;
    }
};

TEST_F(ColorMapsTest, ListsTheMapsShowsTheirEntriesAndCopiesThem) {
    WriteColorFile(kColors);
    Start();
    FrmColorMaps& maps = OpenMaps();
    EXPECT_TRUE(maps.isVisible());
    EXPECT_EQ(Items(maps), (QStringList{"Sunrise  (no strip yet)", "Night  (no strip yet)"}));
    EXPECT_TRUE(maps.lblFile->text().startsWith("2 colour maps in "));
    EXPECT_EQ(maps.lblStatus->text(), "The strips are not rendered: no renderer is set.");
    maps.lstMaps->setCurrentRow(0);
    // The bracket with two positions fills two rows. A named colour shows as its bare name,
    // without the word color; the others show as they are written in the file.
    EXPECT_EQ(Entries(maps.tvwEntries),
              (QStringList{"0 Pale", "0.5 rgbf <1, 0, 0, 0.5>", "1 color rgb 1"}));
    // The swatch shows the colour itself, as the renderer holds it: 0.7 is 0.69999999.
    EXPECT_EQ(maps.tvwEntries->topLevelItem(0)->icon(1).pixmap(16, 16).toImage().pixelColor(8, 8),
              QColor(128, 153, 178));
    // Copies a reference, which works only in a scene that declares Sunrise. The button after it
    // copies the values themselves, so that text stands alone; there rgbf gains a transmit of 0
    // and becomes rgbft.
    QTest::mouseClick(maps.cmdCopyName, Qt::LeftButton);
    EXPECT_EQ(Clipboard(), "color_map { Sunrise }");
    QTest::mouseClick(maps.cmdCopyMap, Qt::LeftButton);
    EXPECT_EQ(Clipboard(), "color_map {\r\n"
                           "    [0 rgb <0.5, 0.6, 0.7>] // Pale\r\n"
                           "    [0.5 rgbft <1, 0, 0, 0.5, 0>]\r\n"
                           "    [1 rgb <1, 1, 1>]\r\n"
                           "}");

    // The right-click menu on another map offers both texts for that map.
    QStringList offered;
    // The checks after the signal wait for nothing, so the menu has to be answered while its own
    // event loop is still holding up the emit. A timer started beforehand does that, trying every
    // 5 ms until a popup is there.
    QTimer chooser;
    chooser.setInterval(5);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped first, so that no further tick acts on the menu a second time.
        chooser.stop();
        for (QAction* action : menu->actions())
            offered << action->text();
        menu->actions().front()->trigger();
        // Triggering an action from code does not close the menu, and the emit would not return
        // while it stays open.
        menu->close();
    });
    chooser.start();
    // The signal takes a position in the list's viewport, and visualItemRect gives its rectangle
    // in those same coordinates.
    const QPoint night = maps.lstMaps->visualItemRect(maps.lstMaps->item(1)).center();
    emit maps.lstMaps->customContextMenuRequested(night);
    EXPECT_EQ(offered, (QStringList{"Copy color_map { Night }", "Copy the Whole Map"}));
    EXPECT_EQ(Clipboard(), "color_map { Night }");
    // Opening the menu on a row also makes it the current one; it was row 0 before.
    EXPECT_EQ(maps.lstMaps->currentRow(), 1);
}

TEST_F(ColorMapsTest, CtrlFFindsAMapByAnyPartOfItsName) {
    WriteColorFile(kColors);
    Start();
    FrmColorMaps& maps = OpenMaps();
    maps.activateWindow();
    maps.lstMaps->setFocus();
    // Keys go to the native window, not to a widget, so they take the usual route through
    // shortcuts and focus.
    QTest::keyClick(maps.windowHandle(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(maps.txtFind->isVisible());
    // Matches the middle of Night in another case.
    QTest::keyClicks(maps.txtFind, "IGH");
    EXPECT_EQ(maps.lstMaps->currentRow(), 1);
    maps.txtFind->clear();
    // Both names contain an n. Typing finds the first, Sunrise at row 0, and Return goes on to the
    // next, Night.
    QTest::keyClicks(maps.txtFind, "n");
    EXPECT_EQ(maps.lstMaps->currentRow(), 0);
    QTest::keyClick(maps.txtFind, Qt::Key_Return);
    EXPECT_EQ(maps.lstMaps->currentRow(), 1);
    // Escape works in two steps: the first hides the find box and leaves the window open, the
    // second closes the window.
    QTest::keyClick(maps.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(maps.txtFind->isVisible());
    EXPECT_TRUE(maps.isVisible());
    QTest::keyClick(maps.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(maps.isVisible());
}

TEST_F(ColorMapsTest, AStripOfAnEarlierMapSaysSo) {
    WriteColorFile(kColors);
    // Read from the same text as the colour file, so the record made for Sunrise matches what the
    // window will read.
    const ColorMapReading reading = ReadColorMaps(kColors);
    ASSERT_EQ(reading.maps.size(), 2u);
    // A render recorded Sunrise as it was and Night with other entries.
    ColorMap earlier = reading.maps[1];
    // Turns the blue of Night's second entry from 0.5 into 1, so the recorded map differs from the
    // one in the file.
    earlier.entries[1].color[2] = 1;
    const StripFiles files = StripFilesOf(kMapStripsStem);
    folder.Write(files.stamp, StripsStampText({reading.maps[0], earlier}, PaletteLook::Plain));
    // The picture holds one strip for each recorded map, stacked in the order of the record, hence
    // two strip heights.
    QImage strips(kStripWidth, 2 * kStripHeight, QImage::Format_RGB32);
    strips.fill(Qt::red);
    ASSERT_TRUE(strips.save(FromLocal(folder.File(files.bitmap)), "BMP"));
    // The record and the picture are in place before the program starts. An outdated strip is
    // still shown as the row's icon, with the remark beside its name.
    Start();
    FrmColorMaps& maps = OpenMaps();
    EXPECT_EQ(Items(maps),
              (QStringList{"Sunrise", "Night  (changed since its strip was rendered)"}));
    EXPECT_FALSE(maps.lstMaps->item(1)->icon().isNull());
}

TEST_F(ColorMapsTest, ANewMapIsComposedFromTheTableAndAppendedToTheColourFile) {
    WriteColorFile(kColors);
    Start();
    FrmColorMaps& maps = OpenMaps();
    QTest::mouseClick(maps.cmdNewMap, Qt::LeftButton);
    NewMapDialog* dialog = NewMap(maps);
    ASSERT_NE(dialog, nullptr);
    // There is no entry yet, so there is nothing to append.
    EXPECT_FALSE(dialog->cmdAppend->isEnabled());
    // Goes through the dialog's own boxes and button, as a user would.
    auto add = [&](const char* name, const char* position) {
        dialog->cboColor->setCurrentText(name);
        dialog->txtPosition->setText(position);
        QTest::mouseClick(dialog->cmdAddEntry, Qt::LeftButton);
    };
    add("Pale", "1");
    add("Red", "0");
    add("Blue", "0.5");
    // Added in the order 1, 0, 0.5 but listed by position.
    EXPECT_EQ(Entries(dialog->tvwEntries), (QStringList{"0 Red", "0.5 Blue", "1 Pale"}));
    // Move Blue down: the positions stay, the colours change places.
    dialog->tvwEntries->setCurrentItem(dialog->tvwEntries->topLevelItem(1));
    QTest::mouseClick(dialog->cmdDown, Qt::LeftButton);
    EXPECT_EQ(Entries(dialog->tvwEntries), (QStringList{"0 Red", "0.5 Pale", "1 Blue"}));
    // The selection moved along with Blue to the last row, so Blue is the entry removed and Pale
    // stays.
    QTest::mouseClick(dialog->cmdRemove, Qt::LeftButton);
    EXPECT_EQ(Entries(dialog->tvwEntries), (QStringList{"0 Red", "0.5 Pale"}));
    // Setting the text of the position column stands for an edit in place. A number is taken; a
    // text that is no number is put back to the last good position, 0.75.
    dialog->tvwEntries->topLevelItem(1)->setText(0, "0.75");
    EXPECT_EQ(Entries(dialog->tvwEntries), (QStringList{"0 Red", "0.75 Pale"}));
    dialog->tvwEntries->topLevelItem(1)->setText(0, "late");
    EXPECT_EQ(Entries(dialog->tvwEntries), (QStringList{"0 Red", "0.75 Pale"}));

    // A name the file or the table holds is refused and the file stays as it was.
    dialog->txtMapName->setText("Night");
    // The refusal has to come before anything is written, which the byte comparison with the
    // original text confirms.
    QTest::mouseClick(dialog->cmdAppend, Qt::LeftButton);
    EXPECT_EQ(platform.MessageTexts().back(), "Night Is Already Defined.\r");
    EXPECT_EQ(folder.Read("colors.inc"), kColors);

    dialog->txtMapName->setText("Dawn");
    // Copying gives the map alone, without the name and the #declare that appending puts in front
    // of the same text.
    QTest::mouseClick(dialog->cmdCopy, Qt::LeftButton);
    const std::string text = "color_map {\r\n"
                             "    [0 rgb <1, 0, 0>] // Red\r\n"
                             "    [0.75 rgb <0.5, 0.6, 0.7>] // Pale\r\n"
                             "}";
    EXPECT_EQ(ToLocal(Clipboard()), text);
    QTest::mouseClick(dialog->cmdAppend, Qt::LeftButton);
    EXPECT_EQ(platform.MessageTexts().back(), "New Color Map: Dawn\rWritten to " + colorInc);
    // The old content stays byte for byte, and the new declaration follows it on lines of its own
    // with CRLF ends.
    EXPECT_EQ(folder.Read("colors.inc"), std::string(kColors) + "#declare Dawn = " + text + "\r\n");
    // The window lists it, read back from the file.
    EXPECT_EQ(Items(maps).back(), "Dawn  (no strip yet)");
    maps.lstMaps->setCurrentRow(2);
    // The names Red and Pale stand only in comments in the written text, so the entries read back
    // show values where the dialog showed names.
    EXPECT_EQ(Entries(maps.tvwEntries),
              (QStringList{"0 rgb <1, 0, 0>", "0.75 rgb <0.5, 0.6, 0.7>"}));
}

} // namespace
} // namespace orvanel::test

namespace orvanel::test {
namespace {

// A stand-in renderer: a script that does what the test says and ends.
std::string StandInRenderer(const TempFolder& folder, const std::string& body) {
    // The script goes into the test's own folder, and its path is used as the renderer in the
    // settings file.
    std::string path = folder.Write("renderer", "#!/bin/sh\n" + body);
    // Adds the right to execute, without which the script could not be started.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

TEST_F(ColorMapsTest, OnlyACompletePictureReplacesTheStripsAndAFailureSaysWhy) {
    if (platform::kIsWindows)
        GTEST_SKIP() << "the stand-in renderer is a shell script";
    struct Case {
        const char* what;
        std::string body;
        QString status;
    };
    // The first script exits with 1, and the status quotes its line with the file and the error
    // but not the bare closing line. The second exits with 0, so a good exit code is not enough:
    // the picture has to be checked as well.
    const Case cases[] = {
        {"a failed render",
         "echo \"File 'OrvanelMaps.pov' line 3: Parse Error: No matching } in 'box'\"\n"
         "echo 'Render failed'\nexit 1\n",
         "Rendering failed:\nFile 'OrvanelMaps.pov' line 3: Parse Error: No matching } in 'box'"},
        // Its header promises 16 bytes; 6 are written.
        {"a picture cut short",
         "for a in \"$@\"; do case $a in +O*) printf 'BM\\020\\000\\000\\000' > \"${a#+O}\";; "
         "esac; done\nexit 0\n",
         "Rendering failed:\nThe renderer wrote no complete picture."},
    };
    const StripFiles files = StripFilesOf(kMapStripsStem);
    // Each round is a complete run of the program, with its own settings file and script.
    for (const Case& c : cases) {
        colorInc = folder.Write("colors.inc", kColors);
        folder.Write("Orvanel.ini", SettingsText(colorInc, StandInRenderer(folder, c.body)));
        // The strips of an earlier render, which stay.
        folder.Write(files.bitmap, "earlier");
        // Holds only a row and a name, with nothing about the entries or the look. Sunrise's strip
        // is therefore found but does not count as current, which gives the remark checked below.
        folder.Write(files.stamp, "0 Sunrise\n");
        Start();
        FrmColorMaps& maps = OpenMaps();
        // The strips object may not be there yet at first, so the condition tests for it before
        // asking for the verdict.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return Strips(maps) && Strips(maps)->Verdict() != RenderVerdict::Running;
        })) << c.what;
        EXPECT_EQ(maps.lblStatus->text(), c.status) << c.what;
        // The earlier picture and its record must both survive, since the record says which row of
        // the picture belongs to which map.
        EXPECT_EQ(folder.Read(files.bitmap), "earlier") << c.what;
        EXPECT_EQ(folder.Read(files.stamp), "0 Sunrise\n") << c.what;
        EXPECT_EQ(Items(maps).front(), "Sunrise  (changed since its strip was rendered)") << c.what;
        // Closes this round's program before the next one rewrites the settings and the renderer
        // script.
        window.reset();
    }
}

} // namespace
} // namespace orvanel::test
