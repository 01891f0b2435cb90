/*
 * Shows which table entry lies nearest to the composed colour and reports a left press on it,
 * keeping the full text apart from the shortened one on screen.
 */
#include "nearestline.h"

#include <QMouseEvent>

#include "base/ui/localtext.h"
#include "base/ui/plaintooltip.h"

namespace orvanel {

// Plain text keeps a name from being read as markup.
NearestLine::NearestLine(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void NearestLine::ShowNearest(const ColorTable& table, IndexTriple composed) {
    std::optional<NearestEntry> nearest = NearestToComposed(table, likeness_, composed);
    if (!nearest) {
        // With no entry held, a press emits nothing and the hand cursor goes.
        entry_.reset();
        text_.clear();
    } else {
        entry_ = nearest->index;
        const QString name = FromLocal(table.ColorName[nearest->index]);
        text_ = nearest->same ? QStringLiteral("Same as ") + name
                              : QStringLiteral("Nearest: ") + name + QStringLiteral(" (\u0394E ") +
                                    QString::fromLatin1(DeltaEText(nearest->deltaE)) + QChar(')');
    }
    if (entry_)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    ShowText();
}

// Works from the full text each time, so a line that grows wider gets back the letters it had
// lost.
void NearestLine::ShowText() {
    // A name too long for the line is shortened, and shown whole in the tooltip.
    const QString shown = fontMetrics().elidedText(text_, Qt::ElideMiddle, width());
    setText(shown);
    setAccessibleName(text_);
    // An empty tooltip is set when nothing was cut.
    SetPlainToolTip(*this, shown == text_ ? QString() : text_);
}

void NearestLine::mousePressEvent(QMouseEvent* event) {
    if (entry_ && event->button() == Qt::LeftButton)
        emit chosen(*entry_);
    QLabel::mousePressEvent(event);
}

void NearestLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // The cut depends on the width, so it is made anew.
    ShowText();
}

} // namespace orvanel
