#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addcolor/mapcommit.h"
#include "colormapshost.h"

namespace orvanel {

class StripsJob;

// Our own: a colour map composed of the colour table's entries, its strip rendered by the
// renderer a moment after each change, copied or appended to the colour file.
class NewMapDialog : public QDialog {
    Q_OBJECT
public:
    // appended runs after the map went into the colour file.
    NewMapDialog(ColorMapsHost host, std::function<void()> appended);
    ~NewMapDialog() override;

    // Fills the colour choice from the table as it is now and shows the dialog.
    void OpenFromTable();

    QLineEdit* txtMapName = nullptr;
    QComboBox* cboColor = nullptr;
    QLineEdit* txtPosition = nullptr;
    QPushButton* cmdAddEntry = nullptr;
    QTreeWidget* tvwEntries = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QLabel* picStrip = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdAppend = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void Build();
    void AddEntry();
    void RemoveEntry();
    void MoveEntry(int by);
    void PositionEdited(QTreeWidgetItem* item, int column);
    void ShowEntries(int selected);
    void Changed();
    void RenderStrip();
    void StripChanged();
    void Copy();
    void Append();
    [[nodiscard]] std::optional<ColorMap> Map() const;

    ColorMapsHost host_;
    std::function<void()> appended_;
    std::vector<ComposedMapEntry> entries_;
    // Waits a moment after a change, so that typing renders once.
    QTimer renderDelay_;
    std::unique_ptr<StripsJob> job_;
};

} // namespace orvanel
