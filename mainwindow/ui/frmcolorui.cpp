// Builds the main window's controls at their places in twips.
#include <QFont>

#include "base/ui/accessibleroles.h"
#include "base/ui/colorswatch.h"
#include "base/ui/fittext.h"
#include "base/ui/framebox.h"
#include "base/ui/placecontrol.h"
#include "base/ui/twips.h"
#include "colour/ui/readabletext.h"
#include "frmcolorui.h"
#include "windowicon.h"

namespace orvanel {

namespace {

// A twip is 1/1440 inch, so at 96 dots per inch 15 of them make a pixel and the client area is 418
// by 429 pixels.
constexpr int kClientWidth = 6270;
constexpr int kClientHeight = 6435;
QFont Tahoma(double points, bool bold) { return LayoutFont("Tahoma", points, bold); }

// Gives each control the regular 8.25 point font and passes the remaining arguments on to it; a
// control that needs another font is given it after this call.
template <typename Control, typename... Args>
Control* Place(QWidget* parent, QRect twipsPlace, Args&&... args) {
    return PlaceControl<Control>(parent, twipsPlace, Tahoma(8.25, false),
                                 std::forward<Args>(args)...);
}

// Its caption is fitted once text can be measured (SetMeasuredTexts).
template <typename Control>
Control* Captioned(QWidget* parent, QRect twipsPlace, const char* caption) {
    return Place<Control>(parent, twipsPlace, QString::fromLatin1(caption));
}

QPushButton* Button(QWidget* parent, const char* caption, const char* tip, QRect place) {
    auto* button = Captioned<QPushButton>(parent, place, caption);
    button->setToolTip(QString::fromLatin1(tip));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Makes the controls without measuring text; SetMeasuredTexts has to follow once that is possible.
// Creation order matters, since Qt takes from it the default tab order and which sibling lies on
// top.
void FrmColorUi::Build(QWidget& window) {
    window.setWindowTitle(QStringLiteral("Orvanel"));
    window.setWindowIcon(MakeWindowIcon());
    // The flags leave out the maximize button, to go with the fixed size below. Changing flags
    // hides a window that is already showing, so this belongs before the first show.
    window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(ToPixels(kClientWidth), ToPixels(kClientHeight));
    window.setFont(Tahoma(8.25, true));
    QWidget* parent = &window;

    lblColorName = Place<EventLabel>(parent, TwipsRect(140, 75, 2175, 255));
    lblColorName->SetLayoutFont(Tahoma(9.75, true));
    lblRGB = Place<EventLabel>(parent, TwipsRect(140, 360, 2900, 195));
    lblRGB->SetLayoutFont(Tahoma(8.25, false));
    lblRGB->setAccessibleDescription(
        QStringLiteral("Click to switch between percent and index values"));
    // Sized to its text once text can be measured (SetMeasuredTexts).
    Label2 = Place<QLabel>(parent, TwipsRect(3100, 105, 510, 195), QStringLiteral("Palette"));
    Label2->setTextFormat(Qt::PlainText);
    lblPaletteNum = Place<EventLabel>(parent, TwipsRect(3200, 300, 320, 255));
    lblPaletteNum->setFont(Tahoma(9.75, false));
    lblPaletteNum->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPaletteNum->setAccessibleDescription(QStringLiteral(
        "Palette number: click for the next palette, Shift+click for the one before"));

    // Entry 0 is the pattern: AddPaletteImage copies its geometry and font, so the images added
    // later start at index 1.
    imgSamples.push_back(Place<PaletteImage>(parent, TwipsRect(100, 640, 3600, 3600)));
    // The palette image shown over it says what the page holds.
    LeaveOutOfAccessibleTree(*imgSamples[0]);
    BuildPaletteHint(parent);

    picColor = Place<ColorSwatch>(parent, TwipsRect(3900, 120, 1215, 1215), false);
    picColor->setAccessibleName(QStringLiteral("Selected Colour"));

    lstSortName = Place<NameList>(parent, TwipsRect(3900, 1500, 2145, 4320));
    SetFixedBackground(*lstSortName, QPalette::Base, lstSortName->palette().color(QPalette::Button),
                       QPalette::Text);
    lstSortName->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every entry is one line of the same font: no need to measure 1728 of them.
    lstSortName->setUniformItemSizes(true);
    lstSortName->setAccessibleName(QStringLiteral("Colour Names"));

    BuildCopyFrame(parent);
    BuildPaletteAndIncFrames(parent);

    cmdEditIni = Button(parent, "Edit Ini", "", TwipsRect(2520, 5580, 1095, 315));
    cmdCancel = Button(parent, "Close", "", TwipsRect(3900, 6000, 2140, 315));
    // Below the client area: the program uses these two from code only, and neither the
    // keyboard nor the mouse reaches them.
    cmdRenderSamples =
        Button(parent, "Render", "Render POV Color Samples", TwipsRect(1800, 7050, 855, 315));
    chkIndex =
        Place<QCheckBox>(parent, TwipsRect(150, 7350, 1215, 465), QStringLiteral("chkIndex"));
    // Lying outside the client area does not take a control out of the tab order, so the focus has
    // to be refused as well.
    for (QWidget* unseen :
         {static_cast<QWidget*>(cmdRenderSamples), static_cast<QWidget*>(chkIndex)})
        unseen->setFocusPolicy(Qt::NoFocus);

    // Both shapes start at 6990, below the client height of 6435, and so stay out of sight until
    // they are moved.
    shpBox = new OutlineShape(OutlineShape::Kind::RoundedSquare, parent);
    shpBox->setGeometry(TwipsRect(810, 6990, 300, 300));
    shpCircle = new OutlineShape(OutlineShape::Kind::Circle, parent);
    shpCircle->setGeometry(TwipsRect(1230, 6990, 345, 345));
    // The selection box repeats what the palette image says.
    LeaveOutOfAccessibleTree(*shpBox);
    // Needs the name list, so it is made after it.
    findLine = new FindLine(*lstSortName, window);
}

// Makes two centred, wrapping lines in the placeholder text's colour. They differ in place and
// font, and only the second starts hidden.
void FrmColorUi::BuildPaletteHint(QWidget* parent) {
    auto quietLine = [parent](QRect twipsPlace) {
        auto* line = Place<QLabel>(parent, twipsPlace);
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignCenter);
        // The first hint lies within the area of the palette image, so clicks have to pass through
        // it to what is beneath.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette quiet = line->palette();
        quiet.setColor(QPalette::WindowText, quiet.color(QPalette::PlaceholderText));
        line->setPalette(quiet);
        return line;
    };
    lblPaletteHint = quietLine(TwipsRect(400, 2040, 3000, 800));
    // Below the frames and beside Close, where no control stands.
    lblTableHint = quietLine(TwipsRect(1320, 5925, 2540, 510));
    lblTableHint->setFont(Tahoma(7, false));
    lblTableHint->hide();
}

// Places inside the frame count from the frame's own corner: Copy at 120, 1480 stands at 240, 5860
// in the window. The three radio buttons exclude one another because they share this parent, and
// checking Name gives them a choice from the start.
void FrmColorUi::BuildCopyFrame(QWidget* parent) {
    Frame6 = Place<FrameBox>(parent, TwipsRect(120, 4380, 1095, 1940));
    optCopyName = Captioned<QRadioButton>(Frame6, TwipsRect(120, 240, 735, 255), "Name");
    optCopyIndex = Captioned<QRadioButton>(Frame6, TwipsRect(120, 530, 735, 255), "Index");
    optCopyPercent = Captioned<QRadioButton>(Frame6, TwipsRect(120, 820, 855, 255), "Percent");
    optCopyName->setChecked(true);
    chkDeclare = Captioned<QCheckBox>(Frame6, TwipsRect(130, 1170, 855, 195), "Declare");
    cmdCopy = Button(Frame6, "Copy", "Copy Color to Clipboard", TwipsRect(120, 1480, 855, 315));
}

// Has to run after Build, as it uses the controls made there. The search for buttons is recursive,
// so it also reaches those inside the frames and the two below the client area. The frames have no
// titles until this point.
void FrmColorUi::SetMeasuredTexts(QWidget& window) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        FitCaption(*button);
    Label2->adjustSize();
    Frame6->setTitle(QStringLiteral("Copy"));
    Frame7->setTitle(QStringLiteral("Palette"));
    Frame5->setTitle(QStringLiteral("Colors.Inc"));
}

// Two frames of one size with the same inner places, side by side: the first ends at 1320 + 1095 =
// 2415, the second begins at 2520. Both have a button captioned Edit, which the tooltips tell
// apart.
void FrmColorUi::BuildPaletteAndIncFrames(QWidget* parent) {
    Frame7 = Place<FrameBox>(parent, TwipsRect(1320, 4380, 1095, 1095));
    cmdEditSamples =
        Button(Frame7, "Edit", "Edit POV Color Samples", TwipsRect(120, 300, 855, 315));
    cmdUpdateSamples =
        Button(Frame7, "Update", "Update POV Color Samples", TwipsRect(120, 660, 855, 315));
    Frame5 = Place<FrameBox>(parent, TwipsRect(2520, 4380, 1095, 1095));
    cmdEditInc = Button(Frame5, "Edit", "Edit \"Colors.inc\"", TwipsRect(120, 300, 855, 315));
    cmdAddColor =
        Button(Frame5, "Add", "Add a Color to \"Colors.inc\"", TwipsRect(120, 660, 855, 315));
}

// Needs Build to have made entry 0. The new image starts hidden, so the caller has to show it; the
// window owns it, and the vector only keeps a pointer.
PaletteImage* FrmColorUi::AddPaletteImage(QWidget& window) {
    auto* element = new PaletteImage(&window);
    element->setGeometry(imgSamples[0]->geometry());
    element->setFont(imgSamples[0]->font());
    element->hide();
    element->setFocusPolicy(Qt::StrongFocus);
    // Puts the name list straight after the new image in the tab order, which would otherwise
    // follow creation and leave the image last.
    QWidget::setTabOrder(element, lstSortName);
    imgSamples.push_back(element);
    return element;
}

} // namespace orvanel
