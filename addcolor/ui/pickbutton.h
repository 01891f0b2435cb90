#pragma once

#include <QColor>
#include <QDialog>
#include <QPushButton>

#include <functional>
#include <memory>

#include "base/platform.h"
#include "screenpick.h"

namespace orvanel {

// The add dialog's Pick button, in free space above the name box, so every other control keeps
// its place and the dialog its size: a click on it starts a pick from the screen, and the picked
// colour goes to take.
class PickButton {
public:
    using Take = std::function<void(QColor color)>;

    PickButton(QDialog& dialog, QWidget* tabAfter, Platform& platform, Take take);

    QPushButton* cmdPick = nullptr;

private:
    void cmdPick_Click();

    Platform& platform_;
    Take take_;
    std::unique_ptr<ScreenPick> pick_;
};

} // namespace orvanel
