/*
 * Lays out the hue, saturation and value boxes below the dialog's other controls and converts
 * between them and the red, green and blue boxes. A text change on either side runs the handler
 * that rewrites the other, and a shared flag stops those writes from starting the opposite
 * handler. Text that does not give a colour changes nothing on the other side.
 */
#include "hsvboxes.h"

#include "addcolor/hsvtext.h"
#include "base/ui/localtext.h"
#include "base/ui/placecontrol.h"
#include "base/ui/twips.h"
#include "table/numbertext.h"

namespace orvanel {

namespace {

// All in twips. Columns of 975 that start 1080 apart leave gaps of 105, and the last one ends at
// 2280 + 975 = 3255.
constexpr int kColumnWidth = 975;
constexpr int kLabelHeight = 255;
constexpr int kBoxHeight = 285;
constexpr int kColumnLefts[] = {120, 1200, 2280};

struct Column {
    QLabel* label;
    QLineEdit* box;
};

// top in pixels, the rest in twips.
QRect Place(int left, int top, int twipsBelow, int height) {
    // top comes from the window's height and is in pixels already, so only the distance below it
    // is converted.
    return QRect(ToPixels(left), top + ToPixels(twipsBelow), ToPixels(kColumnWidth),
                 ToPixels(height));
}

// The box starts right under its label, at 60 + 255 = 315, and ends at 600, which leaves 120 of
// the 720 twip strip below it.
Column PlaceColumn(QWidget* parent, int left, int top, const QString& caption,
                   const QString& accessibleName, const QString& range) {
    const QFont font = LayoutFont("MS Sans Serif", 8.25, false);
    auto* label = PlaceControl<QLabel>(parent, Place(left, top, 60, kLabelHeight), font, caption);
    auto* box =
        PlaceControl<QLineEdit>(parent, Place(left, top, 60 + kLabelHeight, kBoxHeight), font);
    // Makes the caption's & letter move the focus to the box, as a label cannot take it.
    label->setBuddy(box);
    label->setFocusPolicy(Qt::NoFocus);
    box->setAccessibleName(accessibleName);
    box->setAccessibleDescription(range);
    box->setToolTip(range);
    return {label, box};
}

std::optional<double> BoxNumber(const QLineEdit* box) {
    return ParseBoxNumber(ToLocal(box->text()));
}

} // namespace

HsvBoxes::HsvBoxes(QDialog& window, QLineEdit* red, QLineEdit* green, QLineEdit* blue)
    : QObject(&window), red_(red), green_(green), blue_(blue) {
    // Read before the window grows, so the strip begins at the old bottom edge.
    const int top = window.height();
    Column hue = PlaceColumn(&window, kColumnLefts[0], top, QStringLiteral("&Hue:"),
                             QStringLiteral("Hue"), QStringLiteral("0 to 360 degrees"));
    Column saturation = PlaceColumn(&window, kColumnLefts[1], top, QStringLiteral("&Saturation:"),
                                    QStringLiteral("Saturation"), QStringLiteral("0 to 100 %"));
    Column value = PlaceColumn(&window, kColumnLefts[2], top, QStringLiteral("&Value:"),
                               QStringLiteral("Value"), QStringLiteral("0 to 100 %"));
    lblHue = hue.label;
    txtHue = hue.box;
    lblSaturation = saturation.label;
    txtSaturation = saturation.box;
    lblValue = value.label;
    txtValue = value.box;
    window.resize(window.width(), window.height() + ToPixels(kStripHeight));

    // textChanged also fires for text set by the program, so changes made by the scroll bars or
    // the colour picker arrive here too.
    for (QLineEdit* component : {red_, green_, blue_})
        connect(component, &QLineEdit::textChanged, this, &HsvBoxes::FollowComponents);
    for (QLineEdit* box : {txtHue, txtSaturation, txtValue}) {
        connect(box, &QLineEdit::textChanged, this, &HsvBoxes::WriteComponents);
        // What the user left half typed or out of range shows the colour's own values again.
        connect(box, &QLineEdit::editingFinished, this, &HsvBoxes::FollowComponents);
    }
    FollowComponents();
}

void HsvBoxes::FollowComponents() {
    if (writing_)
        return;
    // While one of the three is not a number, the boxes keep their last values.
    std::optional<double> r = BoxNumber(red_), g = BoxNumber(green_), b = BoxNumber(blue_);
    if (!r || !g || !b)
        return;
    const HsvTexts texts = HsvTextsOf({*r, *g, *b});
    writing_ = true;
    txtHue->setText(FromLocal(texts.hue));
    txtSaturation->setText(FromLocal(texts.saturation));
    txtValue->setText(FromLocal(texts.value));
    writing_ = false;
}

void HsvBoxes::WriteComponents() {
    if (writing_)
        return;
    std::optional<std::array<int, 3>> index = IndexValuesOfHsv(
        ToLocal(txtHue->text()), ToLocal(txtSaturation->text()), ToLocal(txtValue->text()));
    if (!index)
        return;
    // Without the flag, writing red would run FollowComponents with the new red beside the old
    // green and blue, and overwrite what the user is typing.
    writing_ = true;
    red_->setText(QString::number((*index)[0]));
    green_->setText(QString::number((*index)[1]));
    blue_->setText(QString::number((*index)[2]));
    writing_ = false;
}

} // namespace orvanel
