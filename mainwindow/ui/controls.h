#pragma once

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointF>
#include <QWidget>

#include "palettepicture.h"

namespace orvanel {

// A tooltip text that shows the text as it stands, never as markup.
[[nodiscard]] QString PlainToolTip(const QString& text);

// A label that reports its text changes, presses and clicks. Its texts are plain text: a name
// that looks like markup shows as those characters.
class EventLabel : public QLabel {
    Q_OBJECT
public:
    explicit EventLabel(QWidget* parent = nullptr);
    // Sets the text and, when it differs, raises textChanged before returning.
    void SetCaption(const QString& text);
    // Shows the text in the label's layout font or, where it would not fit the label's width, a
    // smaller size of it; a text too wide even then is shortened and shown whole in the tooltip.
    void SetFittedText(const QString& text);
    void SetLayoutFont(const QFont& font);

signals:
    void textChanged();
    void pressed(Qt::KeyboardModifiers modifiers);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFont layoutFont_;
};

// An image control: draws its bitmap unscaled from the top-left corner, within its own place,
// and reports presses in pixels relative to itself.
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

private:
    mutable PalettePicture picture_;
};

// An outline shape with a red border, lined in white, that lets presses through to what lies
// below.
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
