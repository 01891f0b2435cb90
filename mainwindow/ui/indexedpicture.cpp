/*
 * Builds an 8-bit image whose colour table lists the colours in the order they first appear, row
 * by row. Rows equal to the one above are copied, and the hash map gives each new colour the next
 * index; a 257th colour ends the work with a null image.
 */
#include "indexedpicture.h"

#include <QList>

#include <cstring>
#include <unordered_map>

namespace orvanel {

QImage WithColorTable(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    std::unordered_map<QRgb, uchar> indexOf;
    const int width = rgb.width();
    const int height = rgb.height();
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        // A row of cells repeats for the cells' whole height.
        if (y > 0 && std::memcmp(in, rgb.constScanLine(y - 1), width * sizeof(QRgb)) == 0) {
            std::memcpy(out, indexed.constScanLine(y - 1), width);
            continue;
        }
        QRgb last = 0;
        uchar lastIndex = 0;
        for (int x = 0; x < width; ++x) {
            // The first pixel of a row needs its own lookup, since last holds no pixel yet.
            if (x == 0 || in[x] != last) {
                last = in[x];
                // With 256 colours in the table the cast wraps to 0, but the size check returns
                // before that index is used.
                auto [entry, added] = indexOf.try_emplace(last, static_cast<uchar>(table.size()));
                if (added) {
                    if (table.size() == 256)
                        return QImage();
                    table.append(last);
                }
                lastIndex = entry->second;
            }
            out[x] = lastIndex;
        }
    }
    indexed.setColorTable(table);
    return indexed;
}

} // namespace orvanel
