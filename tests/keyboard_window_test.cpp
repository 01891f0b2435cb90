// The keyboard in the main window: Tab over what a person sees, the palette's keys.
#include <QTest>

#include <set>

#include "base/ui/localtext.h"
#include "support/windowfixture.h"

namespace orvanel::testing {
namespace {

class KeyboardTest : public WindowTest {
protected:
    // The controls Tab (or Shift+Tab) visits from the list until it comes back to it.
    std::vector<QWidget*> TabWalk(Qt::KeyboardModifiers modifiers) {
        std::vector<QWidget*> visited;
        TypeKey(window->lstSortName, Qt::Key_Tab, modifiers);
        for (int step = 0; step < 40 && QApplication::focusWidget() != window->lstSortName;
             ++step) {
            visited.push_back(QApplication::focusWidget());
            TypeKey(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        }
        return visited;
    }
};

TEST_F(KeyboardTest, TabVisitsEveryControlInSightAndNothingElse) {
    WriteColorFile(GeneratedColorFile(200));
    WriteBitmap("Colors01.bmp", Qt::red);
    FrmColor& w = Start();
    std::vector<QWidget*> forward = TabWalk(Qt::NoModifier);
    const QRect client = w.rect();
    for (QWidget* control : forward) {
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isVisibleTo(&w) && control->isEnabled());
        QRect place(control->mapTo(&w, QPoint(0, 0)), control->size());
        EXPECT_TRUE(client.contains(place)) << control->metaObject()->className();
    }
    const std::set<QWidget*> expected = {
        w.imgSamples[1],    w.optCopyName, w.chkDeclare,  w.cmdCopy,    w.cmdEditSamples,
        w.cmdUpdateSamples, w.cmdEditInc,  w.cmdAddColor, w.cmdEditIni, w.cmdCancel};
    EXPECT_EQ(std::set<QWidget*>(forward.begin(), forward.end()), expected);
    EXPECT_EQ(forward.size(), expected.size());

    std::vector<QWidget*> back = TabWalk(Qt::ShiftModifier);
    EXPECT_EQ(back, std::vector<QWidget*>(forward.rbegin(), forward.rend()));
}

TEST_F(KeyboardTest, ArrowsMoveTheSelectionAndPageKeysTurnThePage) {
    WriteColorFile(GeneratedColorFile(400)); // 428 entries: the third palette ends in row 12
    FrmColor& w = Start();
    QTest::mouseClick(w.imgSamples[1], Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
    ASSERT_TRUE(w.imgSamples[1]->hasFocus());
    ASSERT_EQ(w.State().CurrentIndex, 14);
    struct Step {
        Qt::Key key;
        int index;
        int palette;
    };
    const Step steps[] = {
        {Qt::Key_Right, 15, 1},     {Qt::Key_Down, 27, 1},    {Qt::Key_Left, 26, 1},
        {Qt::Key_Left, 25, 1},      {Qt::Key_Left, 25, 1},    {Qt::Key_Up, 13, 1},
        {Qt::Key_Up, 1, 1},         {Qt::Key_Up, 1, 1},       {Qt::Key_PageDown, 145, 2},
        {Qt::Key_PageDown, 289, 3}, {Qt::Key_PageDown, 1, 1}, {Qt::Key_PageUp, 289, 3},
        {Qt::Key_PageUp, 145, 2},   {Qt::Key_PageUp, 1, 1},   {Qt::Key_PageUp, 289, 3},
    };
    for (const Step& s : steps) {
        TypeKey(QApplication::focusWidget(), s.key);
        ASSERT_EQ(w.State().CurrentIndex, s.index) << s.key;
        EXPECT_EQ(VisiblePalette(), s.palette);
        EXPECT_TRUE(w.imgSamples[s.palette]->hasFocus()) << s.key;
        const std::string name = w.State().table->ColorName[s.index];
        EXPECT_EQ(Shown(), name);
        EXPECT_EQ(ListSelection(), name);
        int d = s.index - 144 * (s.palette - 1);
        EXPECT_EQ(BoxCell(), QPoint((d - 1) % 12 + 1, (d - 1) / 12 + 1));
    }
    // On the last palette, entry 428 is the last: row 12 holds columns 1 to 8 only.
    for (int i = 0; i < 11; ++i)
        TypeKey(QApplication::focusWidget(), Qt::Key_Right);
    for (int i = 0; i < 10; ++i)
        TypeKey(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(w.State().CurrentIndex, 288 + 11 * 12);
    TypeKey(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(w.State().CurrentIndex, 288 + 11 * 12);
    EXPECT_EQ(BoxCell(), QPoint(12, 11));
}

} // namespace
} // namespace orvanel::testing
