// What a desktop program is expected to do beyond its own controls: Ctrl+Q, F1, Esc in every
// box, and the window coming back where the user left it.
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "addcolor/ui/frmaddcolor.h"
#include "base/ui/desktopplatform.h"
#include "base/ui/localtext.h"
#include "mainwindow/helpfile.h"
#include "settings/settings.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

// Checks keyboard shortcuts and window placement on a real main window, and Escape on the real
// message boxes. The placement tests write values into Orvanel.ini, start a window, move and close
// it, then read the file back or start again, so the ini file is what carries the position from
// one window to the next. Because the settings are read at the start, they must be written before
// it, and the old window is destroyed before the next one is built.
class WindowHabitsTest : public WindowTest {
protected:
    std::string Kept(const char* key) const {
        return ReadIniValue(folder.File("Orvanel.ini"), "ORVANEL", key);
    }
    void KeepPosition(const std::string& left, const std::string& top) const {
        WriteIniValue(folder.File("Orvanel.ini"), "ORVANEL", "WindowLeft", left);
        WriteIniValue(folder.File("Orvanel.ini"), "ORVANEL", "WindowTop", top);
    }
    // Works on a copy of the frame, title bar included, within the screen area that panels leave
    // free, so the window itself does not move.
    QPoint Centred() const {
        QRect frame = window->frameGeometry();
        frame.moveCenter(window->screen()->availableGeometry().center());
        return frame.topLeft();
    }
};

TEST_F(WindowHabitsTest, CtrlQClosesTheWindowAsTheTitleBarDoes) {
    WriteColorFile(GeneratedColorFile(20));
    FrmColor& w = Start();
    QTest::mouseClick(Ui(w).cmdAddColor, Qt::LeftButton);
    ASSERT_NE(AddColorDialog(w), nullptr);
    TypeKey(Ui(w).lstSortName, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible());
    // The dialog may be destroyed or merely hidden; either counts as closed.
    EXPECT_FALSE(AddColorDialog(w) && AddColorDialog(w)->isVisible());
    // Only the Close button keeps the palette number.
    EXPECT_EQ(Kept("LastPalette"), "");
    EXPECT_EQ(platform.endings, 0);
}

TEST_F(WindowHabitsTest, WithoutTheKeyTheWindowIsCentredAndNoPositionIsWritten) {
    WriteColorFile(GeneratedColorFile(20));
    // A stored position without KeepWindowPosition must be ignored at the start and left alone at
    // the close: had it been written, 60 and 20 would replace 37 and 41.
    KeepPosition("37", "41");
    Start();
    EXPECT_EQ(window->frameGeometry().topLeft(), Centred());
    window->move(60, 20);
    QTest::mouseClick(Ui(*window).cmdCancel, Qt::LeftButton);
    EXPECT_EQ(Kept("WindowLeft"), "37");
    EXPECT_EQ(Kept("WindowTop"), "41");
}

TEST_F(WindowHabitsTest, ThePositionIsKeptOnEveryCloseAndComesBackWhereItFits) {
    WriteColorFile(GeneratedColorFile(20));
    WriteIniValue(folder.File("Orvanel.ini"), "ORVANEL", "KeepWindowPosition", "1");
    // move() places the frame, not the area inside it, which is why the later comparison uses
    // frameGeometry.
    Start().move(37, 41);
    QTest::mouseClick(Ui(*window).cmdCancel, Qt::LeftButton);
    EXPECT_EQ(Kept("WindowLeft"), "37");
    EXPECT_EQ(Kept("WindowTop"), "41");
    window.reset();

    Start();
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(37, 41));
    window->move(60, 20);
    // The first round closed with the button, this one closes the window directly; both have to
    // save.
    window->close();
    EXPECT_EQ(Kept("WindowLeft"), "60");
    EXPECT_EQ(Kept("WindowTop"), "20");
    window.reset();

    struct Case {
        const char* left;
        const char* top;
    };
    // Off every screen, partly off, and no position at all: centred, as at the first start.
    for (Case c : {Case{"5000", "40"}, Case{"-30", "10"}, Case{"12", "lots"}, Case{"", ""}}) {
        SCOPED_TRACE(std::string(c.left) + "," + c.top);
        KeepPosition(c.left, c.top);
        Start();
        EXPECT_EQ(window->frameGeometry().topLeft(), Centred());
        window.reset();
    }
}

TEST_F(WindowHabitsTest, AFirstStartWithoutSettingsWritesNoFileForThePosition) {
    // No settings file was written first, so closing must not create one.
    Start().close();
    EXPECT_FALSE(folder.Exists("Orvanel.ini"));
}

TEST_F(WindowHabitsTest, F1SaysWhereTheHelpIsWhenNoReadmeLiesNearTheProgram) {
    // A readme close to the test program would make F1 take its other path, so the test stops here
    // if there is one.
    ASSERT_FALSE(FindHelpFile(ToLocal(QCoreApplication::applicationDirPath())))
        << "a README near the test program";
    WriteColorFile(GeneratedColorFile(20));
    Start();
    TypeKey(Ui(*window).lstSortName, Qt::Key_F1);
    EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{HelpWhereText(std::nullopt)});
    EXPECT_TRUE(platform.started.empty());
}

TEST_F(WindowHabitsTest, EscapeClosesEveryMessageBoxAsItsCancelOrOnlyButton) {
    DesktopPlatform desktop;
    for (MessageButtons buttons : {MessageButtons::Ok, MessageButtons::OkCancel}) {
        bool pressed = false;
        // ShowMessage blocks until the box is answered, so the key press is queued beforehand and
        // runs in the box's own event loop. The flag shows that a box really appeared and got the
        // key.
        QTimer::singleShot(0, [&] {
            (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; });
            if (QWidget* box = QApplication::activeModalWidget()) {
                pressed = true;
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        MessageAnswer answer = desktop.ShowMessage({"Text", kProgramTitle, buttons});
        EXPECT_TRUE(pressed);
        // Escape gives Cancel where that button exists, and Ok where it is the only one.
        EXPECT_EQ(answer,
                  buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
    }
}

} // namespace
} // namespace orvanel::test
