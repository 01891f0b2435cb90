// The add dialog's Pick on a real X display: the pointer is taken from the whole screen, so a
// click on another window reads that window's pixel, and Esc or the right button leave the
// dialog as it was. Run by tests/xvfb/xvfb-tests.sh, which starts the display.
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include "colour/palettelook.h"
#include "support/windowfixture.h"
#include "support/windowseam.h"

namespace orvanel::test {
namespace {

// Presses and keys as the X server takes them from a person, not as events sent to a widget.
void Xdotool(const QStringList& arguments) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << "xdotool failed";
}

// Lets the program take what the X server sends until the condition holds, for a few seconds.
bool Eventually(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired())
        QTest::qWait(20);
    return condition();
}

class PickTest : public WindowTest {
protected:
    void SetUp() override {
        WriteColorFile("");
        Start();
        QTest::mouseClick(Ui(*window).cmdAddColor, Qt::LeftButton);
        dialog = AddColorDialog(*window);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        // Another program's window in a colour of its own, where neither of ours lies.
        target.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        target.setAutoFillBackground(true);
        QPalette palette = target.palette();
        palette.setColor(QPalette::Window, QColor(12, 200, 77));
        target.setPalette(palette);
        target.setGeometry(700, 500, 120, 80);
        target.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    }

    QStringList Values() const {
        const FrmAddColorUi& ui = Ui(*dialog);
        return {ui.txtR->text(), ui.txtG->text(), ui.txtB->text()};
    }
    QColor Preview() const { return Ui(*dialog).Picture1->palette().color(QPalette::Window); }
    void StartPick() {
        QTest::mouseClick(Pick(*dialog).cmdPick, Qt::LeftButton);
        QTest::qWait(100);
    }
    // Waits for what a person's action did; a pick that wrongly went on would leave the button
    // off.
    void Settle() {
        QTest::qWait(300);
        EXPECT_TRUE(Pick(*dialog).cmdPick->isEnabled());
    }

    FrmAddColor* dialog = nullptr;
    QWidget target;
};

TEST_F(PickTest, AClickAnywhereSetsTheThreeValues) {
    ASSERT_TRUE(Pick(*dialog).cmdPick->isEnabled())
        << Pick(*dialog).cmdPick->toolTip().toStdString();
    // Start-up selected Red, which the dialog opened with.
    EXPECT_EQ(Values(), (QStringList{"255", "0", "0"}));
    StartPick();
    Xdotool({"mousemove", "760", "540", "click", "1"});
    EXPECT_TRUE(Eventually([this] {
        return Values() == QStringList{"12", "200", "77"};
    })) << Values().join(' ').toStdString();
    const FrmAddColorUi& ui = Ui(*dialog);
    EXPECT_EQ(ui.HScrollR->value(), 12);
    EXPECT_EQ(ui.HScrollG->value(), 200);
    EXPECT_EQ(ui.HScrollB->value(), 77);
    EXPECT_EQ(Preview(), QColor(12, 200, 77));
    Settle();
    EXPECT_TRUE(platform.messages.empty());
    // The picked values commit as typed ones do: Enter in a box after the pick runs OK.
    Ui(*dialog).txtColorName->setText("Picked");
    Ui(*dialog).txtR->setFocus();
    QTest::keyClick(Ui(*dialog).txtR, Qt::Key_Return);
    EXPECT_EQ(ReadBytes(colorInc),
              "#declare Picked = color red 0.047059 green 0.784314 blue 0.301961;\r\n");
}

TEST_F(PickTest, InTheSceneLookThePreviewShowsThePickedColourAgain) {
    WriteBytes(folder.File("Orvanel.ini"),
               ReadBytes(folder.File("Orvanel.ini")) + "PaletteLook=3.7\r\n");
    RunStartupSequence(*window);
    StartPick();
    Xdotool({"mousemove", "760", "540", "click", "1"});
    const QStringList values = {QString::number(IndexForShownChannel(12, PaletteLook::Scene37)),
                                QString::number(IndexForShownChannel(200, PaletteLook::Scene37)),
                                QString::number(IndexForShownChannel(77, PaletteLook::Scene37))};
    EXPECT_TRUE(Eventually([&] { return Values() == values; })) << Values().join(' ').toStdString();
    // The darker values a 3.7 scene shows as the screen's colour, within a step of the curve.
    const QColor shown = Preview();
    EXPECT_LE(std::abs(shown.red() - 12), 6);
    EXPECT_LE(std::abs(shown.green() - 200), 2);
    EXPECT_LE(std::abs(shown.blue() - 77), 2);
    Settle();
}

TEST_F(PickTest, EscOrTheRightButtonCancels) {
    Ui(*dialog).txtR->setText("40");
    const QStringList before = Values();
    struct Case {
        const char* what;
        QStringList action;
    };
    const Case cases[] = {
        {"Esc", {"mousemove", "760", "540", "key", "Escape"}},
        {"right button", {"mousemove", "760", "540", "click", "3"}},
    };
    for (const Case& c : cases) {
        StartPick();
        Xdotool(c.action);
        Settle();
        EXPECT_EQ(Values(), before) << c.what;
        // The pick has ended: a click on the other window now reaches that window alone.
        Xdotool({"click", "1"});
        Settle();
        EXPECT_EQ(Values(), before) << c.what;
        EXPECT_EQ(Preview(), QColor(40, 0, 0)) << c.what;
    }
    EXPECT_TRUE(platform.messages.empty());
}

} // namespace
} // namespace orvanel::test
