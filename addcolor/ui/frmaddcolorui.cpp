#include "frmaddcolorui.h"

#include "base/ui/colorswatch.h"
#include "base/ui/placecontrol.h"
#include "base/ui/twips.h"
#include "colour/ui/readabletext.h"
#include "componentscrollbar.h"

namespace orvanel {

namespace {

constexpr int kClientWidth = 3390;
constexpr int kClientHeight = 2025;
// The client area grows by this strip below the controls, for the nearest entry's line.
constexpr int kNearestStrip = 375;

QFont SansSerif(bool bold) { return LayoutFont("MS Sans Serif", 8.25, bold); }

template <typename Control, typename... Args>
Control* Place(QWidget* parent, QRect twipsPlace, Args&&... args) {
    return PlaceControl<Control>(parent, twipsPlace, SansSerif(false), std::forward<Args>(args)...);
}

QLineEdit* ComponentBox(QWidget* parent, QRect place, QColor background) {
    auto* box = Place<QLineEdit>(parent, place);
    SetFixedBackground(*box, QPalette::Base, background, QPalette::Text);
    return box;
}

QScrollBar* ComponentBar(QWidget* parent, QRect place) {
    auto* bar = Place<ComponentScrollBar>(parent, place);
    bar->setRange(0, 255);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    // Only the released thumb changes the value, as a change of value is all that is handled.
    bar->setTracking(false);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

} // namespace

void FrmAddColorUi::Build(QDialog& window) {
    QWidget* parent = &window;
    window.setWindowTitle(QStringLiteral("Add to Colors.Inc"));
    window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    window.setFont(SansSerif(true));
    window.resize(ToPixels(kClientWidth), ToPixels(kClientHeight + kNearestStrip));

    Label1 = Place<QLabel>(parent, TwipsRect(120, 120, 1095, 255), QStringLiteral("Color Name:"));
    txtColorName = Place<QLineEdit>(parent, TwipsRect(120, 360, 2055, 285));
    SetFixedBackground(*txtColorName, QPalette::Base,
                       txtColorName->palette().color(QPalette::Light), QPalette::Text);
    txtR = ComponentBox(parent, TwipsRect(120, 780, 615, 285), QColor(255, 192, 192));
    HScrollR = ComponentBar(parent, TwipsRect(840, 780, 1335, 285));
    txtG = ComponentBox(parent, TwipsRect(120, 1200, 615, 285), QColor(192, 255, 192));
    HScrollG = ComponentBar(parent, TwipsRect(840, 1200, 1335, 285));
    txtB = ComponentBox(parent, TwipsRect(120, 1620, 615, 285), QColor(192, 192, 255));
    HScrollB = ComponentBar(parent, TwipsRect(840, 1620, 1335, 285));
    Picture1 = Place<ColorSwatch>(parent, TwipsRect(2280, 120, 975, 975), true);
    Picture1->setAccessibleName(QStringLiteral("Preview"));
    cmdOK = Place<QPushButton>(parent, TwipsRect(2280, 1200, 975, 315), QStringLiteral("OK"));
    cmdCancel =
        Place<QPushButton>(parent, TwipsRect(2280, 1590, 975, 315), QStringLiteral("Cancel"));
    // OK alone answers Enter. An auto-default button takes that over whenever it gets the focus,
    // and showing the dialog again hands the focus back to a Cancel that had it, after which a
    // click into a box may never take it away: Enter would then hide the dialog.
    cmdCancel->setAutoDefault(false);
    cmdOK->setAutoDefault(false);
    cmdOK->setDefault(true);
    lblNearest = Place<NearestLine>(parent, TwipsRect(120, kClientHeight, 3135, 255));

    Label1->setFocusPolicy(Qt::NoFocus);
    // The label names the name box for a screen reader.
    Label1->setBuddy(txtColorName);
    const std::pair<QWidget*, const char*> components[] = {{txtR, "Red"},   {HScrollR, "Red"},
                                                           {txtG, "Green"}, {HScrollG, "Green"},
                                                           {txtB, "Blue"},  {HScrollB, "Blue"}};
    for (auto [control, name] : components)
        control->setAccessibleName(QString::fromLatin1(name));
    Picture1->setFocusPolicy(Qt::TabFocus);
    QWidget* order[] = {txtColorName, txtR,     txtG,     txtB,     cmdOK,
                        cmdCancel,    Picture1, HScrollR, HScrollG, HScrollB};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    txtColorName->setFocus();
}

} // namespace orvanel
