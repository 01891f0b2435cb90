#include "frmaddcolor.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "base/ui/busycursor.h"
#include "base/ui/localtext.h"
#include "base/ui/placecontrol.h"
#include "base/ui/standinfonts.h"
#include "base/ui/twips.h"
#include "componentscrollbar.h"
#include "table/conversions.h"
#include "table/findcolor.h"
#include "table/numbertext.h"

namespace orvanel {

namespace {

constexpr int kClientWidth = 3390;
constexpr int kClientHeight = 2025;
// The dialog's bottom edge lies this far below the main window's, its left edge this far left.
constexpr int kPlacementOffset = 400;

QFont SansSerif(bool bold) { return LayoutFont("MS Sans Serif", 8.25, bold); }

template <typename Control, typename... Args>
Control* Place(QWidget* parent, QRect twipsPlace, Args&&... args) {
    return PlaceControl<Control>(parent, twipsPlace, SansSerif(false), std::forward<Args>(args)...);
}

QLineEdit* ComponentBox(QWidget* parent, QRect place, QColor background) {
    auto* box = Place<QLineEdit>(parent, place);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, background);
    box->setPalette(palette);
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

QString IndexBoxText(const std::string& component) {
    return FromLocal(IndexText(component).value_or(""));
}

std::optional<int> RoundedBoxValue(const QLineEdit* box) {
    std::optional<double> number = ParseBoxNumber(ToLocal(box->text()));
    if (!number)
        return std::nullopt;
    return static_cast<int>(RoundHalfEven(*number));
}

} // namespace

FrmAddColor::FrmAddColor(MainWindowLinks links)
    : QDialog(nullptr), links_(std::move(links)),
      commit_({links_.table, links_.colorIncPath, links_.platform, &ShowBusyCursor}) {
    LoadStandInFonts();
    BuildControls();
    ConnectComponent(txtR, HScrollR);
    ConnectComponent(txtG, HScrollG);
    ConnectComponent(txtB, HScrollB);
    connect(cmdOK, &QPushButton::clicked, this, &FrmAddColor::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmAddColor::cmdCancel_Click);
    PlaceBesideMainWindow();
}

void FrmAddColor::BuildControls() {
    setWindowTitle(QStringLiteral("Add to Colors.Inc"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(SansSerif(true));
    resize(ToPixels(kClientWidth), ToPixels(kClientHeight));

    Label1 = Place<QLabel>(this, TwipsRect(120, 120, 1095, 255), QStringLiteral("Color Name:"));
    txtColorName = Place<QLineEdit>(this, TwipsRect(120, 360, 2055, 285));
    QPalette namePalette = txtColorName->palette();
    namePalette.setColor(QPalette::Base, namePalette.color(QPalette::Light));
    txtColorName->setPalette(namePalette);
    txtR = ComponentBox(this, TwipsRect(120, 780, 615, 285), QColor(255, 192, 192));
    HScrollR = ComponentBar(this, TwipsRect(840, 780, 1335, 285));
    txtG = ComponentBox(this, TwipsRect(120, 1200, 615, 285), QColor(192, 255, 192));
    HScrollG = ComponentBar(this, TwipsRect(840, 1200, 1335, 285));
    txtB = ComponentBox(this, TwipsRect(120, 1620, 615, 285), QColor(192, 192, 255));
    HScrollB = ComponentBar(this, TwipsRect(840, 1620, 1335, 285));
    Picture1 = Place<QWidget>(this, TwipsRect(2280, 120, 975, 975));
    Picture1->setAutoFillBackground(true);
    cmdOK = Place<QPushButton>(this, TwipsRect(2280, 1200, 975, 315), QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdCancel = Place<QPushButton>(this, TwipsRect(2280, 1590, 975, 315), QStringLiteral("Cancel"));

    Label1->setFocusPolicy(Qt::NoFocus);
    Picture1->setFocusPolicy(Qt::TabFocus);
    QWidget* order[] = {txtColorName, txtR,     txtG,     txtB,     cmdOK,
                        cmdCancel,    Picture1, HScrollR, HScrollG, HScrollB};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    txtColorName->setFocus();
}

void FrmAddColor::ConnectComponent(QLineEdit* box, QScrollBar* bar) {
    connect(box, &QLineEdit::textChanged, this, [this, box, bar] { ClampComponentText(box, bar); });
    connect(bar, &QScrollBar::valueChanged, this, [box](int value) {
        // A box that already says the number keeps its text, and the caret stays where the
        // user types.
        QString digits = QString::number(value);
        if (box->text() != digits)
            box->setText(digits);
    });
}

void FrmAddColor::PlaceBesideMainWindow() {
    const QWidget& main = links_.mainWindow;
    const QRect mainFrame = main.frameGeometry();
    const int offset = ToPixels(kPlacementOffset);
    // Not shown yet, the dialog has no frame of its own: it will get one like the main window's.
    int ownFrameHeight = frameGeometry().height();
    if (ownFrameHeight == height())
        ownFrameHeight += mainFrame.height() - main.height();
    const int top = mainFrame.top() + mainFrame.height() - ownFrameHeight + offset;
    move(mainFrame.left() - offset, top);
}

void FrmAddColor::Open() {
    const std::string& shown = links_.shownColorName;
    if (shown.empty()) {
        WriteComponentBoxes(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    } else {
        const ColorTable& table = links_.table;
        // The label only ever shows names of table entries, so the search finds one.
        int i = FindColor(table, shown).value_or(0);
        WriteComponentBoxes(IndexBoxText(table.ColorRed[i]), IndexBoxText(table.ColorGreen[i]),
                            IndexBoxText(table.ColorBlue[i]));
    }
    std::pair<QLineEdit*, QScrollBar*> pairs[] = {
        {txtR, HScrollR}, {txtG, HScrollG}, {txtB, HScrollB}};
    for (auto [box, bar] : pairs) {
        if (std::optional<int> value = RoundedBoxValue(box))
            bar->setValue(*value);
    }
    show();
}

void FrmAddColor::WriteComponentBoxes(const QString& red, const QString& green,
                                      const QString& blue) {
    txtR->setText(red);
    txtG->setText(green);
    txtB->setText(blue);
}

void FrmAddColor::ClampComponentText(QLineEdit* box, QScrollBar* bar) {
    if (box->text().contains(QChar('-')))
        box->setText(QStringLiteral("0"));
    std::optional<double> number = ParseBoxNumber(ToLocal(box->text()));
    if (!number || *number > 255)
        box->setText(QStringLiteral("255"));
    if (std::optional<int> value = RoundedBoxValue(box))
        bar->setValue(*value);
    UpdatePreview();
}

void FrmAddColor::UpdatePreview() {
    if (txtR->text().isEmpty() || txtG->text().isEmpty() || txtB->text().isEmpty())
        return;
    std::optional<int> red = RoundedBoxValue(txtR);
    std::optional<int> green = RoundedBoxValue(txtG);
    std::optional<int> blue = RoundedBoxValue(txtB);
    if (!red || !green || !blue)
        return;
    QPalette palette = Picture1->palette();
    palette.setColor(QPalette::Window, QColor(*red, *green, *blue));
    Picture1->setPalette(palette);
}

void FrmAddColor::cmdOK_Click() {
    ComposedColor color{ToLocal(txtColorName->text()), ToLocal(txtR->text()), ToLocal(txtG->text()),
                        ToLocal(txtB->text())};
    if (commit_.Commit(color) && links_.listColors)
        links_.listColors();
}

void FrmAddColor::cmdCancel_Click() { hide(); }

void FrmAddColor::keyPressEvent(QKeyEvent* event) {
    // No button answers Escape.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmAddColor::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    emit discarded();
}

} // namespace orvanel
