/*
 * Fills a submenu with the entries nearest to a given colour, each with a drawn swatch and its
 * distance. SimilarColorsSection wraps this as a callback for the colour menu, which adds the
 * submenu only when the context has an entry.
 */
#include "similarcolorsmenu.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "base/ui/localtext.h"
#include "colour/seethrough.h"

namespace orvanel {

namespace {

constexpr int kSimilarCount = 5;

QColor ToQColor(SwatchRgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// Glass over the checker's four squares, as its palette cell shows it.
QIcon SwatchIcon(const ColorTable& table, int index, int size) {
    const CheckerSwatch shown = ShownOverChecker(table, index, PaletteLook::Plain);
    QPixmap swatch(size, size);
    swatch.fill(ToQColor(shown.overLight));
    QPainter painter(&swatch);
    if (IsSeeThrough(table, index)) {
        // The dark squares take what the halves leave, so odd sizes are covered too: at 15 pixels,
        // half is 7 and the other side 8.
        const int half = size / 2;
        painter.fillRect(half, 0, size - half, half, ToQColor(shown.overDark));
        painter.fillRect(0, half, half, size - half, ToQColor(shown.overDark));
    }
    // A frame keeps a swatch in the menu's own colour apart from the menu.
    painter.setPen(QColor(96, 96, 96));
    // A one-pixel outline reaches one pixel beyond the given width and height, hence size - 1.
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
        QAction* item =
            menu.addAction(SwatchIcon(table, other.index, iconSize), ItemText(table, other));
        // Copied, because the vector that other refers to is gone by the time the item is
        // triggered. The lambda holds its own copy of choose for the same reason.
        const int index = other.index;
        QObject::connect(item, &QAction::triggered, &menu, [choose, index] { choose(index); });
    }
    menu.menuAction()->setEnabled(!similar.empty());
}

ColorMenuSection SimilarColorsSection(ColorLikeness& likeness,
                                      std::function<void(int index)> choose) {
    // Only a reference to likeness is captured, so it must outlive the returned section; choose is
    // moved in and owned by it.
    return [&likeness, choose = std::move(choose)](QMenu& menu, const ColorMenuContext& context) {
        if (context.entry)
            FillSimilarColorsMenu(*menu.addMenu(QString()), context.table, likeness, *context.entry,
                                  choose);
    };
}

} // namespace orvanel
