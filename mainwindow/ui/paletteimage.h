#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

#include "palettepicture.h"

namespace orvanel {

// An image control: draws its bitmap unscaled from the top-left corner, within its own place,
// and reports presses in pixels relative to itself.
class PaletteImage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Takes the bitmap file when its image header reads, else keeps the picture it has. The file
    // is decoded when the element is first drawn, or at once when it is showing.
    void LoadPicture(const std::string& path);
    void ClearPicture();
    // The picture, decoded now if it was not yet.
    const QImage& Picture() const { return picture_.Image(); }

signals:
    void pressed(QPointF position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    mutable PalettePicture picture_;
};

} // namespace orvanel
