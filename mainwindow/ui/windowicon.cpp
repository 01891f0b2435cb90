/*
 * Draws the program's icon in code: nine swatches on a dark rounded square, painted anew for each
 * requested size instead of scaled from one picture.
 */
#include "windowicon.h"

#include <QPainter>
#include <QPixmap>

#include <initializer_list>

namespace orvanel {

namespace {

QPixmap SwatchGrid(int size) {
    static const QColor kSwatches[9] = {
        QColor(220, 40, 40),   QColor(240, 200, 40),  QColor(60, 170, 70),
        QColor(40, 170, 200),  QColor(50, 80, 200),   QColor(150, 60, 180),
        QColor(245, 245, 245), QColor(128, 128, 128), QColor(25, 25, 25),
    };
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 40, 48));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 0, size, size), size / 8.0, size / 8.0);
    // Four gaps and three cells make up the width. At size 16 the gap is 1 and the cell (16 - 4) /
    // 3 = 4; other sizes can give fractions, which antialiasing smooths.
    double gap = size / 16.0;
    double cell = (size - 4 * gap) / 3;
    for (int n = 0; n < 9; ++n) {
        painter.setBrush(kSwatches[n]);
        // Swatches run row by row: n = 5 is row 1, column 2, at x = 11 and y = 6 for size 16.
        const int row = n / 3;
        const int column = n % 3;
        QRectF swatch(gap + column * (cell + gap), gap + row * (cell + gap), cell, cell);
        painter.drawRect(swatch);
    }
    return pixmap;
}

QIcon IconOfSizes(std::initializer_list<int> sizes) {
    QIcon icon;
    for (int size : sizes)
        icon.addPixmap(SwatchGrid(size));
    return icon;
}

} // namespace

QIcon MakeWindowIcon() { return IconOfSizes({16, 24, 32, 48, 64}); }

QIcon MakeThemeIcon() { return IconOfSizes({16, 24, 32, 48, 64, 128, 256}); }

} // namespace orvanel
