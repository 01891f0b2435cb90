// The palette actions and the Pick button as the windows offer them: the name list's menu, an
// import that refills the list once, an export, and Pick where the screen cannot be read.
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "support/windowfixture.h"
#include "support/windowseam.h"

namespace orvanel::test {
namespace {

// Drives palette import, export and Pick through a started window and checks the outcome in the
// colour file's bytes, the name list and the recorded messages. SetUp writes a file holding just
// Mine before Start, so every test begins from that known entry. Choose stands in for the file
// dialog and must come before the action that asks for a path; the directions it logs tell which
// action really ran.
class PaletteExchangeWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WriteColorFile(kStart);
        Start();
    }
    // The file dialog answered with path, or cancelled where path is empty.
    void Choose(const std::string& path) {
        // Path is captured by copy because the hook outlives this call. A second Choose replaces
        // the hook, but directions keeps growing.
        Exchange(*window).choosePath = [this, path](PaletteExchange::Direction direction) {
            directions.push_back(direction);
            return QString::fromStdString(path);
        };
    }

    static constexpr const char* kStart = "#declare Mine = color red 0.1 green 0.2 blue 0.3;\r\n";
    std::vector<PaletteExchange::Direction> directions;
};

TEST_F(PaletteExchangeWindowTest, TheColourMenuEndsWithBothActionsAndTheyRun) {
    const std::string palette = folder.Write("in.gpl", "GIMP Palette\n1 2 3\tFrom Menu\n");
    Choose(palette);
    QStringList texts;
    // Looks for the menu until it shows, reads it and runs its last item.
    QTimer reader;
    reader.setInterval(5);
    // The tick needs a running event loop, and only the menu's handling inside sendEvent can
    // provide one here, so the timer starts before the event is sent.
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before the action runs, so no later tick can trigger it a second time.
        reader.stop();
        QAction* last = nullptr;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                texts << action->text();
                last = action;
            }
        }
        menu->close();
        if (last)
            last->trigger();
    });
    reader.start();
    QWidget* list = Ui(*window).lstSortName->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, list->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list, &event);
    reader.stop();
    // With fewer than two texts the start given to mid below would be negative.
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts.mid(texts.size() - 2),
              (QStringList{"Export as GIMP Palette\u2026", "Import GIMP Palette\u2026"}));
    EXPECT_EQ(directions, std::vector{PaletteExchange::Direction::Import});
    EXPECT_EQ(Ui(*window).lstSortName->findItems("FromMenu", Qt::MatchExactly).size(), 1);
}

TEST_F(PaletteExchangeWindowTest, AnImportRefillsTheNameListOnce) {
    const std::string palette =
        folder.Write("in.gpl", "GIMP Palette\n1 2 3\tDusty Rose\n4 5 6\tOne\n7 8 9\tMine\n");
    Choose(palette);
    QListWidget* list = Ui(*window).lstSortName;
    const int before = list->count();
    // Counts whole resets of the model, so a refill for each added colour would show as 2.
    QSignalSpy refills(list->model(), &QAbstractItemModel::modelReset);
    Exchange(*window).Import();
    EXPECT_EQ(directions, std::vector{PaletteExchange::Direction::Import});
    EXPECT_EQ(refills.count(), 1);
    EXPECT_EQ(list->count(), before + 2);
    EXPECT_EQ(list->findItems("DustyRose", Qt::MatchExactly).size(), 1);
    // Old bytes stay and new lines follow in palette order. Channels are divided by 255: 1 gives
    // 0.003922. Mine is already there, so it is the one skipped.
    EXPECT_EQ(ReadBytes(colorInc),
              std::string(kStart) +
                  "#declare DustyRose = color red 0.003922 green 0.007843 blue 0.011765;\r\n"
                  "#declare One = color red 0.015686 green 0.019608 blue 0.023529;\r\n");
    ASSERT_EQ(platform.MessageTexts().size(), 1u);
    EXPECT_EQ(platform.MessageTexts()[0].substr(0, 26), "2 colours added, 1 skipped");
    // A shown Update would draw them; the palette count waits for it, as after Add.
    EXPECT_EQ(State(*window).PaletteCount, 1);
}

TEST_F(PaletteExchangeWindowTest, AnExportWritesTheTableAndSaysWhere) {
    const std::string path = folder.File("out.gpl");
    Choose(path);
    Exchange(*window).Export();
    EXPECT_EQ(directions, std::vector{PaletteExchange::Direction::Export});
    const std::string written = ReadBytes(path);
    EXPECT_EQ(written.substr(0, 42), "GIMP Palette\nName: colors.inc\nColumns: 12\n");
    // Channels are scaled by 255 and rounded: 0.1 is 25.5 and becomes 26, 0.2 becomes 51, 0.3 is
    // 76.5 and becomes 77.
    EXPECT_EQ(written.substr(written.size() - 15), "\n26 51 77\tMine\n");
    EXPECT_EQ(platform.MessageTexts(),
              std::vector<std::string>{"Palette written to " + path + "."});

    Choose(colorInc);
    Exchange(*window).Export();
    EXPECT_EQ(ReadBytes(colorInc), kStart);
    EXPECT_EQ(platform.MessageTexts().back(),
              "The palette cannot be written over the colour file " + colorInc + ".");
}

TEST_F(PaletteExchangeWindowTest, ACancelledFileDialogDoesNothing) {
    Choose("");
    Exchange(*window).Import();
    Exchange(*window).Export();
    // Both actions did reach the dialog, so the silence checked below comes from the cancel.
    EXPECT_EQ(directions.size(), 2u);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(ReadBytes(colorInc), kStart);
}

TEST_F(PaletteExchangeWindowTest, PickIsOffAndSaysWhyWhereTheScreenCannotBeRead) {
    QTest::mouseClick(Ui(*window).cmdAddColor, Qt::LeftButton);
    FrmAddColor* dialog = AddColorDialog(*window);
    ASSERT_NE(dialog, nullptr);
    QPushButton* pick = Pick(*dialog).cmdPick;
    EXPECT_EQ(pick->text(), "Pick");
    EXPECT_FALSE(pick->isEnabled());
    EXPECT_TRUE(pick->toolTip().contains("offscreen")) << pick->toolTip().toStdString();
    // It lies in free space: no control of the dialog under it.
    for (QWidget* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Direct children share the dialog's coordinates, which makes their rectangles comparable;
        // Pick itself is left out as it would overlap itself.
        if (control != pick) {
            EXPECT_FALSE(control->geometry().intersects(pick->geometry()))
                << control->metaObject()->className();
        }
    }
}

} // namespace
} // namespace orvanel::test
