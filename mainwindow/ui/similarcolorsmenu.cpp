/*
 * Turns the nearest neighbours of one colour into menu items, each with a framed swatch, a name
 * and a distance. SimilarColorsSection wraps this for the colour menu: its callable adds an
 * untitled submenu, which FillSimilarColorsMenu then titles and fills. It holds likeness by
 * reference and choose by value, so likeness must outlive the section.
 */
#include "similarcolorsmenu.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "base/ui/localtext.h"

namespace orvanel {

namespace {

constexpr int kSimilarCount = 5;

QIcon SwatchIcon(SwatchRgb colour, int size) {
    QPixmap swatch(size, size);
    swatch.fill(QColor(colour.red, colour.green, colour.blue));
    // A frame keeps a swatch in the menu's own colour apart from the menu.
    QPainter painter(&swatch);
    painter.setPen(QColor(96, 96, 96));
    // A one-pixel pen draws the right and bottom edges at x + width and y + height, so a swatch of
    // 16 needs 15 here to keep them inside the pixmap.
    painter.drawRect(0, 0, size - 1, size - 1);
    return QIcon(swatch);
}

QString ItemText(const ColorTable& table, const Likeness& other) {
    QString name = FromLocal(table.ColorName[other.index]);
    // A name is no mnemonic.
    name.replace(QChar('&'), QStringLiteral("&&"));
    return name + QStringLiteral(" (\u0394E ") + QString::fromLatin1(DeltaEText(other.deltaE)) +
           QChar(')');
}

} // namespace

void FillSimilarColorsMenu(QMenu& menu, const ColorTable& table, ColorLikeness& likeness, int entry,
                           const std::function<void(int index)>& choose) {
    menu.setTitle(QStringLiteral("Similar Colours"));
    const int iconSize = menu.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &menu);
    std::vector<Likeness> similar = likeness.NearestOthers(table, entry, kSimilarCount);
    for (const Likeness& other : similar) {
        QAction* item = menu.addAction(SwatchIcon(SwatchColor(table, other.index), iconSize),
                                       ItemText(table, other));
        // Copied out because similar is gone by the time an item is triggered.
        const int index = other.index;
        // With the menu as context, the connection ends when the menu is destroyed.
        QObject::connect(item, &QAction::triggered, &menu, [choose, index] { choose(index); });
    }
    menu.menuAction()->setEnabled(!similar.empty());
}

ColorMenuSection SimilarColorsSection(ColorLikeness& likeness,
                                      std::function<void(int index)> choose) {
    return [&likeness, choose = std::move(choose)](QMenu& menu, const ColorMenuContext& context) {
        if (context.entry)
            FillSimilarColorsMenu(*menu.addMenu(QString()), context.table, likeness, *context.entry,
                                  choose);
    };
}

} // namespace orvanel
