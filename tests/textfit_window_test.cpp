// Every text of the windows shown whole, in the layout's fonts where the system can have them.
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <set>

#include "addcolor/ui/frmaddcolor.h"
#include "base/platformchoices.h"
#include "base/ui/fittext.h"
#include "base/ui/localtext.h"
#include "mainwindow/copytext.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

constexpr const char* kStockColorFile = "/usr/share/povray-3.7/include/colors.inc";

class TextFitTest : public WindowTest {
protected:
    // The label shows its text whole, within its width, or, shortened, whole in its tooltip.
    static void ExpectShownWhole(const QLabel* label, const QString& text) {
        // Measures the text the label holds now, which may already be shortened, in the font it
        // has now, which may already be smaller.
        EXPECT_LE(TextWidth(label->font(), label->text()), label->contentsRect().width())
            << label->text().toStdString();
        // A shortened label must give the full text in its tooltip. The tooltip is compared in
        // escaped form, where a name such as <b>X</b> is spelled with &lt; and &gt;.
        if (label->text() != text) {
            EXPECT_TRUE(label->toolTip().contains(text.toHtmlEscaped())) << text.toStdString();
        }
    }
    // Chooses a table entry through its row in the name list. Where several names show alike the
    // first row is taken. A failed ASSERT leaves this helper but not the test that called it.
    void SelectEntry(int index) {
        const ColorTable& table = *State(*window).table;
        QList<QListWidgetItem*> rows =
            Ui(*window).lstSortName->findItems(FromLocal(table.ColorName[index]), Qt::MatchExactly);
        ASSERT_FALSE(rows.isEmpty()) << index;
        Ui(*window).lstSortName->setCurrentItem(rows.front());
    }
    static bool Has(const char* family) {
        return QFontDatabase::hasFamily(QString::fromLatin1(family));
    }
};

TEST_F(TextFitTest, EveryStockNameAndComponentTextFitsItsLabel) {
    WriteColorFile(ReadBytes(kStockColorFile));
    FrmColor& w = Start();
    const ColorTable& table = *State(w).table;
    ASSERT_EQ(table.ColorCount, 124);
    const bool tahoma = Has("Tahoma");
    for (bool indexForm : {false, true}) {
        Ui(w).chkIndex->setChecked(indexForm);
        for (int i = 1; i <= table.ColorCount; ++i) {
            SelectEntry(i);
            const QString name = FromLocal(table.ColorName[i]);
            // Makes sure the selection has reached the label before its width is judged, and that
            // the name is there in full: ExpectShownWhole alone would also accept a shortened one
            // with a tooltip.
            ASSERT_EQ(Ui(w).lblColorName->text(), name);
            ExpectShownWhole(Ui(w).lblColorName, name);
            EXPECT_EQ(Ui(w).lblColorName->text(), name);
            // The label's own text is passed in, so this checks its width alone and the tooltip is
            // not looked at.
            ExpectShownWhole(Ui(w).lblRGB, Ui(w).lblRGB->text());
            if (!tahoma)
                continue;
            // With the layout's own font no stock text needs a smaller size.
            EXPECT_EQ(QFontInfo(Ui(w).lblColorName->font()).family(), "Tahoma");
            EXPECT_EQ(Ui(w).lblColorName->font().pointSizeF(), 9.75) << name.toStdString();
            EXPECT_EQ(Ui(w).lblRGB->font().pointSizeF(), 8.25)
                << Ui(w).lblRGB->text().toStdString();
        }
    }
}

