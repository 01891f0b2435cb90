#pragma once

#include <QImage>
#include <QString>

namespace orvanel {

// A palette bitmap. Start-up reads only the header of each file it is given and decodes the
// picture when it is first asked for: of twelve palettes one is shown.
class PalettePicture {
public:
    // Takes the file when its image header reads; otherwise false, and the picture stays as it
    // was.
    bool Take(const QString& path);
    void Clear();
    // The picture, decoding the file taken last if that has not been done. A taken file that
    // turns out not to decode leaves the picture it would have replaced.
    const QImage& Image();
    // True while a taken file is not decoded yet.
    bool IsWaiting() const { return !waiting_.isEmpty(); }

private:
    QImage image_;
    QString waiting_;
};

} // namespace orvanel
