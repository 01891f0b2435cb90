// The add-colour dialog: opening, placement, and boxes, bars and preview kept in step.
#include <QTest>

#include "addcolor/ui/frmaddcolor.h"
#include "base/ui/localtext.h"
#include "base/ui/twips.h"
#include "support/windowfixture.h"
#include "table/colorloader.h"
#include "table/normalize.h"

namespace orvanel::test {
namespace {

// Drives the dialog through the main window's own button, so a test also covers how the window
// creates, finds again and refills it.
class AddColorTest : public WindowTest {
protected:
    // Also called while the dialog is hidden or already shown: the same click then shows it again
    // or refills its boxes from the current selection.
    FrmAddColor& Open() {
        QTest::mouseClick(Ui(*window).cmdAddColor, Qt::LeftButton);
        FrmAddColor* dialog = AddColorDialog(*window);
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Reads the colour from the palette of the preview widget, so a test need not wait for it to
    // be painted.
    static QColor Preview(const FrmAddColor& d) {
        return Ui(d).Picture1->palette().color(QPalette::Window);
    }
};

TEST_F(AddColorTest, OpeningPrefillsTheIndexValuesOfTheSelection) {
    // Two components lie outside 0..1 and must reach the boxes clamped, as 255 and 0. The third
    // rounds: 0.05 * 255 = 12.75, shown as 13.
    WriteColorFile("#declare Over = color red 1.5 green -0.1 blue 0.05;\n");
    Start();
    struct Case {
        QPoint pixel;
        const char* name;
        const char* r;
        const char* g;
        const char* b;
    };
    for (Case c : {Case{{0, 0}, "Red", "255", "0", "0"}, Case{{185, 0}, "Gray05", "13", "13", "13"},
                   Case{{125, 25}, "Gray50", "128", "128", "128"},
                   Case{{85, 45}, "Over", "255", "0", "13"}}) {
        PressPalette(c.pixel);
        // Makes sure the press hit the intended swatch; otherwise wrong box values could be blamed
        // on the dialog.
        ASSERT_EQ(Shown(), c.name);
        // The dialog is not closed between cases, so from the second case on this tests refilling
        // an open dialog.
        FrmAddColor& d = Open();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Ui(d).txtR->text(), c.r) << c.name;
        EXPECT_EQ(Ui(d).txtG->text(), c.g) << c.name;
        EXPECT_EQ(Ui(d).txtB->text(), c.b) << c.name;
        EXPECT_EQ(Ui(d).HScrollR->value(), Ui(d).txtR->text().toInt());
        EXPECT_EQ(Ui(d).HScrollB->value(), Ui(d).txtB->text().toInt());
        EXPECT_EQ(Preview(d), QColor(Ui(d).txtR->text().toInt(), Ui(d).txtG->text().toInt(),
                                     Ui(d).txtB->text().toInt()));
    }
}

TEST_F(AddColorTest, NothingSelectedPrefillsZeroes) {
    Start();
    FrmAddColor& d = Open();
    for (QLineEdit* box : {Ui(d).txtR, Ui(d).txtG, Ui(d).txtB})
        EXPECT_EQ(box->text(), "0");
    for (QScrollBar* bar : {Ui(d).HScrollR, Ui(d).HScrollG, Ui(d).HScrollB})
        EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(Preview(d), QColor(0, 0, 0));
    EXPECT_TRUE(Ui(d).txtColorName->text().isEmpty());
    EXPECT_EQ(d.windowTitle(), "Add to Colors.Inc");
    // The modelled client area, and below it the strips of the nearest entry's line and of the
    // hue boxes.
    EXPECT_EQ(d.size(), QSize(226, 135 + ToPixels(375) + ToPixels(HsvBoxes::kStripHeight)));
}

// What a sequence of edits leaves in the red box, its bar and the preview's red.
TEST_F(AddColorTest, TypingAndPastingKeepBoxBarAndPreviewInStep) {
    Start();
    FrmAddColor& d = Open();
    struct Case {
        const char* start;
        const char* typed;  // typed key by key after selecting all, or
        const char* pasted; // pasted over the whole text
        const char* box;
        int bar;
    };
    // An edit moves the bar to the rounded value, and a bar that moves writes its box. Typing 12.5
    // over 0 has the bar at 12 after "12"; the last key rounds to 12 again, so the text stays.
    // Typing 13.5 moves the bar from 13 to 14, and the box becomes "14". Pasting 12.5 over 128
    // moves the bar at once and leaves "12". Text that is no number here, such as "abc" or "1e2",
    // gives 255.
    const Case cases[] = {
        {"0", "12.5", nullptr, "12.5", 12}, {"0", "13.5", nullptr, "14", 14},
        {"128", nullptr, "12.5", "12", 12}, {"0", "300", nullptr, "255", 255},
        {"0", "256", nullptr, "255", 255},  {"0", "abc", nullptr, "255", 255},
        {"0", "7-", nullptr, "0", 0},       {"0", nullptr, "1e2", "255", 255},
        {"0", nullptr, " 12", "255", 255},  {"0", nullptr, "-5", "0", 0},
        {"0", "45", nullptr, "45", 45},     {"45", nullptr, "200.25", "200", 200},
    };
    for (const Case& c : cases) {
        // The outcome depends on where the bar stood, so the case first brings box and bar to a
        // known value.
        Ui(d).txtR->setText(c.start);
        Ui(d).txtR->setFocus();
        Ui(d).txtR->selectAll();
        if (c.typed) {
            // Every key is an edit of its own and may already move the bar and rewrite the box
            // before the next key arrives.
            QTest::keyClicks(Ui(d).txtR, c.typed);
        } else {
            // Replaces the selected text in a single edit, as a paste does, with no values in
            // between.
            Ui(d).txtR->insert(c.pasted);
        }
        const std::string what = c.typed ? c.typed : c.pasted;
        EXPECT_EQ(Ui(d).txtR->text(), c.box) << what;
        EXPECT_EQ(Ui(d).HScrollR->value(), c.bar) << what;
        EXPECT_EQ(Preview(d).red(), c.bar) << what;
    }
    Ui(d).txtG->setText("5");
    Ui(d).txtG->setFocus();
    // Puts the caret behind the 5 without selecting it, so that Backspace empties the box. An
    // empty box counts as no number and jumps to 255.
    Ui(d).txtG->end(false);
    QTest::keyClick(Ui(d).txtG, Qt::Key_Backspace);
    EXPECT_EQ(Ui(d).txtG->text(), "255");
    EXPECT_EQ(Ui(d).HScrollG->value(), 255);
}

TEST_F(AddColorTest, BarStepsWriteTheirBoxes) {
    Start();
    FrmAddColor& d = Open();
    // Nothing is selected, so the bar starts at 0: a single step makes 1, and a page step of 10
    // makes 11.
    Ui(d).HScrollB->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Ui(d).txtB->text(), "1");
    Ui(d).HScrollB->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(Ui(d).txtB->text(), "11");
    EXPECT_EQ(Preview(d), QColor(0, 0, 11));
    Ui(d).HScrollB->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(Ui(d).txtB->text(), "255");
}

TEST_F(AddColorTest, FocusedBarsStepAsWindowsScrollBarsDo) {
    Start();
    FrmAddColor& d = Open();
    d.activateWindow();
    struct Case {
        Qt::Key key;
        int change;
    };
    for (Case c : {Case{Qt::Key_Up, -1}, Case{Qt::Key_Left, -1}, Case{Qt::Key_Down, 1},
                   Case{Qt::Key_Right, 1}, Case{Qt::Key_PageUp, -10}, Case{Qt::Key_PageDown, 10}}) {
        for (QScrollBar* bar : {Ui(d).HScrollR, Ui(d).HScrollG, Ui(d).HScrollB}) {
            // Far enough from both ends that a page step of 10 either way is not cut short.
            bar->setValue(100);
            bar->setFocus();
            QTest::keyClick(bar, c.key);
            EXPECT_EQ(bar->value(), 100 + c.change) << c.key;
        }
        // The green box stands for the three: a step made by key must reach the box as one made by
        // triggerAction does.
        EXPECT_EQ(Ui(d).txtG->text(), QString::number(100 + c.change)) << c.key;
    }
}

TEST_F(AddColorTest, TypingInsideABoxKeepsTheCaretWhereTheUserTypes) {
    Start();
    FrmAddColor& d = Open();
    Ui(d).txtR->setText("12");
    Ui(d).txtR->setFocus();
    // The caret goes between the 1 and the 2, so the key makes 142. Writing the box again with
    // setText would put the caret at the end, at 3 instead of 2, so the bar must leave a box alone
    // that already shows its number.
    Ui(d).txtR->setCursorPosition(1);
    QTest::keyClick(Ui(d).txtR, Qt::Key_4);
    EXPECT_EQ(Ui(d).txtR->text(), "142");
    EXPECT_EQ(Ui(d).txtR->cursorPosition(), 2);
    QTest::keyClick(Ui(d).txtR, Qt::Key_Backspace);
    EXPECT_EQ(Ui(d).txtR->text(), "12");
    EXPECT_EQ(Ui(d).txtR->cursorPosition(), 1);
    EXPECT_EQ(Ui(d).HScrollR->value(), 12);
    // A box that says the number otherwise is still rewritten by its bar.
    Ui(d).txtR->setText("013");
    EXPECT_EQ(Ui(d).txtR->text(), "13");
}

// The dialog needs no main window: a plain window to be placed by and a table will do.
TEST(AddColorDialog, WorksWithoutTheMainWindow) {
    TempFolder folder;
    // Records the messages the dialog gives, so they can be read back here without a box waiting
    // for an answer.
    RecordingPlatform platform;
    ColorTable table;
    ASSERT_EQ(LoadColorTableFromText(table, ""), LoadResult::Completed);
    NormalizeComponents(table);
    const std::string shown = "Gray50";
    // Just a path: the folder is still empty, and the file comes into being when OK adds its first
    // line.
    const std::string colorInc = folder.File("colors.inc");
    // This and the locals above are declared before the dialog and so outlive it, as locals are
    // destroyed in reverse order. A QWidget cannot be copied, so the dialog can only refer to this
    // one.
    QWidget main;
    main.setGeometry(300, 300, 400, 300);
    // Counts the calls of the callback handed in below; one colour added must give exactly one.
    int refills = 0;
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
                        [&refills] { ++refills; },
                        {}});
    dialog.ShowForSelection();
    EXPECT_EQ(Ui(dialog).txtR->text(), "128");
    EXPECT_EQ(dialog.frameGeometry().left(), main.frameGeometry().left() - ToPixels(400));
    Ui(dialog).txtColorName->setText("Sky");
    QTest::mouseClick(Ui(dialog).cmdOK, Qt::LeftButton);
    // A search from the end limited to position 0 matches only at the start, so this checks how
    // the message begins and leaves the rest open.
    EXPECT_EQ(platform.MessageTexts().back().rfind("New Color: Sky\r", 0), 0u);
    EXPECT_EQ(refills, 1);
    // The whole file is compared: the one declaration with its CR LF and nothing else. Each
    // component is 128 / 255 = 0.501961, from the Gray50 prefilled above.
    EXPECT_EQ(ReadBytes(colorInc),
              "#declare Sky = color red 0.501961 green 0.501961 blue 0.501961;\r\n");
}