TEST_F(TextFitTest, TheWidestTextsATableCanHoldAreShrunkOrShortenedNeverCut) {
    const std::string wide(12, 'W');
    const std::string endless(120, 'W');
    // These become entries 29 and 30, after the 28 built-ins. The components are long numbers with
    // minus signs, so the component label is strained as well as the name label.
    WriteColorFile("#declare " + wide + " = color red -0.888888 green -0.888888 blue -0.888888;\n" +
                   "#declare " + endless +
                   " = color red 88888888.8 green 88888888.8 blue -88888888.8;\n");
    FrmColor& w = Start();
    const ColorTable& table = *State(w).table;
    // Taken before either long name is selected, as the measure for the shrunk size below and for
    // the font that must come back.
    const QFont layoutFont = Ui(w).lblColorName->font();
    for (bool indexForm : {false, true}) {
        Ui(w).chkIndex->setChecked(indexForm);
        for (int index : {29, 30}) {
            SelectEntry(index);
            ExpectShownWhole(Ui(w).lblColorName, FromLocal(table.ColorName[index]));
            ExpectShownWhole(Ui(w).lblRGB, FromLocal(ComponentText(table, index, indexForm)));
        }
        // Twelve wide letters fit in a smaller size; a hundred and twenty only shortened.
        SelectEntry(29);
        // The first name is still complete and only its font is smaller; the second, ten times as
        // long, no longer stands in the label in full.
        EXPECT_EQ(ToLocal(Ui(w).lblColorName->text()), wide);
        EXPECT_LT(Ui(w).lblColorName->font().pointSizeF(), layoutFont.pointSizeF());
        SelectEntry(30);
        EXPECT_NE(ToLocal(Ui(w).lblColorName->text()), endless);
        // Back to a short name, the label is as it was laid out.
        SelectEntry(1);
        // Fitting must start again from the layout's font for each text. Otherwise a short name
        // would keep the small size of the one before it, and the tooltip would still show the old
        // name.
        EXPECT_EQ(Ui(w).lblColorName->font(), layoutFont);
        EXPECT_TRUE(Ui(w).lblColorName->toolTip().isEmpty());
    }
}

