#pragma once

#include <QFont>
#include <QLabel>

namespace orvanel {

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

} // namespace orvanel
