#include "paletteimage.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvanel {

void PaletteImage::LoadPicture(const std::string& path) {
    if (!picture_.Take(path))
        return;
    // A palette that is showing is read now, in the step that loads it; a hidden one when it is
    // first drawn.
    if (isVisible())
        picture_.Image();
    // The image keeps the palette area's size: a larger bitmap is cut off at its edges rather
    // than laid over the controls beside it.
    update();
}

void PaletteImage::ClearPicture() {
    picture_.Clear();
    update();
}

void PaletteImage::paintEvent(QPaintEvent*) {
    const QImage& picture = Picture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

void PaletteImage::mousePressEvent(QMouseEvent* event) { emit pressed(event->position()); }

} // namespace orvanel
