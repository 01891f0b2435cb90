/*
 * Shows in a window the colour maps read from the settings' colour file and the files it includes,
 * each beside its rendered strip. Reload is the way in: it replaces the reading, rebuilds the list
 * from it and, where the strips on disk do not match, starts a background job whose callback
 * redraws the list when the render has finished. List items carry an index into the current
 * reading, and the entries table, the copy commands and the search go through that index, so list
 * and reading have to be replaced together. The constructor only builds controls; nothing is
 * listed before Reload.
 */
#include "frmcolormaps.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <charconv>
#include <filesystem>

#include "base/paths.h"
#include "base/readfile.h"
#include "base/ui/localtext.h"
#include "newmapdialog.h"
#include "render/includepath.h"
#include "render/mapstrips.h"
#include "render/ui/stripsjob.h"

namespace orvanel {

namespace {

// The record of the strips is a line per map: a few megabytes would be a million maps.
constexpr std::size_t kLargestStamp = 16u << 20;
constexpr int kSwatchSize = 16;

// Writes the shortest digits that read back as the same double, with a point whatever the locale:
// 0.25 gives "0.25". Such text stays within 24 characters, so the buffer has room; an error would
// give an empty text.
QString NumberText(double value) {
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return QString::fromLatin1(digits, error == std::errc{} ? end - digits : 0);
}

// Where the renderer finds the files a scene includes: the folder of its stock colour file.
std::vector<std::string> LibraryFolders(const SettingsValues& settings) {
    // With no stock colour file to be found the list of folders is empty. Otherwise it holds one
    // folder, the parent of that file: /pov/include for /pov/include/stock.inc.
    std::optional<std::string> stock = StockColorsOf(settings.PovExePath);
    if (!stock)
        return {};
    return {std::filesystem::path(*stock).parent_path().string()};
}

void CopyText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(FromLocal(text));
}

} // namespace

// A null parent makes this a window of its own, and also means that no Qt parent deletes it:
// whoever creates it owns it.
FrmColorMaps::FrmColorMaps(ColorMapsHost host) : QWidget(nullptr), host_(std::move(host)) {
    Build();
}

// Defined here because the header only forward-declares StripsJob and NewMapDialog, and the
// unique_ptr members need the complete types to delete them.
FrmColorMaps::~FrmColorMaps() = default;

void FrmColorMaps::Build() {
    setWindowTitle(QStringLiteral("Colour Maps"));
    lblFile = new QLabel(this);
    lstMaps = new QListWidget(this);
    lstMaps->setAccessibleName(QStringLiteral("Colour maps"));
    lstMaps->setIconSize(QSize(kStripWidth, kStripHeight));
    // Without this policy the list would not emit customContextMenuRequested, which opens
    // ShowMapMenu.
    lstMaps->setContextMenuPolicy(Qt::CustomContextMenu);
    lstMaps->setMinimumWidth(kStripWidth + 200);
    txtFind = new QLineEdit(this);
    txtFind->setPlaceholderText(QStringLiteral("Find a map by any part of its name"));
    txtFind->setAccessibleName(QStringLiteral("Find a colour map"));
    txtFind->hide();
    tvwEntries = new QTreeWidget(this);
    tvwEntries->setAccessibleName(QStringLiteral("Entries of the selected map"));
    tvwEntries->setHeaderLabels({QStringLiteral("Position"), QStringLiteral("Colour")});
    tvwEntries->setRootIsDecorated(false);
    tvwEntries->setIconSize(QSize(kSwatchSize, kSwatchSize));
    tvwEntries->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    cmdCopyName = new QPushButton(QStringLiteral("&Copy"), this);
    cmdCopyName->setToolTip(QStringLiteral("Copy color_map { Name } to the clipboard"));
    cmdCopyMap = new QPushButton(QStringLiteral("Copy &Map"), this);
    cmdCopyMap->setToolTip(QStringLiteral("Copy the whole map as scene text"));
    cmdNewMap = new QPushButton(QStringLiteral("&New Map…"), this);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    lblStatus = new QLabel(this);
    lblStatus->setWordWrap(true);

    auto* lists = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(lstMaps);
    left->addWidget(txtFind);
    lists->addLayout(left, 3);
    lists->addWidget(tvwEntries, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdCopyName, cmdCopyMap, cmdNewMap})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblFile);
    layout->addLayout(lists);
    layout->addWidget(lblStatus);
    layout->addLayout(buttons);
    // Room for the strips and the entries beside them, on a screen that has it.
    QSize size(760, 480);
    // Nine tenths of the free screen area is the limit: with 800 by 600 free, that is 720 by 540,
    // and the window opens at 720 by 480.
    if (const QScreen* shown = screen())
        size = size.boundedTo(shown->availableGeometry().size() * 9 / 10);
    resize(size);

    connect(lstMaps, &QListWidget::itemSelectionChanged, this, &FrmColorMaps::ShowEntries);
    connect(lstMaps, &QWidget::customContextMenuRequested, this, &FrmColorMaps::ShowMapMenu);
    connect(cmdCopyName, &QPushButton::clicked, this, &FrmColorMaps::CopyName);
    connect(cmdCopyMap, &QPushButton::clicked, this, &FrmColorMaps::CopyMap);
    connect(cmdNewMap, &QPushButton::clicked, this, &FrmColorMaps::OpenNewMap);
    // The button only hides the window, so a running strips job goes on; Close() is what ends it.
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::hide);
    // Typing searches from the top, so the selection settles on the first match as the text grows;
    // Enter moves on from the current row. textEdited is emitted for the user's edits only, not
    // for setText.
    connect(txtFind, &QLineEdit::textEdited, this, [this] { FindNext(true); });
    connect(txtFind, &QLineEdit::returnPressed, this, [this] { FindNext(false); });
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, &FrmColorMaps::OpenFind);
}

