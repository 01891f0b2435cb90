// Copying the selected colour with the Copy button and with Ctrl+C from any control.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "settings/ui/localtext.h"
#include "support/windowfixture.h"

namespace orvanel::testing {
namespace {

class CopyTest : public WindowTest {
protected:
    void SetUp() override {
        WriteColorFile("#declare Sky = color red 0.501961 green 0.25098 blue 1.0;\n");
        Start();
        PressPalette({85, 45});
        ASSERT_EQ(Shown(), "Sky");
    }
    void Choose(QRadioButton* form, bool declare) {
        form->setChecked(true);
        window->chkDeclare->setChecked(declare);
    }
    static std::string Clipboard() { return ToLocal(QGuiApplication::clipboard()->text()); }
};

TEST_F(CopyTest, TheButtonCopiesEachForm) {
    struct Case {
        QRadioButton* FrmColor::*form;
        bool declare;
        const char* text;
    };
    const Case cases[] = {
        {&FrmColor::optCopyName, false, "Sky"},
        {&FrmColor::optCopyName, true, "pigment {color Sky}"},
        {&FrmColor::optCopyIndex, false, "<128, 64, 255>/255"},
        {&FrmColor::optCopyIndex, true,
         "#declare Sky = color <128, 64, 255>/255;\r\npigment {color Sky}"},
        {&FrmColor::optCopyPercent, false, "0.501961, 0.25098, 1.0"},
        {&FrmColor::optCopyPercent, true,
         "#declare Sky = color red 0.501961 green 0.25098 blue 1.0;\r\npigment {color Sky}"},
    };
    for (const Case& c : cases) {
        Choose((*window).*c.form, c.declare);
        QTest::mouseClick(window->cmdCopy, Qt::LeftButton);
        EXPECT_EQ(Clipboard(), c.text);
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(CopyTest, CtrlCCopiesWhicheverControlHasTheFocus) {
    Choose(window->optCopyPercent, true);
    const std::string expected =
        "#declare Sky = color red 0.501961 green 0.25098 blue 1.0;\r\npigment {color Sky}";
    QWidget* targets[] = {window->lstSortName, window->cmdCopy, window->optCopyIndex,
                          window->chkDeclare};
    for (QWidget* target : targets) {
        QGuiApplication::clipboard()->setText("before");
        window->activateWindow();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Clipboard(), expected) << target->metaObject()->className();
        if (target == window->optCopyIndex)
            Choose(window->optCopyPercent, true);
    }
    for (Qt::KeyboardModifiers modifiers :
         {Qt::ControlModifier | Qt::ShiftModifier, Qt::ControlModifier | Qt::AltModifier}) {
        QGuiApplication::clipboard()->setText("before");
        window->cmdCopy->setFocus();
        QTest::keyClick(window->cmdCopy, Qt::Key_C, modifiers);
        EXPECT_EQ(Clipboard(), expected);
    }
    QGuiApplication::clipboard()->setText("before");
    QTest::keyClick(window->lstSortName, Qt::Key_C);
    EXPECT_EQ(Clipboard(), "before");
}

TEST_F(CopyTest, TheFocusedListStillGetsTheKey) {
    window->lstSortName->setFocus();
    QTest::keyClick(window->lstSortName, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "Sky");
    // The key went on to the list: the list still works with the keyboard afterwards.
    QTest::keyClick(window->lstSortName, Qt::Key_Home);
    EXPECT_EQ(Shown(), ToLocal(window->lstSortName->item(0)->text()));
}

TEST(CopyWithoutSelection, EachFailedStepShowsTheMessage) {
    TempFolder folder;
    RecordingPlatform platform;
    FrmColor w(folder.Path(), platform);
    w.optCopyIndex->setChecked(true);
    QTest::mouseClick(w.cmdCopy, Qt::LeftButton);
    ASSERT_EQ(platform.messages.size(), 3u);
    for (const MessageRequest& message : platform.messages) {
        EXPECT_EQ(message.text, "Select a Color to Copy.");
        EXPECT_EQ(message.title, "ORVANEL");
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
        EXPECT_EQ(message.icon, MessageIcon::None);
    }
    EXPECT_EQ(ToLocal(QGuiApplication::clipboard()->text()), "<, , >/255");
    w.optCopyName->setChecked(true);
    w.chkDeclare->setChecked(true);
    QTest::mouseClick(w.cmdCopy, Qt::LeftButton);
    EXPECT_EQ(platform.messages.size(), 3u);
    EXPECT_EQ(ToLocal(QGuiApplication::clipboard()->text()), "pigment {color }");
}

} // namespace
} // namespace orvanel::testing
