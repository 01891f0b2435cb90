#pragma once

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointF>
#include <QWidget>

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
    // Kept with a colour table where the bitmap has few colours, as palettes do: a quarter of
    // the memory of a screen pixmap, for twelve pictures of which one is shown.
    void SetPicture(const QImage& picture);
    void ClearPicture();
    const QImage& Picture() const { return picture_; }

signals:
    void pressed(QPointF position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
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
