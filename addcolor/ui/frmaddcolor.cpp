#include "frmaddcolor.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "base/ui/busycursor.h"
#include "base/ui/localtext.h"
#include "base/ui/standinfonts.h"
#include "base/ui/twips.h"
#include "render/includepath.h"
#include "table/conversions.h"
#include "table/findcolor.h"
#include "table/numbertext.h"

namespace orvanel {

namespace {

// The dialog's bottom edge lies this far below the main window's, its left edge this far left.
constexpr int kPlacementOffset = 400;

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

FrmAddColor::FrmAddColor(AddColorHost host)
    : QDialog(nullptr), host_(std::move(host)),
      commit_({host_.table, host_.colorIncPath, host_.platform, &ShowBusyCursor,
               [&povExe = host_.povExePath] { return RendererLibraryFolders(povExe); }}) {
    LoadStandInFonts();
    ui_.Build(*this);
    hsv_ = new HsvBoxes(*this, ui_.txtR, ui_.txtG, ui_.txtB);
    QWidget::setTabOrder(ui_.HScrollB, hsv_->txtHue);
    QWidget::setTabOrder(hsv_->txtHue, hsv_->txtSaturation);
    QWidget::setTabOrder(hsv_->txtSaturation, hsv_->txtValue);
    // The picked colour, as the values the preview shows it by in the look the window shows.
    pick_ = std::make_unique<PickButton>(*this, ui_.HScrollB, host_.platform, [this](QColor c) {
        auto value = [this](int shown) {
            return QString::number(IndexForShownChannel(shown, host_.look));
        };
        WriteComponentBoxes(value(c.red()), value(c.green()), value(c.blue()));
    });
    ConnectComponent(ui_.txtR, ui_.HScrollR);
    ConnectComponent(ui_.txtG, ui_.HScrollG);
    ConnectComponent(ui_.txtB, ui_.HScrollB);
    connect(ui_.cmdOK, &QPushButton::clicked, this, &FrmAddColor::cmdOK_Click);
    connect(ui_.cmdCancel, &QPushButton::clicked, this, &FrmAddColor::cmdCancel_Click);
    connect(ui_.lblNearest, &NearestLine::chosen, this, [this](int index) {
        if (host_.selectEntry)
            host_.selectEntry(index);
    });
    PlaceBesideMainWindow();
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
    const QWidget& main = host_.mainWindow;
    const QRect mainFrame = main.frameGeometry();
    const int offset = ToPixels(kPlacementOffset);
    // Not shown yet, the dialog has no frame of its own: it will get one like the main window's.
    int ownFrameHeight = frameGeometry().height();
    if (ownFrameHeight == height())
        ownFrameHeight += mainFrame.height() - main.height();
    const int top = mainFrame.top() + mainFrame.height() - ownFrameHeight + offset;
    move(mainFrame.left() - offset, top);
}

void FrmAddColor::ShowForSelection() {
    const std::string& shown = host_.shownColorName;
    if (shown.empty()) {
        WriteComponentBoxes(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    } else {
        const ColorTable& table = host_.table;
        // The label only ever shows names of table entries, so the search finds one.
        int i = FindColor(table, shown).value_or(0);
        WriteComponentBoxes(IndexBoxText(table.ColorRed[i]), IndexBoxText(table.ColorGreen[i]),
                            IndexBoxText(table.ColorBlue[i]));
    }
    std::pair<QLineEdit*, QScrollBar*> pairs[] = {
        {ui_.txtR, ui_.HScrollR}, {ui_.txtG, ui_.HScrollG}, {ui_.txtB, ui_.HScrollB}};
    for (auto [box, bar] : pairs) {
        if (std::optional<int> value = RoundedBoxValue(box))
            bar->setValue(*value);
    }
    show();
}

void FrmAddColor::WriteComponentBoxes(const QString& red, const QString& green,
                                      const QString& blue) {
    ui_.txtR->setText(red);
    ui_.txtG->setText(green);
    ui_.txtB->setText(blue);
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
    if (ui_.txtR->text().isEmpty() || ui_.txtG->text().isEmpty() || ui_.txtB->text().isEmpty())
        return;
    std::optional<int> red = RoundedBoxValue(ui_.txtR);
    std::optional<int> green = RoundedBoxValue(ui_.txtG);
    std::optional<int> blue = RoundedBoxValue(ui_.txtB);
    if (!red || !green || !blue)
        return;
    QPalette palette = ui_.Picture1->palette();
    palette.setColor(QPalette::Window, QColor(ShownIndexChannel(*red, host_.look),
                                              ShownIndexChannel(*green, host_.look),
                                              ShownIndexChannel(*blue, host_.look)));
    ui_.Picture1->setPalette(palette);
    ui_.lblNearest->ShowNearest(host_.table, {*red, *green, *blue});
}

void FrmAddColor::cmdOK_Click() {
    ComposedColor color{ToLocal(ui_.txtColorName->text()), ToLocal(ui_.txtR->text()),
                        ToLocal(ui_.txtG->text()), ToLocal(ui_.txtB->text())};
    if (commit_.Commit(color) && host_.listColors)
        host_.listColors();
    // The table may hold the composed colour now.
    UpdatePreview();
}

void FrmAddColor::cmdCancel_Click() { hide(); }

void FrmAddColor::keyPressEvent(QKeyEvent* event) {
    // No button answers Escape. Where the settings ask for it, Escape closes the window as
    // Cancel does, keeping what it holds.
    if (event->key() == Qt::Key_Escape) {
        if (host_.escapeCloses && event->modifiers() == Qt::NoModifier)
            cmdCancel_Click();
        else
            event->ignore();
        return;
    }
    // A focused Cancel is pressed by Enter, as a focused button is; everywhere else OK is.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && ui_.cmdCancel->hasFocus()) {
        ui_.cmdCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmAddColor::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    emit discarded();
}

} // namespace orvanel
