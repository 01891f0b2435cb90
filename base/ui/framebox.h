#pragma once

#include <QGroupBox>

namespace orvanel {

// A frame drawn as the layout expects: its caption over the top edge of its border, which runs
// half a line down, so the controls placed from its top clear the border as the layout meant.
class FrameBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvanel
