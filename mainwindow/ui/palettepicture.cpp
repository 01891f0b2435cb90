#include "palettepicture.h"

#include <QBuffer>
#include <QImageReader>

#include <memory>
#include <optional>
#include <utility>

#include "base/readfile.h"
#include "indexedpicture.h"

namespace orvanel {

namespace {

// Far beyond any palette bitmap (245 x 245 pixels take 180 kB).
constexpr std::size_t kMostBitmapBytes = 64 << 20;

// Reads the bytes of a file and its image from them.
class BytesReader {
public:
    explicit BytesReader(const QByteArray& bytes) : bytes_(bytes), buffer_(&bytes_) {
        buffer_.open(QIODevice::ReadOnly);
    }
    // Palette bitmaps are BMP files: the built-in reader takes them without loading and asking
    // every image plugin first. Anything else gets the general reader, which knows every format.
    QImageReader& Reader() {
        reader_ = std::make_unique<QImageReader>(&buffer_, QByteArrayLiteral("bmp"));
        reader_->setAutoDetectImageFormat(false);
        if (reader_->canRead())
            return *reader_;
        buffer_.seek(0);
        reader_ = std::make_unique<QImageReader>(&buffer_);
        return *reader_;
    }

private:
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QImageReader> reader_;
};

QByteArray BytesOf(std::string_view bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The first bytes of a regular file, where its image header lies.
std::optional<QByteArray> FileStart(const std::string& path) {
    QByteArray start;
    ReadResult read = ReadInPieces(path, [&start](std::string_view piece) {
        start = BytesOf(piece);
        return false;
    });
    if (read == ReadResult::Failed || start.isEmpty())
        return std::nullopt;
    return start;
}

// Whether the header reads, and gives a size where the format tells one; a top-down bitmap gives
// its height as a negative number.
bool HeaderReads(QImageReader& reader) {
    if (!reader.canRead())
        return false;
    const QSize size = reader.size();
    return !reader.supportsOption(QImageIOHandler::Size) ||
           (size.width() > 0 && size.height() != 0);
}

// Kept with a colour table where the bitmap has few colours, as palettes do: a quarter of the
// memory of a screen pixmap.
QImage Compact(const QImage& picture) {
    QImage indexed = WithColorTable(picture);
    // More colours than a colour table holds: keep them all.
    return indexed.isNull() ? picture.convertToFormat(QImage::Format_RGB888) : indexed;
}

} // namespace

bool PalettePicture::Take(const std::string& path) {
    std::optional<QByteArray> start = FileStart(path);
    if (!start)
        return false;
    BytesReader reader(*start);
    if (!HeaderReads(reader.Reader()))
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
        std::optional<std::string> file =
            ReadWholeFile(std::exchange(waiting_, std::string()), kMostBitmapBytes);
        // The reader reads the file's bytes where they lie: a copy would be held beside them and
        // the decoded picture, the peak of the start-up's memory.
        QImage decoded;
        if (file) {
            const std::string& bytes = *file;
            decoded = BytesReader(QByteArray::fromRawData(bytes.data(),
                                                          static_cast<qsizetype>(bytes.size())))
                          .Reader()
                          .read();
        }
        if (!decoded.isNull())
            image_ = Compact(decoded);
    }
    return image_;
}

} // namespace orvanel
