#include "frmcolor.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <numeric>

#include "addcolor/ui/frmaddcolor.h"
#include "base/paths.h"
#include "base/platformchoices.h"
#include "base/systemfile.h"
#include "base/ui/accessibleroles.h"
#include "base/ui/busycursor.h"
#include "base/ui/localtext.h"
#include "base/ui/plaintooltip.h"
#include "base/ui/standinfonts.h"
#include "base/ui/twips.h"
#include "fontwarmup.h"
#include "frmcolormaps.h"
#include "mainwindow/colorfileload.h"
#include "mainwindow/copyforms.h"
#include "mainwindow/copytext.h"
#include "mainwindow/editfailure.h"
#include "mainwindow/helpfile.h"
#include "mainwindow/lastpalette.h"
#include "paletteexchange.h"
#include "palettehint.h"
#include "render/sampleinclude.h"
#include "render/ui/updatecycle.h"
#include "settings/settingskeys.h"
#include "similarcolorsmenu.h"
#include "table/colorloader.h"
#include "table/normalize.h"
#include "table/palettebitmap.h"
#include "windowkeys.h"
#include "windowplace.h"

namespace orvanel {

namespace {

// The keys that ask for the colour menu, where the desktop does not make a context-menu event of
// them itself: Windows does of both, X11 and Wayland of the Menu key.
bool OpensMenuByKey(const QKeyEvent& key) {
    const QString desktop = QGuiApplication::platformName();
    if (desktop == QLatin1String("windows"))
        return false;
    if (key.key() == Qt::Key_F10)
        return key.modifiers() == Qt::ShiftModifier;
    return key.key() == Qt::Key_Menu && key.modifiers() == Qt::NoModifier &&
           desktop != QLatin1String("xcb") && !desktop.startsWith(QLatin1String("wayland"));
}

} // namespace

FrmColor::FrmColor(std::string programFolder, Platform& platform, QWidget* parent)
    : QWidget(parent), programFolder_(std::move(programFolder)), platform_(platform) {
    ShowSeenControlsOnly();
    ui_.Build(*this);
    ConnectHandlers();
    exchange_ = std::make_unique<PaletteExchange>(
        PaletteExchangeHost{*state_.table, state_.settings.ColorIncPath, state_.settings.PovExePath,
                            programFolder_, platform_, *this, [this] { ListColors(); }});
    colorMenuSections_ = ColorMenuSections();
    AddWindowKeys(*this, [this] { ShowHelp(); });
    // Key preview: the window sees every key press before the control that has the focus.
    qApp->installEventFilter(this);
    update_ = std::make_unique<UpdateCycle>(UpdateHost{
        programFolder_, platform_, [this]() -> const SettingsValues& { return state_.settings; },
        [this]() -> const ColorTable& { return *state_.table; }, [this] { StartupSequence(); },
        [this] { return loadFailure_ && loadFailure_->problem == LoadProblem::Unreadable; },
        [this] { activateWindow(); }});
    StartupSequence();
    // The first sequence may have ended before it measured any text.
    ReadyTextMeasuring();
    ui_.SetMeasuredTexts(*this);
}

// The colour menu's sections, in menu order.
std::vector<ColorMenuSection> FrmColor::ColorMenuSections() {
    return {AddCopySection,
            SimilarColorsSection(likeness_, [this](int index) { selection_.SelectEntry(index); }),
            [this](QMenu& menu, const ColorMenuContext&) {
                menu.addAction(QStringLiteral("Colour Maps…"), this, &FrmColor::OpenColorMaps);
            },
            SwitchSection({{QStringLiteral("Palettes as in a 3.7 Scene"), kPaletteLookSwitch,
                            [this] { return state_.settings.Look == PaletteLook::Scene37; },
                            [this](bool on) { ApplyPaletteLook(on); }},
                           // The table changes: the start-up sequence reads it afresh.
                           {QStringLiteral("Read Every Colour Form"), kAllColorFormsSwitch,
                            [this] { return state_.settings.AllColorForms; },
                            [this](bool) { KeepingSelection([this] { StartupSequence(); }); }}},
                          platform_),
            [this](QMenu& menu, const ColorMenuContext&) { exchange_->AddActions(menu); }};
}

// Members are destroyed after this body. Taking the filter off first keeps events raised during
// their destruction out of eventFilter, which reads those members.
FrmColor::~FrmColor() { qApp->removeEventFilter(this); }

void FrmColor::OpenColorMaps() {
    if (!colorMaps_)
        colorMaps_ = std::make_unique<FrmColorMaps>(
            ColorMapsHost{programFolder_, platform_,
                          [this]() -> const SettingsValues& { return state_.settings; },
                          [this]() -> const ColorTable& { return *state_.table; }});
    colorMaps_->Reload();
    colorMaps_->show();
    colorMaps_->raise();
    colorMaps_->activateWindow();
}

void FrmColor::ShowSeenControlsOnly() {
    // The controls the program uses from code only, below the client area, are no part of what
    // a screen reader offers.
    SetAccessibleRole(staticMetaObject.className(), AccessibleKind::Window, QAccessible::Window);
    SetAccessibleRole(PaletteImage::staticMetaObject.className(), AccessibleKind::Control,
                      QAccessible::Graphic);
}

void FrmColor::ReadyTextMeasuring() {
    AwaitFontWarmup();
    LoadStandInFonts();
}

void FrmColor::ConnectHandlers() {
    connect(ui_.cmdEditIni, &QPushButton::clicked, this, &FrmColor::cmdEditIni_Click);
    connect(ui_.cmdEditInc, &QPushButton::clicked, this, &FrmColor::cmdEditInc_Click);
    connect(ui_.cmdEditSamples, &QPushButton::clicked, this, &FrmColor::cmdEditSamples_Click);
    connect(ui_.cmdCancel, &QPushButton::clicked, this, &FrmColor::cmdCancel_Click);
    connect(ui_.cmdCopy, &QPushButton::clicked, this, &FrmColor::cmdCopy_Click);
    connect(ui_.cmdAddColor, &QPushButton::clicked, this, &FrmColor::cmdAddColor_Click);
    connect(ui_.cmdUpdateSamples, &QPushButton::clicked, this, &FrmColor::cmdUpdateSamples_Click);
    connect(ui_.cmdRenderSamples, &QPushButton::clicked, this, &FrmColor::cmdRenderSamples_Click);
    connect(ui_.lstSortName, &QListWidget::itemSelectionChanged, this,
            &FrmColor::lstSortName_Click);
    connect(ui_.lblPaletteNum, &EventLabel::textChanged, this, &FrmColor::lblPaletteNum_Change);
    connect(ui_.lblPaletteNum, &EventLabel::pressed, this, &FrmColor::lblPaletteNum_MouseDown);
    connect(ui_.lblRGB, &EventLabel::clicked, this, &FrmColor::lblRGB_Click);
    connect(ui_.chkIndex, &QCheckBox::toggled, this, &FrmColor::chkIndex_Click);
    // Only element 0 exists at this point. LoadPaletteImages connects each image it adds later to
    // the same handler.
    connect(ui_.imgSamples[0], &PaletteImage::pressed, this, &FrmColor::imgSamples_MouseDown);
}

// The start-up sequence: settings, colour table, palette bitmaps and name list.
void FrmColor::StartupSequence() {
    BusyCursor busy;
    state_.settings = ReadSettings(programFolder_);
    const SettingsValues& settings = state_.settings;
    LoadFailure failure;
    if (LoadColorFile(*state_.table, settings, &failure, &colorFileMemo_) ==
        LoadResult::Abandoned) {
        loadFailure_ = failure;
        ShowPaletteHint(ui_, state_, loadFailure_);
        return;
    }
    loadFailure_.reset();
    tableHint_.CountUnread(colorFileMemo_.Reused());
    state_.PaletteCount = ComputePaletteCount(state_.table->ColorCount);
    state_.CurrentPalette = ChoosePalette(
        ReadIniValue(settings.IniPath, settings.IniSection, kLastPaletteKey), *state_.PaletteCount);
    if (!colorFileMemo_.GaveNormalized()) {
        NormalizeComponents(*state_.table);
        colorFileMemo_.TakeNormalized(*state_.table);
    }
    LoadPaletteImages();
    ShowPaletteOfStartup();
    ListColors();
    // Selecting scrolls the list to its entry: the first step that measures text.
    ReadyTextMeasuring();
    selection_.SelectCell(1, 1);
    ShowPaletteHint(ui_, state_, loadFailure_);
    tableHint_.TableLoaded();
    ReadDeclarationsSoon();
}

void FrmColor::ReadDeclarationsSoon() {
    // Once the window has painted and the count is in, so that neither waits for it.
    constexpr int kReadAheadDelayMs = 1000;
    QTimer::singleShot(kReadAheadDelayMs, this, [this] { update_->ReadDeclarationsAhead(); });
}

void FrmColor::LoadPaletteImages() {
    int count = *state_.PaletteCount;
    for (int i = 1; i <= count; ++i) {
        // Element i shows palette i, and element 0 shows none. Images are added only where missing
        // and kept between runs, so none is connected twice: with 3 palettes the first run adds
        // elements 1 to 3, and a later run with 5 adds just 4 and 5.
        if (i >= static_cast<int>(ui_.imgSamples.size())) {
            connect(ui_.AddPaletteImage(*this), &PaletteImage::pressed, this,
                    &FrmColor::imgSamples_MouseDown);
        }
        std::string name = PaletteBitmapName(i, count);
        std::optional<std::string> path = ShortPathOf(InFolder(programFolder_, name));
        if (!path) {
            // Without this, a palette whose bitmap is gone would go on showing the picture that an
            // earlier run loaded.
            ui_.imgSamples[i]->ClearPicture();
            continue;
        }
        // A file that holds no loadable image leaves the element's earlier picture.
        ui_.imgSamples[i]->LoadPicture(*path);
    }
    // The selection box is drawn above every palette image.
    ui_.shpBox->raise();
}

void FrmColor::ShowPaletteOfStartup() {
    ui_.imgSamples[*state_.CurrentPalette]->setVisible(true);
    // Images left from an earlier, larger table are hidden, not deleted. With elements 0 to 5 and
    // a count of 3, this hides 4 and 5.
    for (std::size_t i = *state_.PaletteCount + 1; i < ui_.imgSamples.size(); ++i)
        ui_.imgSamples[i]->setVisible(false);
}

void FrmColor::ListColors() {
    ui_.lstSortName->clear();
    const ColorTable& table = *state_.table;
    // Table entries are numbered from 1, so shown and folded have one slot more than there are
    // colours and leave slot 0 unused. order has no such slot: it holds entry numbers and is
    // indexed by list row.
    std::vector<QString> shown(table.ColorCount + 1);
    // Folded once each: comparing folded names is the case-blind comparison, without folding
    // both names again at every step of the sort.
    std::vector<QString> folded(table.ColorCount + 1);
    std::vector<int> order(table.ColorCount);
    for (int i = 1; i <= table.ColorCount; ++i) {
        shown[i] = FromLocal(table.ColorName[i]);
        folded[i] = shown[i].toCaseFolded();
    }
    std::iota(order.begin(), order.end(), 1);
    // The sort is stable, so names that differ only in case keep their table order. Entries 1
    // "White", 2 "black" and 3 "Black" give the order 2, 3, 1, and list row 0 then stands for
    // entry 2.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return folded[a] < folded[b]; });
    folded = {};
    QStringList rows;
    rows.reserve(table.ColorCount);
    for (int i : order)
        rows.append(shown[i]);
    // The order is moved away, so the rows must be built from it before this call. Handing it over
    // before the rows are added means that a signal raised while adding them already finds the new
    // entries.
    selection_.SetListEntries(std::move(order));
    ui_.lstSortName->addItems(rows);
}

bool FrmColor::IsPaletteImage(const QObject* watched) const {
    // Only addresses are compared, so any object can be asked about. A true answer is what makes
    // the casts to PaletteImage in eventFilter valid.
    return std::find(ui_.imgSamples.begin(), ui_.imgSamples.end(), watched) != ui_.imgSamples.end();
}

bool FrmColor::eventFilter(QObject* watched, QEvent* event) {
    // A key reaches the window once, before it is handed to the control with the focus; a key
    // that control leaves travels on up through its parents, which must not copy again.
    if (event->type() == QEvent::KeyPress && watched == windowHandle()) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Testing the one flag lets Ctrl+Shift+C copy as well. The key is not consumed here and
        // still goes on to the focused control, which is why FindLine swallows its own copy key.
        if (key->key() == Qt::Key_C && key->modifiers().testFlag(Qt::ControlModifier))
            CopyToClipboard();
        // The key is consumed only if a menu opened. With the focus on a button, for example,
        // OpenColorMenuByKey returns false and the button gets the key.
        if (OpensMenuByKey(*key) && OpenColorMenuByKey())
            return true;
    }
    // OpenColorMenu returns false for controls it does not know, and their context-menu events
    // then take their normal course.
    if (event->type() == QEvent::ContextMenu &&
        OpenColorMenu(watched, *static_cast<QContextMenuEvent*>(event)))
        return true;
    const bool paletteEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::ToolTip;
    // Every event of the application passes here: the palette images are looked for only for
    // the two kinds they answer.
    if (paletteEvent && IsPaletteImage(watched)) {
        auto* image = static_cast<PaletteImage*>(watched);
        // A key that StepByKey does not use falls through, so Tab and the like can still reach the
        // image's normal handling.
        if (event->type() == QEvent::KeyPress &&
            selection_.StepByKey(static_cast<QKeyEvent*>(event)->key()))
            return true;
        if (event->type() == QEvent::ToolTip) {
            ShowCellToolTip(*image, *static_cast<QHelpEvent*>(event));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmColor::ShowCellToolTip(PaletteImage& image, const QHelpEvent& help) {
    const ColorTable& table = *state_.table;
    float f = TwipsPerPixel();
    // The event gives pixels relative to the image, while EntryUnder is called with twips. If a
    // pixel were 15 twips, pixel x 40 would be passed as 600.
    std::optional<int> index = selection_.EntryUnder(static_cast<float>(help.pos().x()) * f,
                                                     static_cast<float>(help.pos().y()) * f);
    if (!index) {
        // The tip of a cell visited earlier could otherwise stay up over a place that has no
        // colour.
        QToolTip::hideText();
        return;
    }
    QString tip = FromLocal(table.ColorName[*index]) + '\n' +
                  FromLocal(ComponentText(table, *index, true)).trimmed() + '\n' +
                  FromLocal(Scene37Line(table, *index));
    QToolTip::showText(help.globalPos(), PlainToolTip(tip), &image);
}

QPoint FrmColor::KeyboardMenuPoint(const QObject* watched) const {
    const QListWidgetItem* item = ui_.lstSortName->currentItem();
    // A list without a current item has no row to open at and falls through to the swatch below.
    if (watched == ui_.lstSortName && item) {
        QRect row = ui_.lstSortName->visualItemRect(item);
        // visualItemRect answers in the viewport's coordinates, so the viewport has to do the
        // mapping; the list's own origin can differ by its frame.
        return ui_.lstSortName->viewport()->mapToGlobal(row.bottomLeft());
    }
    const QWidget* at = IsPaletteImage(watched) ? ui_.shpBox : ui_.picColor;
    return at->mapToGlobal(at->rect().center());
}

bool FrmColor::OpenColorMenuByKey() {
    // The key came to this window, so it is meant for the control that has the focus in it, as
    // the toolkit delivers keys: the application's focus follows the desktop's activation,
    // which may not have reached the window yet, or may still name a menu that just closed.
    QWidget* focus = focusWidget();
    if (!focus || !(IsPaletteImage(focus) || focus == ui_.lstSortName))
        return false;
    // The menu opens at the selection, wherever the event says.
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    return OpenColorMenu(focus, menuEvent);
}

bool FrmColor::OpenColorMenu(const QObject* watched, const QContextMenuEvent& event) {
    std::optional<int> entry;
    // Mouse events on the list arrive at its viewport, keyboard ones at the list itself, which is
    // why the branches below name both. A click that hits no cell or row leaves entry empty, and
    // the menu opens all the same.
    const bool byMouse = event.reason() == QContextMenuEvent::Mouse;
    if (IsPaletteImage(watched) && byMouse) {
        float f = TwipsPerPixel();
        entry = selection_.EntryUnder(static_cast<float>(event.pos().x()) * f,
                                      static_cast<float>(event.pos().y()) * f);
    } else if (watched == ui_.lstSortName->viewport() && byMouse) {
        if (const QListWidgetItem* item = ui_.lstSortName->itemAt(event.pos()))
            entry = selection_.ListEntry(ui_.lstSortName->row(item));
    } else if (IsPaletteImage(watched) || watched == ui_.lstSortName || watched == ui_.picColor) {
        entry = state_.CurrentIndex;
    } else {
        return false;
    }
    QMenu menu(this);
    BuildColorMenu(menu, {*state_.table, entry, state_.settings}, colorMenuSections_);
    menu.exec(byMouse ? event.globalPos() : KeyboardMenuPoint(watched));
    return true;
}

void FrmColor::ApplyPaletteLook(bool scene37) {
    // The look does not alter the table, so showing the swatch again and updating an open dialog
    // is enough; the start-up sequence is not run. The change is made in the settings held in
    // memory.
    state_.settings.Look = scene37 ? PaletteLook::Scene37 : PaletteLook::Plain;
    selection_.ShowSwatch(selection_.ShownColorName());
    if (addColor_)
        addColor_->UpdatePreview();
    // Pictures rendered in the other look show an earlier table.
    tableHint_.Show();
}

void FrmColor::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        PlaceMainWindow(
            *this, state_.settings.KeepWindowPosition
                       ? ReadWindowPosition(state_.settings.IniPath, state_.settings.IniSection)
                       : std::nullopt);
    }
    QWidget::showEvent(event);
}

void FrmColor::KeepWindowPosition() {
    if (positionKept_ || !isVisible() || !state_.settings.KeepWindowPosition)
        return;
    positionKept_ = true;
    WriteWindowPosition(state_.settings.IniPath, state_.settings.IniSection, PositionOf(*this));
}

void FrmColor::ShowHelp() {
    std::optional<std::string> help = FindHelpFile(ToLocal(QCoreApplication::applicationDirPath()));
    if (!help) {
        platform_.ShowMessage({HelpWhereText(help)});
        return;
    }
    platform_.StartWatchedProgram(platform::kEditorProgram, {*help}, "",
                                  [window = QPointer<FrmColor>(this), help,
                                   program = platform::kEditorProgram](const ProgramEnd& end) {
                                      if (window && EditFailureMessage(program, *help, end))
                                          window->platform_.ShowMessage({HelpWhereText(help)});
                                  });
}

void FrmColor::closeEvent(QCloseEvent* event) {
    KeepWindowPosition();
    // The title bar's close box ends the program as well, so an open dialog goes with it.
    if (addColor_)
        addColor_->close();
    if (colorMaps_)
        colorMaps_->Close();
    QWidget::closeEvent(event);
}

void FrmColor::CopyToClipboard() {
    // Name is the form left over when neither of the other two buttons is checked.
    CopyForm form = ui_.optCopyIndex->isChecked()     ? CopyForm::Index
                    : ui_.optCopyPercent->isChecked() ? CopyForm::Percent
                                                      : CopyForm::Name;
    CopyText copy =
        MakeCopyText(*state_.table, selection_.ShownColorName(), form, ui_.chkDeclare->isChecked());
    // One message appears for each failed step. The clipboard is replaced afterwards in any case,
    // with the text that MakeCopyText returned.
    for (int step = 0; step < copy.failedSteps; ++step)
        platform_.ShowMessage({"Select a Color to Copy."});
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(FromLocal(copy.text));
}

void FrmColor::OpenInEditor(const std::string& path) {
    // The callback can run long after this function has returned, so it keeps its own copy of the
    // path. It reaches the platform through the QPointer, which turns null when the window is
    // destroyed.
    std::string handed = EditorPath(path);
    // The click returns at once; the editor's end is heard later, if the window is still there.
    platform_.StartWatchedProgram(
        platform::kEditorProgram, {handed}, "",
        [window = QPointer<FrmColor>(this), handed](const ProgramEnd& end) {
            std::optional<std::string> failure =
                EditFailureMessage(platform::kEditorProgram, handed, end);
            if (window && failure)
                window->platform_.ShowMessage({*failure});
        });
}

void FrmColor::cmdEditIni_Click() { OpenInEditor(state_.settings.IniPath); }

void FrmColor::cmdEditInc_Click() { OpenInEditor(state_.settings.ColorIncPath); }

void FrmColor::cmdEditSamples_Click() {
    OpenInEditor(InFolder(programFolder_, kSampleIncludeName));
}

void FrmColor::cmdCopy_Click() { CopyToClipboard(); }

void FrmColor::cmdAddColor_Click() {
    if (!addColor_) {
        addColor_ = std::make_unique<FrmAddColor>(
            AddColorHost{selection_.ShownColorName(), *state_.table, state_.settings.ColorIncPath,
                         state_.settings.PovExePath, state_.settings.Look,
                         state_.settings.EscapeCloses, platform_, *this,
                         [this] {
                             ListColors();
                             // The table changed: the palettes show an earlier one.
                             tableHint_.Show();
                             ReadDeclarationsSoon();
                         },
                         [this](int index) { selection_.SelectEntry(index); }});
        // Closed through its title bar, the dialog is discarded: the next Add makes a new one.
        connect(addColor_.get(), &FrmAddColor::discarded, this,
                [this] { addColor_.release()->deleteLater(); });
    }
    addColor_->ShowForSelection();
}

void FrmColor::cmdUpdateSamples_Click() {
    // Update ends on the first cell of the palette LastPalette names, unless the settings ask
    // to keep the colour.
    if (state_.settings.KeepSelection)
        KeepingSelection([this] { update_->UpdateSamples(); });
    else
        update_->UpdateSamples();
}

void FrmColor::KeepingSelection(const std::function<void()>& reload) {
    const std::string before = selection_.ShownColorName();
    reload();
    if (before.empty() || before == selection_.ShownColorName())
        return;
    const ColorTable& table = *state_.table;
    for (int i = 1; i <= table.ColorCount; ++i) {
        if (table.ColorName[i] == before) {
            selection_.SelectEntry(i);
            return;
        }
    }
}

void FrmColor::cmdRenderSamples_Click() { update_->StartRender(); }

void FrmColor::cmdCancel_Click() {
    // A settings file that the palette number is about to create is no place for the position.
    const bool settingsExist = FileExists(state_.settings.IniPath);
    WriteIniValue(state_.settings.IniPath, state_.settings.IniSection, kLastPaletteKey,
                  ToLocal(ui_.lblPaletteNum->text()));
    if (settingsExist)
        KeepWindowPosition();
    positionKept_ = true;
    platform_.EndProgram();
}

void FrmColor::lstSortName_Click() { selection_.SelectListEntry(); }

void FrmColor::lblPaletteNum_Change() {
    // Runs inside SetCaption, before that call returns, so the palette and its hint follow the
    // number at once.
    selection_.ShowCurrentPalette();
    ShowPaletteHint(ui_, state_, loadFailure_);
}

void FrmColor::lblPaletteNum_MouseDown(Qt::KeyboardModifiers modifiers) {
    selection_.TurnPage(modifiers.testFlag(Qt::ShiftModifier));
}

// The box is out of sight and serves as the switch: setChecked raises toggled, which calls
// chkIndex_Click, and that shows the component text again.
void FrmColor::lblRGB_Click() { ui_.chkIndex->setChecked(!ui_.chkIndex->isChecked()); }

void FrmColor::chkIndex_Click() { selection_.ShowComponentText(); }

void FrmColor::imgSamples_MouseDown(QPointF pixels) {
    // All palette images share this handler. They have the same geometry, so a position within one
    // means the same cell position in any other.
    float f = TwipsPerPixel();
    selection_.SelectCell(static_cast<float>(pixels.x()) * f, static_cast<float>(pixels.y()) * f);
}

} // namespace orvanel
