#include "newmapdialog.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>

#include "base/paths.h"
#include "base/ui/localtext.h"
#include "render/includepath.h"
#include "render/mapstrips.h"
#include "render/ui/stripsjob.h"
#include "table/numbertext.h"

namespace orvanel {

namespace {

// A change renders the strip this long after the last one.
constexpr int kRenderDelayMs = 150;

QString NumberText(double value) {
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return QString::fromLatin1(digits, error == std::errc{} ? end - digits : 0);
}

} // namespace

NewMapDialog::NewMapDialog(ColorMapsHost host, std::function<void()> appended)
    : QDialog(nullptr), host_(std::move(host)), appended_(std::move(appended)) {
    Build();
    renderDelay_.setSingleShot(true);
    renderDelay_.setInterval(kRenderDelayMs);
    connect(&renderDelay_, &QTimer::timeout, this, &NewMapDialog::RenderStrip);
}

NewMapDialog::~NewMapDialog() = default;

void NewMapDialog::Build() {
    setWindowTitle(QStringLiteral("New Colour Map"));
    txtMapName = new QLineEdit(this);
    cboColor = new QComboBox(this);
    cboColor->setEditable(true);
    cboColor->setInsertPolicy(QComboBox::NoInsert);
    txtPosition = new QLineEdit(QStringLiteral("0"), this);
    cmdAddEntry = new QPushButton(QStringLiteral("&Add Entry"), this);
    tvwEntries = new QTreeWidget(this);
    tvwEntries->setAccessibleName(QStringLiteral("Entries of the new map"));
    tvwEntries->setHeaderLabels({QStringLiteral("Position"), QStringLiteral("Colour")});
    tvwEntries->setRootIsDecorated(false);
    tvwEntries->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    cmdRemove = new QPushButton(QStringLiteral("&Remove"), this);
    cmdUp = new QPushButton(QStringLiteral("Move &Up"), this);
    cmdDown = new QPushButton(QStringLiteral("Move &Down"), this);
    picStrip = new QLabel(this);
    picStrip->setFixedSize(kStripWidth, kStripHeight * 2);
    picStrip->setScaledContents(true);
    picStrip->setAccessibleName(QStringLiteral("The new map's strip"));
    lblStatus = new QLabel(this);
    lblStatus->setWordWrap(true);
    cmdCopy = new QPushButton(QStringLiteral("&Copy"), this);
    cmdCopy->setToolTip(QStringLiteral("Copy the map as scene text"));
    cmdAppend = new QPushButton(QStringLiteral("A&ppend to Colour File"), this);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    for (QPushButton* button :
         {cmdAddEntry, cmdRemove, cmdUp, cmdDown, cmdCopy, cmdAppend, cmdClose})
        button->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Map &name:"), txtMapName);
    auto* adding = new QHBoxLayout;
    adding->addWidget(cboColor, 1);
    adding->addWidget(new QLabel(QStringLiteral("at"), this));
    adding->addWidget(txtPosition);
    adding->addWidget(cmdAddEntry);
    auto* colorLabel = new QLabel(QStringLiteral("C&olour:"), this);
    colorLabel->setBuddy(cboColor);
    form->addRow(colorLabel, adding);
    auto* moving = new QVBoxLayout;
    for (QPushButton* button : {cmdRemove, cmdUp, cmdDown})
        moving->addWidget(button);
    moving->addStretch();
    auto* lists = new QHBoxLayout;
    lists->addWidget(tvwEntries, 1);
    lists->addLayout(moving);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdAppend);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(lists);
    layout->addWidget(picStrip);
    layout->addWidget(lblStatus);
    layout->addLayout(buttons);
    resize(480, 420);

    connect(cmdAddEntry, &QPushButton::clicked, this, &NewMapDialog::AddEntry);
    connect(cmdRemove, &QPushButton::clicked, this, &NewMapDialog::RemoveEntry);
    connect(cmdUp, &QPushButton::clicked, this, [this] { MoveEntry(-1); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { MoveEntry(1); });
    connect(tvwEntries, &QTreeWidget::itemChanged, this, &NewMapDialog::PositionEdited);
    connect(cmdCopy, &QPushButton::clicked, this, &NewMapDialog::Copy);
    connect(cmdAppend, &QPushButton::clicked, this, &NewMapDialog::Append);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::hide);
}

void NewMapDialog::OpenFromTable() {
    const ColorTable& table = host_.table();
    const QString chosen = cboColor->currentText();
    cboColor->clear();
    for (int i = 1; i <= table.ColorCount; ++i)
        cboColor->addItem(FromLocal(table.ColorName[i]), i);
    const int again = cboColor->findText(chosen);
    cboColor->setCurrentIndex(std::max(again, 0));
    // Table entries may have gone since the entries were chosen.
    std::erase_if(entries_,
                  [&table](const ComposedMapEntry& e) { return e.entry > table.ColorCount; });
    ShowEntries(0);
    show();
    raise();
    activateWindow();
}

