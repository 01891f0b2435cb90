#include "palettepicture.h"

#include <QImageReader>

#include <memory>
#include <utility>

#include "indexedpicture.h"

namespace orvanel {

namespace {

// Palette bitmaps are BMP files: the built-in reader takes them without loading and asking every
// image plugin first. Anything else gets the general reader, which knows every format there is.
std::unique_ptr<QImageReader> ReaderFor(const QString& path) {
    auto bitmap = std::make_unique<QImageReader>(path, QByteArrayLiteral("bmp"));
    bitmap->setAutoDetectImageFormat(false);
    if (bitmap->canRead())
        return bitmap;
    return std::make_unique<QImageReader>(path);
}

// Whether the header reads, and gives a size where the format tells one.
bool HeaderReads(QImageReader& reader) {
    if (!reader.canRead())
        return false;
    return !reader.supportsOption(QImageIOHandler::Size) || reader.size().isValid();
}

// Kept with a colour table where the bitmap has few colours, as palettes do: a quarter of the
// memory of a screen pixmap.
QImage Compact(const QImage& picture) {
    QImage indexed = WithColorTable(picture);
    // More colours than a colour table holds: keep them all.
    return indexed.isNull() ? picture.convertToFormat(QImage::Format_RGB888) : indexed;
}

} // namespace

bool PalettePicture::Take(const QString& path) {
    if (!HeaderReads(*ReaderFor(path)))
        return false;
    waiting_ = path;
    return true;
}

void PalettePicture::Clear() {
    image_ = QImage();
    waiting_.clear();
}

const QImage& PalettePicture::Image() {
    if (IsWaiting()) {
        QImage decoded = ReaderFor(std::exchange(waiting_, QString()))->read();
        if (!decoded.isNull())
            image_ = Compact(decoded);
    }
    return image_;
}

} // namespace orvanel
