// Finding a name by any part of it: the find line over the name list.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "base/platformchoices.h"
#include "base/ui/localtext.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

// 150 entries before the names looked for, so that they lie on palette 2. List order of the names
// holding "aqua" or "blue": Aquamarine, Blue, DarkBlue, MediumAquamarine, MediumBlue, NavyBlue.
// A name beyond ASCII in the system's 8-bit encoding, as a colour file there holds it.
constexpr const char* kMoosGruen = platform::kIsWindows ? "MoosGr\xfcn" : "MoosGr\xc3\xbcn";

// The table has 28 entries of its own, so 122 generated ones bring it to 150. The names written
// out here then take the entries 151 to 156 in this order, which makes MediumAquamarine entry 153.
std::string FindColorFile() {
    return GeneratedColorFile(122) +
           "#declare Aquamarine = color red 0.439216 green 0.858824 blue 0.576471;\n"
           "#declare DarkBlue = color red 0.0 green 0.0 blue 0.545098;\n"
           "#declare MediumAquamarine = color red 0.196078 green 0.8 blue 0.6;\n"
           "#declare MediumBlue = color red 0.196078 green 0.196078 blue 0.8;\n"
           "#declare NavyBlue = color red 0.137255 green 0.137255 blue 0.556863;\n"
           "#declare " +
           kMoosGruen + " = color red 0.2 green 0.4 blue 0.1;\n";
}

// Starts with Red shown, which the tests without a match rely on: a failed search must leave
// exactly this name selected.
class FindTest : public WindowTest {
protected:
    void SetUp() override {
        WriteColorFile(FindColorFile());
        Start();
        ASSERT_EQ(Shown(), "Red");
    }
    FindLine& Line() { return *Ui(*window).findLine; }
    // Opens the line with Ctrl+F sent to the list. It uses EXPECT because an ASSERT cannot be
    // placed in a function that returns a value.
    FindLine& OpenLine() {
        TypeKey(Ui(*window).lstSortName, Qt::Key_F, Qt::ControlModifier);
        EXPECT_TRUE(Line().isVisible());
        return Line();
    }
    QColor Swatch() const { return Ui(*window).picColor->palette().color(QPalette::Window); }
};

enum class Step { Enter, F3, ShiftF3 };

// The typed text is UTF-8, while the expected name is in the system's 8-bit encoding, the form in
// which Shown and ListSelection are compared.
struct FindCase {
    const char* label;
    const char* typed;
    std::vector<Step> steps;
    const char* selected;
    bool matched;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a row instead of its
// raw bytes, so it has to stay in the namespace of FindCase.
void PrintTo(const FindCase& c, std::ostream* out) { *out << c.label; }

// FindTest already derives from the GoogleTest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring that base in twice.
class FindStepsTest : public FindTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindStepsTest, SelectsThroughTheList) {
    const FindCase& c = GetParam();
    FindLine& line = OpenLine();
    // Key by key, as a person types.
    QTest::keyClicks(&line, QString::fromUtf8(c.typed));
    for (Step step : c.steps) {
        if (step == Step::Enter)
            QTest::keyClick(&line, Qt::Key_Return);
        else
            TypeKey(&line, Qt::Key_F3, step == Step::ShiftF3 ? Qt::ShiftModifier : Qt::NoModifier);
    }
    EXPECT_EQ(Shown(), c.selected);
    // Shown and the list's own selection are compared separately, so that a match which moved only
    // one of them is noticed.
    EXPECT_EQ(ListSelection(), c.selected);
    EXPECT_EQ(line.Matched(), c.matched);
    EXPECT_EQ(line.toolTip(), c.matched ? "" : "no match");
    // Compares two truth values, so the red background is required without a match and forbidden
    // with one.
    EXPECT_EQ(line.palette().color(QPalette::Base) == QColor(255, 160, 160), !c.matched);
    EXPECT_TRUE(line.hasFocus());
}

