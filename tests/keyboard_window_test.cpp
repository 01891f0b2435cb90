// The keyboard in the main window: Tab over what a person sees, the palette's keys.
#include <QTest>

#include <set>

#include "base/ui/localtext.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

class KeyboardTest : public WindowTest {
protected:
    // The controls Tab (or Shift+Tab) visits from the list until it comes back to it.
    std::vector<QWidget*> TabWalk(Qt::KeyboardModifiers modifiers) {
        std::vector<QWidget*> visited;
        // The first Tab is sent before the loop, because the loop ends as soon as the list has the
        // focus. The list itself is therefore not in the result. The limit of 40 steps ends a walk
        // that never returns to it.
        TypeKey(Ui(*window).lstSortName, Qt::Key_Tab, modifiers);
        for (int step = 0; step < 40 && QApplication::focusWidget() != Ui(*window).lstSortName;
             ++step) {
            visited.push_back(QApplication::focusWidget());
            TypeKey(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        }
        return visited;
    }
};

TEST_F(KeyboardTest, TabVisitsEveryControlInSightAndNothingElse) {
    // 200 + 28 entries fill more than one palette of 144, so there is a second palette out of
    // sight that Tab must pass over.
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
        Ui(w).imgSamples[1],  Ui(w).optCopyName,      Ui(w).chkDeclare, Ui(w).cmdCopy,
        Ui(w).cmdEditSamples, Ui(w).cmdUpdateSamples, Ui(w).cmdEditInc, Ui(w).cmdAddColor,
        Ui(w).cmdEditIni,     Ui(w).cmdCancel};
    EXPECT_EQ(std::set<QWidget*>(forward.begin(), forward.end()), expected);
    // The sets alone would hide a control visited twice, or a walk that went round until the step
    // limit; equal sizes rule out both.
    EXPECT_EQ(forward.size(), expected.size());

    std::vector<QWidget*> back = TabWalk(Qt::ShiftModifier);
    EXPECT_EQ(back, std::vector<QWidget*>(forward.rbegin(), forward.rend()));
}

TEST_F(KeyboardTest, ArrowsMoveTheSelectionAndPageKeysTurnThePage) {
    WriteColorFile(GeneratedColorFile(400)); // 428 entries: the third palette ends in row 12
    FrmColor& w = Start();
    // Pixel (25, 25) is column 2 of row 2, entry 12 + 2 = 14. The click also gives the palette the
    // focus that the keys below need.
    QTest::mouseClick(Ui(w).imgSamples[1], Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
    ASSERT_TRUE(Ui(w).imgSamples[1]->hasFocus());
    ASSERT_EQ(State(w).CurrentIndex, 14);
    // The box's cell is given as (column, row) on the palette shown.
    struct Step {
        Qt::Key key;
        int index;
        int palette;
        QPoint cell;
    };
    // Left and Right move by 1, Up and Down by 12, and at an edge the selection stays put. A page
    // key moves by the 144 entries of a palette, from 1 to 145 to 289, and goes round at either
    // end. Each step starts where the one before it ended, so their order matters.
    const Step steps[] = {
        {Qt::Key_Right, 15, 1, {3, 2}},     {Qt::Key_Down, 27, 1, {3, 3}},
        {Qt::Key_Left, 26, 1, {2, 3}},      {Qt::Key_Left, 25, 1, {1, 3}},
        {Qt::Key_Left, 25, 1, {1, 3}},      {Qt::Key_Up, 13, 1, {1, 2}},
        {Qt::Key_Up, 1, 1, {1, 1}},         {Qt::Key_Up, 1, 1, {1, 1}},
        {Qt::Key_PageDown, 145, 2, {1, 1}}, {Qt::Key_PageDown, 289, 3, {1, 1}},
        {Qt::Key_PageDown, 1, 1, {1, 1}},   {Qt::Key_PageUp, 289, 3, {1, 1}},
        {Qt::Key_PageUp, 145, 2, {1, 1}},   {Qt::Key_PageUp, 1, 1, {1, 1}},
        {Qt::Key_PageUp, 289, 3, {1, 1}},
    };
    for (const Step& s : steps) {
        // Keys go to whatever has the focus, as a person's would. After a page key that must be
        // the new palette, or the next key would reach a hidden one.
        TypeKey(QApplication::focusWidget(), s.key);
        ASSERT_EQ(State(w).CurrentIndex, s.index) << s.key;
        EXPECT_EQ(VisiblePalette(), s.palette);
        EXPECT_TRUE(Ui(w).imgSamples[s.palette]->hasFocus()) << s.key;
        const std::string name = State(w).table->ColorName[s.index];
        EXPECT_EQ(Shown(), name);
        EXPECT_EQ(ListSelection(), name);
        EXPECT_EQ(BoxCell(), s.cell) << s.key;
    }
    // On the last palette, entry 428 is the last: row 12 holds columns 1 to 8 only.
    for (int i = 0; i < 11; ++i)
        TypeKey(QApplication::focusWidget(), Qt::Key_Right);
    // From entry 289, 11 steps right reach 300 in column 12 and 10 steps down reach 420 in row 11.
    // One more would be 432, past the last entry 428, so the selection stays instead of jumping to
    // a shorter row's end.
    for (int i = 0; i < 10; ++i)
        TypeKey(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(State(w).CurrentIndex, 420);
    TypeKey(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(State(w).CurrentIndex, 420);
    EXPECT_EQ(BoxCell(), QPoint(12, 11));
}

} // namespace
} // namespace orvanel::test
