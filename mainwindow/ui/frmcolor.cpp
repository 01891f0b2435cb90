#include "frmcolor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "addcolor/ui/frmaddcolor.h"
#include "base/paths.h"
#include "base/platformchoices.h"
#include "base/ui/localtext.h"
#include "base/ui/standinfonts.h"
#include "fontwarmup.h"
#include "mainwindow/editorpath.h"
#include "render/sampleinclude.h"
#include "render/ui/updatecycle.h"

namespace orvanel {

FrmColor::FrmColor(std::string programFolder, Platform& platform, QWidget* parent)
    : QWidget(parent), programFolder_(std::move(programFolder)), platform_(platform) {
    BuildControls();
    ConnectHandlers();
    // Key preview: the window sees every key press before the control that has the focus.
    qApp->installEventFilter(this);
    update_ = std::make_unique<UpdateCycle>(UpdateHost{
        programFolder_, platform_, [this]() -> const SettingsValues& { return state_.settings; },
        [this]() -> const ColorTable& { return *state_.table; }, [this] { StartupSequence(); },
        [this] { activateWindow(); }});
    StartupSequence();
    // The first sequence may have ended before it measured any text.
    ReadyTextMeasuring();
    SetMeasuredTexts();
}

void FrmColor::ReadyTextMeasuring() {
    AwaitFontWarmup();
    LoadStandInFonts();
}

FrmColor::~FrmColor() { qApp->removeEventFilter(this); }

FrmAddColor* FrmColor::AddColorDialog() const { return addColor_.get(); }

void FrmColor::ConnectHandlers() {
    connect(cmdEditIni, &QPushButton::clicked, this, &FrmColor::cmdEditIni_Click);
    connect(cmdEditInc, &QPushButton::clicked, this, &FrmColor::cmdEditInc_Click);
    connect(cmdEditSamples, &QPushButton::clicked, this, &FrmColor::cmdEditSamples_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmColor::cmdCancel_Click);
    connect(cmdCopy, &QPushButton::clicked, this, &FrmColor::cmdCopy_Click);
    connect(cmdAddColor, &QPushButton::clicked, this, &FrmColor::cmdAddColor_Click);
    connect(cmdUpdateSamples, &QPushButton::clicked, this, &FrmColor::cmdUpdateSamples_Click);
    connect(cmdRenderSamples, &QPushButton::clicked, this, &FrmColor::cmdRenderSamples_Click);
    connect(lstSortName, &QListWidget::itemSelectionChanged, this, &FrmColor::lstSortName_Click);
    connect(lblPaletteNum, &EventLabel::textChanged, this, &FrmColor::lblPaletteNum_Change);
    connect(lblPaletteNum, &EventLabel::pressed, this, &FrmColor::lblPaletteNum_MouseDown);
    connect(lblRGB, &EventLabel::clicked, this, &FrmColor::lblRGB_Click);
    connect(chkIndex, &QCheckBox::toggled, this, &FrmColor::chkIndex_Click);
    connect(imgSamples[0], &PaletteImage::pressed, this, &FrmColor::imgSamples_MouseDown);
}

bool FrmColor::IsPaletteImage(const QObject* watched) const {
    return std::find(imgSamples.begin(), imgSamples.end(), watched) != imgSamples.end();
}

bool FrmColor::eventFilter(QObject* watched, QEvent* event) {
    // A key reaches the window once, before it is handed to the control with the focus; a key
    // that control leaves travels on up through its parents, which must not copy again.
    if (event->type() == QEvent::KeyPress && watched == windowHandle()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_C && key->modifiers().testFlag(Qt::ControlModifier))
            CopyToClipboard();
    }
    const bool paletteEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::ToolTip;
    // Every event of the application passes here: the palette images are looked for only for
    // the two kinds they answer.
    if (paletteEvent && IsPaletteImage(watched)) {
        auto* image = static_cast<PaletteImage*>(watched);
        if (event->type() == QEvent::KeyPress &&
            imgSamples_KeyDown(static_cast<QKeyEvent*>(event)->key()))
            return true;
        if (event->type() == QEvent::ToolTip) {
            ShowCellToolTip(*image, *static_cast<QHelpEvent*>(event));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmColor::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
}

void FrmColor::closeEvent(QCloseEvent* event) {
    // The title bar's close box ends the program as well, so an open dialog goes with it.
    if (addColor_)
        addColor_->close();
    QWidget::closeEvent(event);
}

void FrmColor::OpenInEditor(const std::string& path) {
    if (!platform_.StartProgram(platform::kEditorProgram, {EditorPath(path)}, ""))
        platform_.ShowMessage({std::string("Cannot Start ") + platform::kEditorProgram + "."});
}

void FrmColor::cmdEditIni_Click() { OpenInEditor(state_.settings.IniPath); }

void FrmColor::cmdEditInc_Click() { OpenInEditor(state_.settings.ColorIncPath); }

void FrmColor::cmdEditSamples_Click() {
    OpenInEditor(InFolder(programFolder_, kSampleIncludeName));
}

void FrmColor::cmdAddColor_Click() {
    if (!addColor_) {
        addColor_ = std::make_unique<FrmAddColor>(
            MainWindowLinks{shownColorName_, *state_.table, state_.settings.ColorIncPath, platform_,
                            *this, [this] { ListColors(); }});
        // Closed through its title bar, the dialog is discarded: the next Add makes a new one.
        connect(addColor_.get(), &FrmAddColor::discarded, this,
                [this] { addColor_.release()->deleteLater(); });
    }
    addColor_->Open();
}

void FrmColor::cmdUpdateSamples_Click() { UpdateSamples(); }

void FrmColor::cmdRenderSamples_Click() { StartRender(); }

void FrmColor::UpdateSamples() { update_->UpdateSamples(); }

bool FrmColor::StartRender() { return update_->StartRender(); }

void FrmColor::cmdCancel_Click() {
    WriteIniValue(state_.settings.IniPath, state_.settings.IniSection, "LastPalette",
                  ToLocal(lblPaletteNum->text()));
    platform_.EndProgram();
}

} // namespace orvanel
