#pragma once

#include <QImage>

#include <string>

namespace orvanel {

// A palette bitmap. Start-up reads only the header of each file it is given and decodes the
// picture when it is first asked for: of twelve palettes one is shown.
class PalettePicture {
public:
    // Takes the file when it is a regular file whose image header reads; otherwise false, and the
    // picture stays as it was. Only a regular file is read, so a pipe or device at the path
    // never keeps the program waiting; the path is opened by its bytes as they stand.
    bool Take(const std::string& path);
    void Clear();
    // The picture, decoding the file taken last if that has not been done. A taken file that
    // turns out not to decode leaves the picture it would have replaced.
    const QImage& Image();
    // True while a taken file is not decoded yet.
    bool IsWaiting() const { return !waiting_.empty(); }

private:
    QImage image_;
    std::string waiting_;
};

} // namespace orvanel
