#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QObject>

namespace orvanel {

// Hue, saturation and value boxes in a strip below the dialog's other controls, kept in step
// with the red, green and blue boxes both ways. Red, green and blue stay what they say: a change
// there rewrites these boxes, a change here writes them the nearest index values, and neither
// change comes back to the box it began in.
class HsvBoxes final : public QObject {
    Q_OBJECT
public:
    // Builds the strip at the bottom of window, which grows by its height.
    HsvBoxes(QDialog& window, QLineEdit* red, QLineEdit* green, QLineEdit* blue);

    QLabel* lblHue = nullptr;
    QLineEdit* txtHue = nullptr;
    QLabel* lblSaturation = nullptr;
    QLineEdit* txtSaturation = nullptr;
    QLabel* lblValue = nullptr;
    QLineEdit* txtValue = nullptr;

    // The strip's height in twips.
    static constexpr int kStripHeight = 720;

private:
    void FollowComponents();
    void WriteComponents();

    QLineEdit* red_;
    QLineEdit* green_;
    QLineEdit* blue_;
    // Set while one side writes the other, so the writes do not come back.
    bool writing_ = false;
};

} // namespace orvanel
