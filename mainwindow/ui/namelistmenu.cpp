/*
 * Opens a menu of similar colours for a row of the name list. The selection object translates both
 * ways: from the row to its table index, and from the chosen index back to a row.
 */
#include "namelistmenu.h"

#include <QMenu>

#include "similarcolorsmenu.h"

namespace orvanel {

NameListMenu::NameListMenu(NameList& list, const SharedState& state, PaletteSelection& selection)
    : QObject(&list), list_(list), state_(state), selection_(selection) {
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&list, &QWidget::customContextMenuRequested, this, &NameListMenu::Open);
}

void NameListMenu::Open(QPoint position) {
    // From the keyboard the position lies on the current row.
    const QListWidgetItem* item = list_.itemAt(position);
    if (!item)
        return;
    QMenu menu(&list_);
    FillSimilarColorsMenu(*menu.addMenu(QString()), *state_.table, likeness_,
                          selection_.ListEntry(list_.row(item)),
                          [this](int index) { selection_.SelectEntry(index); });
    // The position is relative to the viewport, so the viewport maps it. exec returns once the
    // menu closes, so the menu can live on the stack.
    menu.exec(list_.viewport()->mapToGlobal(position));
}

} // namespace orvanel
