#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

#include <memory>
#include <string>

#include "colormapshost.h"
#include "scene/colormaps.h"

namespace orvanel {

class StripsJob;
class NewMapDialog;

// Our own window: the colour maps the colour file and the files it includes declare, each with
// its strip rendered by the renderer in the background, the selected map's entries, and its
// scene text to copy.
class FrmColorMaps : public QWidget {
    Q_OBJECT
public:
    explicit FrmColorMaps(ColorMapsHost host);
    ~FrmColorMaps() override;

    // Reads the maps afresh, shows them, and renders the strips that are not current.
    void Reload();
    // Closes the window and the new map's dialog, ending their renders.
    void Close();

    QLabel* lblFile = nullptr;
    QListWidget* lstMaps = nullptr;
    QLineEdit* txtFind = nullptr;
    QTreeWidget* tvwEntries = nullptr;
    QPushButton* cmdCopyName = nullptr;
    QPushButton* cmdCopyMap = nullptr;
    QPushButton* cmdNewMap = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblStatus = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend struct WindowSeam;

    void Build();
    void ShowMaps();
    void ShowEntries();
    void StartStrips();
    void StripsChanged();
    void ShowMapMenu(const QPoint& at);
    void CopyName();
    void CopyMap();
    void OpenNewMap();
    void OpenFind();
    // Selects the first map after the current one (or from the top) whose name holds the find
    // text, blind to case.
    void FindNext(bool fromTop);
    [[nodiscard]] const ColorMap* SelectedMap() const;

    ColorMapsHost host_;
    ColorMapReading reading_;
    QImage strips_;
    std::string stamp_;
    std::unique_ptr<StripsJob> job_;
    std::unique_ptr<NewMapDialog> newMap_;
};

} // namespace orvanel
