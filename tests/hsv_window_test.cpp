// The add dialog's hue, saturation and value boxes, kept in step with red, green and blue.
#include <QTest>

#include "addcolor/ui/frmaddcolor.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

class HsvBoxesTest : public WindowTest {
protected:
    // Also used while the dialog is already open: the button then brings in the colour selected
    // since.
    FrmAddColor& Open() {
        QTest::mouseClick(Ui(*window).cmdAddColor, Qt::LeftButton);
        return *AddColorDialog(*window);
    }
    static QStringList HsvTexts(FrmAddColor& d) {
        return {Hsv(d).txtHue->text(), Hsv(d).txtSaturation->text(), Hsv(d).txtValue->text()};
    }
    static QStringList RgbTexts(FrmAddColor& d) {
        return {Ui(d).txtR->text(), Ui(d).txtG->text(), Ui(d).txtB->text()};
    }
    static QColor Preview(const FrmAddColor& d) {
        return Ui(d).Picture1->palette().color(QPalette::Window);
    }
};

TEST_F(HsvBoxesTest, OpeningShowsTheSelectionByHueAndTheBoxesLieBelowTheOthers) {
    WriteColorFile("");
    Start();
    PressPalette({0, 0});
    ASSERT_EQ(Shown(), "Red");
    FrmAddColor& d = Open();
    EXPECT_EQ(HsvTexts(d), (QStringList{"0", "100", "100"}));
    PressPalette({125, 25});
    ASSERT_EQ(Shown(), "Gray50");
    Open();
    // Gray50 has index value 128, and 128 / 255 is 50.2 percent.
    EXPECT_EQ(HsvTexts(d), (QStringList{"0", "0", "50.2"}));
    // Below every control the dialog had, inside the window.
    for (QWidget* box : {Hsv(d).txtHue, Hsv(d).txtSaturation, Hsv(d).txtValue}) {
        EXPECT_GE(box->geometry().top(), Ui(d).lblNearest->geometry().bottom());
        EXPECT_LE(box->geometry().bottom(), d.height());
        EXPECT_FALSE(box->accessibleName().isEmpty());
    }
    // The buddy is what a label's shortcut key moves the focus to.
    EXPECT_EQ(Hsv(d).lblHue->buddy(), Hsv(d).txtHue);
}

TEST_F(HsvBoxesTest, ARedGreenOrBlueChangeMovesTheHueBoxesAndStaysAsWritten) {
    Start();
    FrmAddColor& d = Open();
    Ui(d).txtR->setText("70");
    Ui(d).txtG->setText("130");
    Ui(d).txtB->setText("180");
    EXPECT_EQ(HsvTexts(d), (QStringList{"207.27", "61.11", "70.59"}));
    EXPECT_EQ(RgbTexts(d), (QStringList{"70", "130", "180"}));
    // A fraction in a component box is kept as typed.
    Ui(d).txtR->selectAll();
    QTest::keyClicks(Ui(d).txtR, "12.5");
    EXPECT_EQ(Ui(d).txtR->text(), "12.5");
    // The fraction counts in full: the spread is 180 - 12.5 = 167.5, so the hue is 240 - 60 *
    // 117.5 / 167.5 = 197.91.
    EXPECT_EQ(HsvTexts(d), (QStringList{"197.91", "93.06", "70.59"}));
    // A bar moves them too.
    Ui(d).HScrollB->setValue(0);
    // Blue is now 0 and green the largest: 120 - 60 * 12.5 / 130 = 114.23. A red rounded to 13
    // would give 114, so moving one bar leaves the fraction in another box alone.
    EXPECT_EQ(HsvTexts(d), (QStringList{"114.23", "100", "50.98"}));
}

TEST_F(HsvBoxesTest, AHueSaturationOrValueChangeWritesTheNearestIndexValues) {
    Start();
    FrmAddColor& d = Open();
    Hsv(d).txtValue->setText("100");
    Hsv(d).txtSaturation->setText("100");
    Hsv(d).txtHue->selectAll();
    QTest::keyClicks(Hsv(d).txtHue, "200");
    // At full saturation and value, green is 255 * (240 - 200) / 60 = 170.
    EXPECT_EQ(RgbTexts(d), (QStringList{"0", "170", "255"}));
    // The typed hue is not rewritten by the boxes it moved.
    EXPECT_EQ(Hsv(d).txtHue->text(), "200");
    EXPECT_EQ(Ui(d).HScrollG->value(), 170);
    EXPECT_EQ(Preview(d), QColor(0, 170, 255));
    Hsv(d).txtSaturation->selectAll();
    // The keys arrive one at a time, so the box holds 5 before 50. At 5 percent the rounded index
    // values have a hue of about 198.46; were that written back, 50 would end with a green of 216,
    // not 212. The other boxes therefore keep their texts during typing.
    QTest::keyClicks(Hsv(d).txtSaturation, "50");
    EXPECT_EQ(RgbTexts(d), (QStringList{"128", "212", "255"}));
    EXPECT_EQ(Hsv(d).txtSaturation->text(), "50");
    // Leaving the box shows what the index values give.
    emit Hsv(d).txtSaturation->editingFinished();
    // Worked back from the rounded 128, 212, 255: the spread is 127, so the saturation is 127 /
    // 255 = 49.8 and the hue 240 - 60 * 84 / 127 = 200.31. Red, green and blue do not move again.
    EXPECT_EQ(HsvTexts(d), (QStringList{"200.31", "49.8", "100"}));
    EXPECT_EQ(RgbTexts(d), (QStringList{"128", "212", "255"}));
}

TEST_F(HsvBoxesTest, WhatIsNoColourLeavesRedGreenAndBlueAlone) {
    Start();
    FrmAddColor& d = Open();
    Ui(d).txtR->setText("10");
    Ui(d).txtG->setText("20");
    Ui(d).txtB->setText("30");
    // Over the range, empty, negative and not a number: each stays in the box as typed, and only
    // leaving the box replaces it with the values of 10, 20, 30.
    for (const char* text : {"150", "", "-5", "abc"}) {
        Hsv(d).txtSaturation->setText(text);
        EXPECT_EQ(RgbTexts(d), (QStringList{"10", "20", "30"})) << text;
        EXPECT_EQ(Hsv(d).txtSaturation->text(), text);
    }
    emit Hsv(d).txtSaturation->editingFinished();
    EXPECT_EQ(HsvTexts(d), (QStringList{"210", "66.67", "11.76"}));
}

} // namespace
} // namespace orvanel::test