// Typing "blue" selects Blue; F3 then goes to DarkBlue and MediumBlue, and Shift+F3 from there
// goes back to DarkBlue. From Blue itself, Shift+F3 wraps to NavyBlue, the last holder. "aqua" has
// two holders, so a second Enter is back at the first. The labels become test names and must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Texts, FindStepsTest,
    ::testing::Values(
        FindCase{"FirstHolderInListOrder", "aqua", {}, "Aquamarine", true},
        FindCase{"BlindToCase", "AQUA", {}, "Aquamarine", true},
        FindCase{"AnyPartOfTheName", "marine", {}, "Aquamarine", true},
        FindCase{"EnterGoesToTheNext", "aqua", {Step::Enter}, "MediumAquamarine", true},
        FindCase{"EnterWrapsPastTheEnd", "aqua", {Step::Enter, Step::Enter}, "Aquamarine", true},
        FindCase{"F3GoesToTheNext", "blue", {Step::F3, Step::F3}, "MediumBlue", true},
        FindCase{"ShiftF3WrapsPastTheTop", "blue", {Step::ShiftF3}, "NavyBlue", true},
        FindCase{"ShiftF3GoesBack", "blue", {Step::F3, Step::F3, Step::ShiftF3}, "DarkBlue", true},
        FindCase{"BlindToCaseBeyondAscii", "GR\xc3\x9cN", {}, kMoosGruen, true},
        FindCase{"NoMatchLeavesTheSelection", "zzz", {}, "Red", false},
        FindCase{"NoMatchAfterAMatchKeepsIt", "aquaz", {}, "Aquamarine", false},
        FindCase{"NoMatchStepsNowhere", "zzz", {Step::Enter, Step::F3}, "Red", false}),
    [](const ::testing::TestParamInfo<FindCase>& row) { return row.param.label; });

// A match made by typing must update everything that a click in the list would. The swatch follows
// from the fractions times 255: 0.196078 gives 50, 0.8 gives 204 and 0.6 gives 153.
TEST_F(FindTest, TheSelectionReachesLabelsSwatchBoxAndPalette) {
    QTest::keyClicks(&OpenLine(), "mediumaqua");
    // Entry 153 of the table: palette 2, row 1, column 9.
    EXPECT_EQ(Shown(), "MediumAquamarine");
    EXPECT_EQ(State(*window).CurrentIndex, 153);
    EXPECT_EQ(Ui(*window).lblRGB->text().toStdString(), "r: 0.196078  g: 0.8  b: 0.6  ");
    EXPECT_EQ(Swatch(), QColor(50, 204, 153));
    EXPECT_EQ(Ui(*window).lblPaletteNum->text(), "2");
    EXPECT_EQ(VisiblePalette(), 2);
    EXPECT_EQ(BoxCell(), QPoint(9, 1));
}

// Tries both opening keys from six controls. Escape closes the line after each try, so the next
// one starts from a hidden line and the visibility check is not met by an earlier opening.
TEST_F(FindTest, OpensFromEveryControlOverTheListsBottomAndEscapeGivesTheListTheKeyboard) {
    const FrmColorUi& ui = Ui(*window);
    QWidget* controls[] = {ui.lstSortName, ui.cmdCopy,   ui.optCopyIndex,
                           ui.chkDeclare,  ui.cmdCancel, ui.imgSamples[1]};
    for (QWidget* control : controls) {
        for (auto [key, modifiers] : {std::pair{Qt::Key_F, Qt::ControlModifier},
                                      std::pair{Qt::Key_Slash, Qt::NoModifier}}) {
            TypeKey(control, key, modifiers);
            ASSERT_TRUE(Line().isVisible()) << control->metaObject()->className() << key;
            EXPECT_TRUE(Line().hasFocus());
            TypeKey(&Line(), Qt::Key_Escape);
            EXPECT_FALSE(Line().isVisible());
            EXPECT_TRUE(ui.lstSortName->hasFocus());
        }
    }
    OpenLine();
    // Both rectangles are relative to the parent of their widget, so comparing them presumes that
    // the list and the line lie in the same one.
    const QRect list(ui.lstSortName->pos(), ui.lstSortName->size());
    const QRect line = Line().geometry();
    EXPECT_TRUE(list.contains(line));
    EXPECT_EQ(line.bottom(), list.bottom());
    EXPECT_EQ(line.left(), list.left());
    // The list's own scroll bar stays in reach.
    const QScrollBar* bar = ui.lstSortName->verticalScrollBar();
    EXPECT_FALSE(line.intersects(QRect(bar->mapTo(window.get(), QPoint(0, 0)), bar->size())));
}