// Handles plain Escape alone. Other keys, and Escape with a modifier, go to the base class, so
// that they can still reach whoever else handles them.
void FrmColorMaps::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Escape closes the find line first, then the window.
    if (txtFind->isVisible()) {
        txtFind->hide();
        lstMaps->setFocus();
    } else {
        hide();
    }
}

void FrmColorMaps::Reload() {
    const SettingsValues& settings = host_.settings();
    // From here until ShowMaps has run, the list's items still hold indexes into the former
    // reading, so nothing that uses the selection may come in between.
    reading_ = ReadColorMapsOfFile(settings.ColorIncPath, LibraryFolders(settings));
    QString file = FromLocal(settings.ColorIncPath);
    // The count is put in before the file, so a percent sign in the path is not taken for a
    // placeholder.
    QString text = reading_.maps.empty()
                       ? QStringLiteral("No colour maps in %1 or the files it includes.").arg(file)
                       : QStringLiteral("%1 colour maps in %2 and the files it includes.")
                             .arg(reading_.maps.size())
                             .arg(file);
    if (reading_.skipped > 0)
        text += QStringLiteral(" %1 could not be read.").arg(reading_.skipped);
    lblFile->setText(text);
    ShowMaps();
    // Relies on ShowMaps having just read stamp_ from disk; asked earlier, it would judge the new
    // maps by the former record.
    if (!StripsCurrent(stamp_, reading_.maps, settings.Look))
        StartStrips();
}

// Drops the strips job before closing, so its callback no longer reaches the window. The object
// itself stays, with its reading and list.
void FrmColorMaps::Close() {
    job_.reset();
    if (newMap_)
        newMap_->close();
    close();
}

void FrmColorMaps::ShowMaps() {
    const StripFiles files = StripFilesOf(kMapStripsStem);
    strips_ = QImage(FromLocal(InFolder(host_.programFolder, files.bitmap)));
    // A record that cannot be read counts as an empty one. A bitmap that cannot be loaded leaves a
    // null image, which the loop below tests before it cuts an icon.
    stamp_ = ReadWholeFile(InFolder(host_.programFolder, files.stamp), kLargestStamp).value_or("");
    const QString selected = lstMaps->currentItem() ? lstMaps->currentItem()->text() : QString();
    // Clearing and refilling would otherwise run ShowEntries on a half-built list; it is called
    // once at the end instead.
    QSignalBlocker block(lstMaps);
    lstMaps->clear();
    for (const ColorMap& map : reading_.maps) {
        QString text = FromLocal(map.name);
        QIcon icon;
        std::optional<StripPlace> place = FindStrip(stamp_, map, host_.settings().Look);
        // The bitmap and its record are separate files and may disagree, so a strip is cut only
        // where it lies wholly inside the image: row 2 needs a height of at least three strips.
        if (place && !strips_.isNull() && (place->row + 1) * kStripHeight <= strips_.height())
            icon = QIcon(QPixmap::fromImage(
                strips_.copy(0, place->row * kStripHeight, kStripWidth, kStripHeight)));
        // A map without a strip and a map with an outdated one are told apart; the outdated strip
        // is still shown, with a note.
        if (!place)
            text += QStringLiteral("  (no strip yet)");
        else if (!place->current)
            text += QStringLiteral("  (changed since its strip was rendered)");
        auto* item = new QListWidgetItem(icon, text, lstMaps);
        // The loop variable has to be a reference: its address less the start of the vector is the
        // map's index, 0 for the first. Naming the list as parent in the constructor has already
        // added the item.
        item->setData(Qt::UserRole, static_cast<int>(&map - reading_.maps.data()));
        item->setToolTip(FromLocal(map.file));
    }
    for (int row = 0; row < lstMaps->count(); ++row) {
        if (lstMaps->item(row)->text() == selected || selected.isEmpty()) {
            lstMaps->setCurrentRow(row);
            break;
        }
    }
    block.unblock();
    ShowEntries();
}

// The pointer leads into reading_.maps and holds only until the next Reload, so callers fetch it
// afresh and do not keep it. Null means that no row is current or its index is out of range.
const ColorMap* FrmColorMaps::SelectedMap() const {
    const QListWidgetItem* item = lstMaps->currentItem();
    if (!item)
        return nullptr;
    const int index = item->data(Qt::UserRole).toInt();
    return index >= 0 && index < static_cast<int>(reading_.maps.size()) ? &reading_.maps[index]
                                                                        : nullptr;
}