void NewMapDialog::AddEntry() {
    std::optional<double> position = ParseNumber(ToLocal(txtPosition->text().trimmed()));
    const int entry = cboColor->findText(cboColor->currentText());
    if (!position || entry < 0) {
        lblStatus->setText(!position ? QStringLiteral("A position is a number, 0 to 1.")
                                     : QStringLiteral("No colour of the table has that name."));
        return;
    }
    // Kept in order of position, as the renderer reads a map.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), *position,
                               [](double p, const ComposedMapEntry& e) { return p < e.position; });
    const int row = static_cast<int>(at - entries_.begin());
    entries_.insert(at, {*position, cboColor->itemData(entry).toInt()});
    ShowEntries(row);
    Changed();
}

void NewMapDialog::RemoveEntry() {
    const int row = tvwEntries->currentIndex().row();
    if (row < 0 || row >= static_cast<int>(entries_.size()))
        return;
    entries_.erase(entries_.begin() + row);
    ShowEntries(std::min(row, static_cast<int>(entries_.size()) - 1));
    Changed();
}

// Moves the entry's colour one place, the positions staying where they stand.
void NewMapDialog::MoveEntry(int by) {
    const int row = tvwEntries->currentIndex().row();
    const int other = row + by;
    if (row < 0 || other < 0 || other >= static_cast<int>(entries_.size()))
        return;
    std::swap(entries_[row].entry, entries_[other].entry);
    ShowEntries(other);
    Changed();
}

void NewMapDialog::PositionEdited(QTreeWidgetItem* item, int column) {
    const int row = tvwEntries->indexOfTopLevelItem(item);
    if (column != 0 || row < 0 || row >= static_cast<int>(entries_.size()))
        return;
    std::optional<double> position = ParseNumber(ToLocal(item->text(0).trimmed()));
    if (position)
        entries_[row].position = *position;
    // A text that is no number shows the position it had.
    ShowEntries(row);
    if (position)
        Changed();
}

void NewMapDialog::ShowEntries(int selected) {
    const ColorTable& table = host_.table();
    QSignalBlocker block(tvwEntries);
    tvwEntries->clear();
    for (const ComposedMapEntry& entry : entries_) {
        auto* item = new QTreeWidgetItem(tvwEntries);
        item->setText(0, NumberText(entry.position));
        item->setText(1, FromLocal(table.ColorName[entry.entry]));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    if (selected >= 0 && selected < tvwEntries->topLevelItemCount())
        tvwEntries->setCurrentItem(tvwEntries->topLevelItem(selected));
    const bool any = !entries_.empty();
    for (QPushButton* button : {cmdRemove, cmdUp, cmdDown, cmdCopy, cmdAppend})
        button->setEnabled(any);
}

void NewMapDialog::Changed() {
    // The strip shows the map as it was until the new one is in.
    lblStatus->setText(QStringLiteral("The strip follows the change…"));
    renderDelay_.start();
}

std::optional<ColorMap> NewMapDialog::Map() const {
    return ComposedMap(host_.table(), ToLocal(txtMapName->text()), entries_);
}

void NewMapDialog::RenderStrip() {
    job_.reset();
    std::optional<ColorMap> map = Map();
    if (!map || map->entries.empty()) {
        picStrip->clear();
        return;
    }
    job_ = StartStripsJob(host_.programFolder, kNewMapStripStem, {*map}, host_.settings(),
                          [this] { StripChanged(); });
    if (!job_)
        lblStatus->setText(QStringLiteral("The strip is not rendered: no renderer is set."));
    StripChanged();
}

void NewMapDialog::StripChanged() {
    if (!job_)
        return;
    lblStatus->setText(FromLocal(job_->StatusText()).replace('\r', '\n'));
    if (job_->Verdict() == RenderVerdict::Finished)
        picStrip->setPixmap(QPixmap::fromImage(QImage(
            FromLocal(InFolder(host_.programFolder, StripFilesOf(kNewMapStripStem).bitmap)))));
}

void NewMapDialog::Copy() {
    std::optional<ColorMap> map = Map();
    if (!map)
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(FromLocal(ColorMapText(*map)));
}

void NewMapDialog::Append() {
    std::optional<ColorMap> map = Map();
    if (!map)
        return;
    if (CommitMap(host_.table(), host_.settings().ColorIncPath, host_.platform, *map, {},
                  RendererLibraryFolders(host_.settings().PovExePath)) &&
        appended_)
        appended_();
}

} // namespace orvanel