// The last entry is the hardest case, as the list cannot simply scroll further to free it. Its row
// has to end above the line's top edge without having left the view at the top.
TEST_F(FindTest, TheFoundEntryIsNeverUnderTheLine) {
    // Yellow is the list's last entry.
    QTest::keyClicks(&OpenLine(), "yellow");
    ASSERT_EQ(ListSelection(), "Yellow");
    const NameList& list = *Ui(*window).lstSortName;
    const QRect row = list.visualItemRect(list.currentItem());
    // The row's rectangle is in viewport coordinates and has to be mapped to the window before its
    // height can be compared with the line's.
    const QPoint rowBottom = list.viewport()->mapTo(window.get(), row.bottomLeft());
    EXPECT_LT(rowBottom.y(), Line().geometry().top());
    EXPECT_GE(row.top(), 0);
}

// Elsewhere the slash opens the line; typed into it, the slash has to arrive as a character. No
// name holds one, so the search fails and Red stays.
TEST_F(FindTest, SlashInTheLineIsText) {
    FindLine& line = OpenLine();
    TypeKey(&line, Qt::Key_Slash);
    EXPECT_EQ(line.text(), "/");
    EXPECT_FALSE(line.Matched());
    EXPECT_EQ(Shown(), "Red");
}

// A plain letter in the list goes to the list's own search by first letter and must not open the
// line.
TEST_F(FindTest, TheListsOwnTypeAheadStays) {
    TypeKey(Ui(*window).lstSortName, Qt::Key_M);
    EXPECT_EQ(ListSelection(), "Magenta");
    EXPECT_EQ(Shown(), "Magenta");
    EXPECT_FALSE(Line().isVisible());
}

TEST_F(FindTest, CtrlCCopiesTheSelectedColourWhileTheLineHasTheKeyboard) {
    FindLine& line = OpenLine();
    QTest::keyClicks(&line, "navy");
    // With its text selected, a text box would copy "navy" on Ctrl+C. The full name NavyBlue on
    // the clipboard shows that the window's copy takes precedence.
    line.selectAll();
    TypeKey(&line, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "NavyBlue");
    EXPECT_EQ(line.text(), "navy");
}

// Very long text, control characters, a line separator and a code point that is no character
// simply find nothing. Empty text counts as matched, so the line is not marked as failed, and the
// selection does not move.
TEST_F(FindTest, TextsOfAnyLengthOrBytesAreFoundOrNot) {
    FindLine& line = OpenLine();
    line.setText(QString(10000, QChar('a')));
    EXPECT_FALSE(line.Matched());
    line.setText(QStringLiteral("\t\x01\u2028") + QChar(0xFFFF));
    EXPECT_FALSE(line.Matched());
    line.setText(QString());
    EXPECT_TRUE(line.Matched());
    EXPECT_EQ(Shown(), "Red");
}

// The same text fails before the colour exists and succeeds after the dialog has added it, so a
// search has to look at the current names and not at a set remembered from the first opening.
TEST_F(FindTest, FindsAColourAddedSinceTheLineWasUsed) {
    OpenLine().setText("teal");
    ASSERT_FALSE(Line().Matched());
    TypeKey(&Line(), Qt::Key_Escape);
    QTest::mouseClick(Ui(*window).cmdAddColor, Qt::LeftButton);
    FrmAddColor& dialog = *AddColorDialog(*window);
    Ui(dialog).txtColorName->setText("Teal");
    QTest::mouseClick(Ui(dialog).cmdOK, Qt::LeftButton);
    ASSERT_EQ(platform.MessageTexts().back().rfind("New Color: Teal\r", 0), 0u);
    // Cleared first so that setting "teal" is a real change. If the line still held the old text,
    // setting it again would signal nothing and no new search would run.
    OpenLine().clear();
    Line().setText("teal");
    EXPECT_TRUE(Line().Matched());
    EXPECT_EQ(Shown(), "Teal");
}

} // namespace
} // namespace orvanel::test
