#pragma once

#include <QLabel>

#include <optional>

#include "addcolor/nearestentry.h"
#include "colour/colorlikeness.h"

namespace orvanel {

// The line below the add dialog's controls naming the table entry nearest to the composed colour:
// "Nearest: MediumBlue (ΔE 1.8)", or "Same as MediumBlue" for its very index values. A press on
// it asks for that entry to be selected.
class NearestLine : public QLabel {
    Q_OBJECT
public:
    explicit NearestLine(QWidget* parent);

    // Names the entry nearest to the composed index values; empty for a table of fewer than two.
    void ShowNearest(const ColorTable& table, IndexTriple composed);
    // The entry named; no value while the line is empty.
    [[nodiscard]] std::optional<int> Entry() const { return entry_; }

signals:
    void chosen(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowText();

    ColorLikeness likeness_;
    std::optional<int> entry_;
    QString text_;
};

} // namespace orvanel