TEST_F(AddColorTest, PlacedBesideTheMainWindowOnceAndKeptAfterCancel) {
    WriteColorFile(GeneratedColorFile(3));
    Start();
    window->move(300, 300);
    FrmAddColor& d = Open();
    const int offset = ToPixels(400);
    // Taken after the move, as the dialog is placed by the frame the window has when Add is
    // clicked.
    QRect main = window->frameGeometry();
    EXPECT_EQ(d.frameGeometry().left(), main.left() - offset);
    // The dialog sticks out by the same distance to the left and below, so part of the main window
    // stays in view.
    EXPECT_EQ(d.frameGeometry().bottom(), main.bottom() + offset);

    Ui(d).txtColorName->setText("Kept");
    // A place that automatic placement would not choose, so finding the dialog here again shows
    // that it was not placed a second time.
    d.move(50, 60);
    QTest::mouseClick(Ui(d).cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    PressPalette({0, 0});
    FrmAddColor& again = Open();
    // Cancel hides the dialog and does not destroy it. Name and position therefore survive, while
    // the colour boxes follow the new selection.
    EXPECT_EQ(&again, &d);
    EXPECT_EQ(again.pos(), QPoint(50, 60));
    EXPECT_EQ(Ui(again).txtColorName->text(), "Kept");
    EXPECT_EQ(Ui(again).txtR->text(), "255");

    // Add while shown refills the boxes and keeps the name.
    PressPalette({20, 0});
    Open();
    EXPECT_EQ(Ui(d).txtG->text(), "255");
    EXPECT_EQ(Ui(d).txtColorName->text(), "Kept");
}

TEST_F(AddColorTest, ClosedThroughTheTitleBarItIsMadeAnew) {
    Start();
    window->move(300, 300);
    FrmAddColor& d = Open();
    Ui(d).txtColorName->setText("Gone");
    d.move(10, 10);
    // Unlike Cancel, closing drops the dialog: the next Add gives an empty name and a fresh place
    // beside the main window, not the spot at 10, 10. The old reference must not be used from here
    // on.
    d.close();
    QApplication::processEvents();
    FrmAddColor& fresh = Open();
    EXPECT_TRUE(Ui(fresh).txtColorName->text().isEmpty());
    EXPECT_EQ(fresh.frameGeometry().left(), window->frameGeometry().left() - ToPixels(400));
}

TEST_F(AddColorTest, TabOrderEnterAndEscapeAsCancel) {
    Start();
    FrmAddColor& d = Open();
    d.activateWindow();
    Ui(d).txtColorName->setFocus();
    std::vector<QWidget*> order;
    QWidget* w = Ui(d).txtColorName;
    // Walks the focus chain from the name box and notes the next ten stops of the Tab key, as many
    // as the expected list has.
    for (int i = 0; i < 10; ++i, w = w->nextInFocusChain()) {
        // The chain also links widgets that Tab passes over; they are skipped, as they are no
        // stops.
        while (!(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
        order.push_back(w);
    }
    const std::vector<QWidget*> expected = {
        Ui(d).txtColorName, Ui(d).txtR,     Ui(d).txtG,     Ui(d).txtB,     Ui(d).cmdOK,
        Ui(d).cmdCancel,    Ui(d).Picture1, Ui(d).HScrollR, Ui(d).HScrollG, Ui(d).HScrollB};
    EXPECT_EQ(order, expected);

    // The name is still empty, so Enter runs OK, which refuses with a message and leaves the
    // dialog open.
    QTest::keyClick(Ui(d).txtColorName, Qt::Key_Return);
    EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{"Color Must Have a Name."});
    EXPECT_TRUE(d.isVisible());

    // No button answers Escape unless the settings ask for it.
    Ui(d).txtColorName->setText("Teal2");
    QTest::keyClick(Ui(d).txtR, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    // Then Escape hides the dialog as Cancel does: what it holds stays for the next Add.
    State(*window).settings.EscapeCloses = true;
    // The setting was changed while the dialog was open and counts for this very key press, so it
    // must not be read once at creation and kept.
    QTest::keyClick(Ui(d).txtR, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(AddColorDialog(*window), &d);
    QTest::mouseClick(Ui(*window).cmdAddColor, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Ui(d).txtColorName->text(), "Teal2");
    // Still the one message from Enter above: neither Escape nor showing the dialog again gives
    // another.
    EXPECT_EQ(platform.MessageTexts().size(), 1u);
}

// Cancel keeps the dialog's focus while it is hidden, and showing the dialog again hands the
// focus back to it before the user clicks into a box: none of that may make Cancel the button
// that Enter in a box presses.
TEST_F(AddColorTest, EnterInABoxRunsOkAfterCancelAndEveryReopening) {
    Start();
    FrmAddColor& d = Open();
    // Several rounds, because the focus left behind by one Cancel is what could upset the next
    // opening.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QApplication::setActiveWindow(&d);
        Ui(d).cmdCancel->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(Ui(d).cmdCancel, Qt::LeftButton);
        ASSERT_FALSE(d.isVisible());
        // The main window is active when Add is clicked, as it would be for a user, and the dialog
        // has to take over from there.
        QApplication::setActiveWindow(window.get());
        Open();
        for (QLineEdit* box : {Ui(d).txtColorName, Ui(d).txtR, Ui(d).txtB}) {
            // The click lands before the window manager makes the dialog active.
            box->setFocus(Qt::MouseFocusReason);
            QApplication::setActiveWindow(&d);
            ASSERT_TRUE(box->hasFocus());
            // Cleared for every box, so that the single message expected below can come only from
            // this key press.
            platform.ClearMessages();
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_TRUE(d.isVisible());
            // The name was never filled in, so this refusal is the sign that OK ran. Cancel would
            // have hidden the dialog without a word.
            EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{"Color Must Have a Name."});
            // Makes the dialog inactive again, so the next box also gets its focus before the
            // dialog is active.
            QApplication::setActiveWindow(window.get());
        }
    }
    // Enter on a focused Cancel is still Cancel.
    QApplication::setActiveWindow(&d);
    Ui(d).cmdCancel->setFocus(Qt::TabFocusReason);
    platform.ClearMessages();
    QTest::keyClick(Ui(d).cmdCancel, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    // OK would have refused the empty name with a message; silence together with the hidden dialog
    // shows that Cancel ran.
    EXPECT_TRUE(platform.messages.empty());
}

} // namespace
} // namespace orvanel::test
