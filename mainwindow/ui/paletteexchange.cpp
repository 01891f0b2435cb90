#include "paletteexchange.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "addcolor/paletteimport.h"
#include "base/ui/busycursor.h"
#include "mainwindow/paletteexport.h"
#include "render/includepath.h"

namespace orvanel {

namespace {

const QString kFilter = QStringLiteral("GIMP Palette (*.gpl);;All Files (*)");

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

// The default chooser captures this object's address, so the object must stay where it was built.
// A caller can replace choosePath afterwards.
PaletteExchange::PaletteExchange(PaletteExchangeHost host)
    : choosePath([this](Direction direction) { return ChooseInDialog(direction); }),
      host_(std::move(host)) {}

void PaletteExchange::AddActions(QMenu& menu) {
    // The menu is the connection's context, so the connection ends with the menu; until then this
    // object must exist.
    QObject::connect(menu.addAction(QStringLiteral("Export as GIMP Palette\u2026")),
                     &QAction::triggered, &menu, [this] { Export(); });
    QObject::connect(menu.addAction(QStringLiteral("Import GIMP Palette\u2026")),
                     &QAction::triggered, &menu, [this] { Import(); });
}

QString PaletteExchange::ChooseInDialog(Direction direction) const {
    const QString colorFile = QFile::decodeName(QByteArray::fromStdString(host_.colorIncPath));
    QFileDialog dialog(&host_.window);
    dialog.setNameFilter(kFilter);
    dialog.setDirectory(QDir::home());
    if (direction == Direction::Export) {
        dialog.setWindowTitle(QStringLiteral("Export as GIMP Palette"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("gpl"));
        // Proposes the colour file's name with its last suffix replaced: my.colors.inc gives
        // my.colors.gpl.
        dialog.selectFile(QFileInfo(colorFile).completeBaseName() + QStringLiteral(".gpl"));
    } else {
        dialog.setWindowTitle(QStringLiteral("Import GIMP Palette"));
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void PaletteExchange::Export() {
    const QString chosen = choosePath(Direction::Export);
    if (chosen.isEmpty())
        return;
    const std::string path = PathBytes(chosen);
    ExportResult result = ExportPalette(host_.table, host_.colorIncPath, host_.programFolder, path);
    host_.platform.ShowMessage({ExportMessage(result, path)});
}

void PaletteExchange::Import() {
    const QString chosen = choosePath(Direction::Import);
    if (chosen.isEmpty())
        return;
    if (ImportPalette({host_.table, host_.colorIncPath, host_.platform, &ShowBusyCursor,
                       [this] { return RendererLibraryFolders(host_.povExePath); }},
                      PathBytes(chosen)) &&
        host_.listColors)
        host_.listColors();
}

} // namespace orvanel
