#pragma once

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointF>
#include <QWidget>

#include "palettepicture.h"

namespace orvanel {

// A label that reports its text changes, presses and clicks.
class EventLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // Sets the text and, when it differs, raises textChanged before returning.
    void SetCaption(const QString& text);

signals:
    void textChanged();
    void pressed(Qt::KeyboardModifiers modifiers);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// An image control: draws its bitmap unscaled from the top-left corner and reports presses in
// pixels relative to itself.
class PaletteImage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Takes the bitmap file when its image header reads, else keeps the picture it has. The file
    // is decoded when the element is first drawn, or at once when it is showing.
    void LoadPicture(const QString& path);
    void ClearPicture();
    // The picture, decoded now if it was not yet.
    const QImage& Picture() const { return picture_.Image(); }

signals:
    void pressed(QPointF position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Takes the size of the picture, as the header of a file not decoded yet gives it.
    void FitPicture();

    mutable PalettePicture picture_;
};

// An outline shape with a red border that lets presses through to what lies below.
class OutlineShape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { RoundedSquare, Circle };
    OutlineShape(Kind kind, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
};

// The name list. Ctrl+C reaches it like any key, but it makes no copy of its own: the window's
// copy must be what the clipboard holds afterwards.
class NameList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace orvanel
