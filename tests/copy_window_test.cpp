// Copying the selected colour with the Copy button and with Ctrl+C from any control.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "base/ui/localtext.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

// Checks the texts that the Copy button and Ctrl+C put on the clipboard. The radio buttons choose
// name, index or percent form, and the check box decides whether a pigment statement is added.
// This fixture starts with the colour Sky selected, and Choose sets the form before a copy. Two
// further tests copy with nothing selected, where messages appear and the clipboard is still
// written.
class CopyTest : public WindowTest {
protected:
    // The press at this point of the palette has to hit Sky. The assertion ends the test here if
    // another colour is shown, as the expected texts below are all built from Sky's values.
    void SetUp() override {
        WriteColorFile("#declare Sky = color red 0.501961 green 0.25098 blue 1.0;\n");
        Start();
        PressPalette({85, 45});
        ASSERT_EQ(Shown(), "Sky");
    }
    void Choose(QRadioButton* form, bool declare) {
        form->setChecked(true);
        Ui(*window).chkDeclare->setChecked(declare);
    }
    static std::string Clipboard() { return ToLocal(QGuiApplication::clipboard()->text()); }
};

TEST_F(CopyTest, TheButtonCopiesEachForm) {
    struct Case {
        // A pointer to member, so the table names the button's field and the widget is looked up
        // in the window's own Ui object when the case runs.
        QRadioButton* FrmColorUi::*form;
        bool declare;
        const char* text;
    };
    // With the check box on, the index and percent forms gain a declaration and a pigment line
    // joined by CR LF, though the colour file here uses LF. The name form carries no values to
    // declare and gives the pigment line alone.
    const Case cases[] = {
        {&FrmColorUi::optCopyName, false, "Sky"},
        {&FrmColorUi::optCopyName, true, "pigment {color Sky}"},
        {&FrmColorUi::optCopyIndex, false, "<128, 64, 255>/255"},
        {&FrmColorUi::optCopyIndex, true,
         "#declare Sky = color <128, 64, 255>/255;\r\npigment {color Sky}"},
        {&FrmColorUi::optCopyPercent, false, "0.501961, 0.25098, 1.0"},
        {&FrmColorUi::optCopyPercent, true,
         "#declare Sky = color red 0.501961 green 0.25098 blue 1.0;\r\npigment {color Sky}"},
    };
    for (const Case& c : cases) {
        Choose(Ui(*window).*c.form, c.declare);
        QTest::mouseClick(Ui(*window).cmdCopy, Qt::LeftButton);
        EXPECT_EQ(Clipboard(), c.text);
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(CopyTest, CtrlCCopiesWhicheverControlHasTheFocus) {
    Choose(Ui(*window).optCopyPercent, true);
    const std::string expected =
        "#declare Sky = color red 0.501961 green 0.25098 blue 1.0;\r\npigment {color Sky}";
    QWidget* targets[] = {Ui(*window).lstSortName, Ui(*window).cmdCopy, Ui(*window).optCopyIndex,
                          Ui(*window).chkDeclare};
    for (QWidget* target : targets) {
        // Reset before each key press; otherwise the text left by the previous target would
        // satisfy the comparison even if nothing was copied.
        QGuiApplication::clipboard()->setText("before");
        TypeKey(target, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Clipboard(), expected) << target->metaObject()->className();
        // Puts the percent form back after the index button was the target, so that the check box,
        // which comes next, starts from the same choice.
        if (target == Ui(*window).optCopyIndex)
            Choose(Ui(*window).optCopyPercent, true);
    }
    // Shift or Alt held together with Ctrl does not stop the copy. The plain letter at the end of
    // the test must leave the clipboard alone.
    for (Qt::KeyboardModifiers modifiers :
         {Qt::ControlModifier | Qt::ShiftModifier, Qt::ControlModifier | Qt::AltModifier}) {
        QGuiApplication::clipboard()->setText("before");
        TypeKey(Ui(*window).cmdCopy, Qt::Key_C, modifiers);
        EXPECT_EQ(Clipboard(), expected);
    }
    QGuiApplication::clipboard()->setText("before");
    TypeKey(Ui(*window).lstSortName, Qt::Key_C);
    EXPECT_EQ(Clipboard(), "before");
}

TEST_F(CopyTest, TheFocusedListStillGetsTheKey) {
    TypeKey(Ui(*window).lstSortName, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "Sky");
    // The key went on to the list: the list still works with the keyboard afterwards.
    TypeKey(Ui(*window).lstSortName, Qt::Key_Home);
    EXPECT_EQ(Shown(), ToLocal(Ui(*window).lstSortName->item(0)->text()));
}

// Builds the window without the startup sequence, so no colour is selected. The index form then
// shows its message three times and still writes its text with the values empty. The name form
// afterwards adds no message, so the count stays at 3.
TEST(CopyWithoutSelection, EachFailedStepShowsTheMessage) {
    TempFolder folder;
    RecordingPlatform platform;
    // Declared after the folder and the platform, so it is destroyed before them and its reference
    // to the platform cannot outlive the object.
    FrmColor w(folder.Path(), platform);
    Ui(w).optCopyIndex->setChecked(true);
    QTest::mouseClick(Ui(w).cmdCopy, Qt::LeftButton);
    ASSERT_EQ(platform.messages.size(), 3u);
    for (const MessageRequest& message : platform.messages) {
        EXPECT_EQ(message.text, "Select a Color to Copy.");
        EXPECT_EQ(message.title, "ORVANEL");
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
        EXPECT_EQ(message.icon, MessageIcon::None);
    }
    EXPECT_EQ(ToLocal(QGuiApplication::clipboard()->text()), "<, , >/255");
    Ui(w).optCopyName->setChecked(true);
    Ui(w).chkDeclare->setChecked(true);
    QTest::mouseClick(Ui(w).cmdCopy, Qt::LeftButton);
    EXPECT_EQ(platform.messages.size(), 3u);
    EXPECT_EQ(ToLocal(QGuiApplication::clipboard()->text()), "pigment {color }");
}

class CopyKeyTest : public WindowTest {};

TEST_F(CopyKeyTest, CtrlCCopiesOnceWhicheverControlHasTheFocusAndNothingIsSelected) {
    FrmColor& w = Start();
    Ui(w).optCopyIndex->setChecked(true);
    // A real box takes the focus while it is open and hands it back only later.
    platform.onMessage = [](const MessageRequest&) {
        QDialog box;
        box.setModal(true);
        // Fires once the box's own event loop runs and closes it. Without this, exec would not
        // return and the test would hang.
        QTimer::singleShot(0, &box, &QDialog::accept);
        box.exec();
    };
    QSignalSpy writes(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    QTest::mouseClick(Ui(w).cmdCopy, Qt::LeftButton);
    // Takes the number of change signals from one click as the measure instead of assuming one,
    // then requires it to be above zero so that the comparison below means something.
    const qsizetype writesOfOneCopy = writes.size();
    ASSERT_GT(writesOfOneCopy, 0);
    QWidget* targets[] = {Ui(w).optCopyIndex, Ui(w).chkDeclare, Ui(w).cmdCopy, Ui(w).lstSortName};
    for (QWidget* target : targets) {
        platform.ClearMessages();
        writes.clear();
        TypeKey(target, Qt::Key_C, Qt::ControlModifier);
        // Opening a box moves the focus in the middle of handling the key. If the same press then
        // set off a second copy, six messages would be counted instead of three.
        EXPECT_EQ(platform.messages.size(), 3u) << target->metaObject()->className();
        EXPECT_EQ(writes.size(), writesOfOneCopy) << target->metaObject()->className();
    }
}

} // namespace
} // namespace orvanel::test