TEST_F(TextFitTest, EveryCaptionFitsItsRoomInBothWindows) {
    FrmColor& w = Start();
    for (QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
        // Buttons that are hidden, or placed at or below the window's bottom edge, are not seen
        // and so need not fit.
        if (!button->isVisibleTo(&w) || button->y() >= w.height())
            continue;
        EXPECT_LE(TextWidth(button->font(), button->text()), CaptionRoom(*button))
            << button->text().toStdString();
    }
    for (QGroupBox* frame : w.findChildren<QGroupBox*>()) {
        // A group box paints its title itself, so there is no label to measure and the style is
        // asked for the title's rectangle. initFrom fills in only what widgets have in common; the
        // title and the parts to lay out must be set by hand.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                     QStyle::SC_GroupBoxLabel, frame);
        EXPECT_TRUE(frame->rect().contains(title)) << frame->title().toStdString();
    }
    QTest::mouseClick(Ui(w).cmdAddColor, Qt::LeftButton);
    // Fetched after the click that opens the dialog, and checked for null before its controls are
    // used.
    FrmAddColor* dialog = AddColorDialog(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_LE(TextWidth(Ui(*dialog).Label1->font(), Ui(*dialog).Label1->text()),
              Ui(*dialog).Label1->width());
    for (QPushButton* button : {Ui(*dialog).cmdOK, Ui(*dialog).cmdCancel})
        EXPECT_LE(TextWidth(button->font(), button->text()), CaptionRoom(*button));
    if (Has("Tahoma")) {
        // QFontInfo tells which face the system really uses, while the font itself would name just
        // the one asked for.
        EXPECT_EQ(QFontInfo(Ui(w).optCopyPercent->font()).family(), "Tahoma");
    }
    if (Has("MS Sans Serif")) {
        EXPECT_EQ(QFontInfo(Ui(*dialog).Label1->font()).family(), "MS Sans Serif");
    }
}

TEST(FitCaption, AWideStandInShrinksUntilTheCaptionFits) {
    // The system's stand-in where the layout's font cannot be had is wider than it.
    QRadioButton option(QStringLiteral("Percent"));
    // Windows has the layout's fonts: a larger size of one stands in for the wide face there.
    QFont wide(platform::kIsWindows ? QStringLiteral("Tahoma") : QStringLiteral("DejaVu Sans"));
    wide.setPointSizeF(platform::kIsWindows ? 10.5 : 8.25);
    option.setFont(wide);
    option.resize(57, 17);
    // The caption must be too wide to begin with, or the test would pass without FitCaption doing
    // anything.
    ASSERT_GT(TextWidth(option.font(), option.text()), CaptionRoom(option));
    FitCaption(option);
    EXPECT_LE(TextWidth(option.font(), option.text()), CaptionRoom(option));
    // Shrinking stops at a smallest size, and the caption keeps its full text instead of being
    // shortened.
    EXPECT_GE(option.font().pointSizeF(), kSmallestPoints);
    EXPECT_EQ(option.text(), "Percent");
}

TEST_F(TextFitTest, NamesShowAsTheCharactersTheyAre) {
    // The first name looks like markup. The second holds the single byte FC, which is not valid
    // UTF-8, and the third the UTF-8 pair for the same letter, so two different byte strings can
    // show as one name.
    WriteColorFile("#declare <b>X</b> = color red 0 green 0 blue 0;\n"
                   "#declare Gr\xFCn = color red 0 green 0.5 blue 0;\n"
                   "#declare Gr\xC3\xBCn = color red 0 green 0.6 blue 0;\n");
    FrmColor& w = Start();
    struct Case {
        int index;
        const char* shown;
    };
    // Windows reads the bytes in its 8-bit code page, where the UTF-8 pair is two characters.
    const char* utf8Shown = platform::kIsWindows ? "Gr\u00C3\u00BCn" : "Gr\u00FCn";
    for (Case c : {Case{29, "<b>X</b>"}, Case{30, "Gr\u00FCn"}, Case{31, utf8Shown}}) {
        // Cells are 20 pixels wide and twelve to a row, so entry 25 begins the third row, where y
        // is 45. Entry 29 is pressed at x = (29 - 25) * 20 + 5 = 85.
        PressPalette({(c.index - 25) * 20 + 5, 45});
        EXPECT_EQ(Ui(w).lblColorName->text(), QString::fromUtf8(c.shown)) << c.index;
        EXPECT_EQ(Ui(w).lblColorName->textFormat(), Qt::PlainText);
        // The name kept behind the label is the table's own bytes, not the shown text turned back,
        // which could not tell entry 30 from 31 where they look the same.
        EXPECT_EQ(ShownColorName(w), State(w).table->ColorName[c.index]);
    }
    // Each of the two names that show alike keeps its own bytes through the list.
    std::set<int> selected;
    for (QListWidgetItem* row :
         Ui(w).lstSortName->findItems(QString::fromUtf8("Gr\u00FCn"), Qt::MatchExactly)) {
        Ui(w).lstSortName->setCurrentItem(row);
        // Entries start at 1, so a 0 in the set would mean that choosing the row left no current
        // colour.
        selected.insert(State(w).CurrentIndex.value_or(0));
    }
    // On Windows entry 31 shows as other characters, so the search finds one row there and two
    // elsewhere.
    const std::set<int> alike = platform::kIsWindows ? std::set<int>{30} : std::set<int>{30, 31};
    EXPECT_EQ(selected, alike);
    for (QLabel* label : w.findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
}

TEST(LocalText, ValidUtf8AsItIsOtherBytesAsLatin1) {
    struct Case {
        std::string bytes;
        QString shown;
    };
    // Windows' 8-bit code page gives every byte here a character of its own.
    const bool cp1252 = platform::kIsWindows;
    // The third case is a UTF-8 sequence cut off before its last byte. It is not valid, so outside
    // Windows its two bytes are taken as Latin-1, one character each.
    const Case cases[] = {
        {"Gr\xC3\xBCn", QString::fromUtf8(cp1252 ? "Gr\u00C3\u00BCn" : "Gr\u00FCn")},
        {"Gr\xFCn", QString::fromUtf8("Gr\u00FCn")},
        {"\xE2\x82", cp1252 ? QString::fromUtf8("\u00E2\u201A") : QString::fromLatin1("\xE2\x82")},
        {"plain", QStringLiteral("plain")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromLocal(c.bytes), c.shown) << c.bytes;
        // A replacement character would mean that the original byte was lost and could not be
        // turned back.
        EXPECT_FALSE(FromLocal(c.bytes).contains(QChar::ReplacementCharacter));
    }
    // Going to shown text and back must return the same bytes, whichever way the platform reads
    // them.
    EXPECT_EQ(ToLocal(FromLocal("Gr\xC3\xBCn")), "Gr\xC3\xBCn");
}

} // namespace
} // namespace orvanel::test