void FrmColorMaps::ShowEntries() {
    tvwEntries->clear();
    const ColorMap* map = SelectedMap();
    for (QPushButton* button : {cmdCopyName, cmdCopyMap})
        button->setEnabled(map != nullptr);
    // By now the table is empty and both copy buttons are disabled, which is the whole display for
    // no selection.
    if (!map)
        return;
    const PaletteLook look = host_.settings().Look;
    for (const ColorMapEntry& entry : map->entries) {
        QPixmap swatch(kSwatchSize, kSwatchSize);
        swatch.fill(QColor(ShownValueChannel(entry.color[0], look),
                           ShownValueChannel(entry.color[1], look),
                           ShownValueChannel(entry.color[2], look)));
        auto* item = new QTreeWidgetItem(tvwEntries);
        item->setText(0, NumberText(entry.position));
        item->setIcon(1, QIcon(swatch));
        // A colour given by name shows that name, any other the text as written; the tooltip has
        // the written text in both cases.
        item->setText(1, FromLocal(entry.colorName.empty() ? entry.written : entry.colorName));
        item->setToolTip(1, FromLocal(entry.written));
    }
}

void FrmColorMaps::StartStrips() {
    // The former job goes before the next one starts, as both work under the same stem; the
    // assignment below would drop it only after the new one had been started.
    job_.reset();
    if (reading_.maps.empty())
        return;
    job_ = StartStripsJob(host_.programFolder, kMapStripsStem, reading_.maps, host_.settings(),
                          [this] { StripsChanged(); });
    if (!job_)
        lblStatus->setText(QStringLiteral("The strips are not rendered: no renderer is set."));
    // Shows the new job's status without waiting for its first callback. With no job it returns at
    // once, and the message above stays.
    StripsChanged();
}

// Called by the job and once by StartStrips. A call arriving before StartStrips has stored the job
// finds job_ empty and does nothing.
void FrmColorMaps::StripsChanged() {
    if (!job_)
        return;
    lblStatus->setText(FromLocal(job_->StatusText()).replace('\r', '\n'));
    // Only the files on disk have changed, not the maps, so the list is rebuilt from the same
    // reading and the colour file is not read again.
    if (job_->Verdict() == RenderVerdict::Finished)
        ShowMaps();
}

void FrmColorMaps::ShowMapMenu(const QPoint& at) {
    const ColorMap* map = SelectedMap();
    if (QListWidgetItem* item = lstMaps->itemAt(at)) {
        // The row under the pointer has to become current first, because both copy actions take
        // the selected map and not the one clicked. On empty space the menu serves the map already
        // selected.
        lstMaps->setCurrentItem(item);
        map = SelectedMap();
    }
    if (!map)
        return;
    QMenu menu(this);
    menu.addAction(QStringLiteral("Copy color_map { %1 }").arg(FromLocal(map->name)), this,
                   &FrmColorMaps::CopyName);
    menu.addAction(QStringLiteral("Copy the Whole Map"), this, &FrmColorMaps::CopyMap);
    menu.exec(lstMaps->viewport()->mapToGlobal(at));
}

// Copies a reference to the map, not its entries: a map called Dusk gives "color_map { Dusk }".
void FrmColorMaps::CopyName() {
    if (const ColorMap* map = SelectedMap())
        CopyText("color_map { " + map->name + " }");
}

void FrmColorMaps::CopyMap() {
    if (const ColorMap* map = SelectedMap())
        CopyText(ColorMapText(*map));
}

void FrmColorMaps::OpenFind() {
    txtFind->show();
    txtFind->setFocus();
    // The former search text is selected, so typing replaces it.
    txtFind->selectAll();
}

// Tries each row once and wraps round: with 5 rows and row 3 current, Enter tries 4, 0, 1, 2 and
// then 3 itself. With no current row, currentRow is -1 and the search starts at 0; an empty list
// never enters the loop, so there is no division by zero.
void FrmColorMaps::FindNext(bool fromTop) {
    const QString wanted = txtFind->text();
    if (wanted.isEmpty())
        return;
    const int count = lstMaps->count();
    const int start = fromTop ? 0 : lstMaps->currentRow() + 1;
    for (int step = 0; step < count; ++step) {
        const int row = (start + step) % count;
        const int index = lstMaps->item(row)->data(Qt::UserRole).toInt();
        // Compares the map's own name, as the item's text may also carry a note about its strip.
        if (FromLocal(reading_.maps[index].name).contains(wanted, Qt::CaseInsensitive)) {
            lstMaps->setCurrentRow(row);
            return;
        }
    }
}

// The dialog is made on first use and kept for later ones. It can call Reload through the captured
// pointer because this window owns it.
void FrmColorMaps::OpenNewMap() {
    if (!newMap_)
        newMap_ = std::make_unique<NewMapDialog>(host_, [this] { Reload(); });
    newMap_->OpenFromTable();
}

} // namespace orvanel
