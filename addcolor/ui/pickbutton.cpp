#include "pickbutton.h"

#include "base/ui/localtext.h"
#include "base/ui/placecontrol.h"
#include "base/ui/plaintooltip.h"
#include "base/ui/twips.h"

namespace orvanel {

PickButton::PickButton(QDialog& dialog, QWidget* tabAfter, Platform& platform, Take take)
    : platform_(platform), take_(std::move(take)) {
    // Right of the name label, flush with the name box's right edge and clear of its top.
    cmdPick =
        PlaceControl<QPushButton>(&dialog, TwipsRect(1455, 60, 720, 270),
                                  LayoutFont("MS Sans Serif", 8.25, false), QStringLiteral("Pick"));
    // OK alone answers Enter, as in the rest of the dialog.
    cmdPick->setAutoDefault(false);
    QWidget::setTabOrder(tabAfter, cmdPick);

    PickSupport support = ScreenPickSupport();
    if (support.route == PickRoute::None) {
        cmdPick->setEnabled(false);
        SetPlainToolTip(*cmdPick, support.whyNot);
        return;
    }
    SetPlainToolTip(*cmdPick,
                    QStringLiteral("Pick a colour from the screen: click it anywhere. Esc or the "
                                   "right button cancels."));
    pick_ = std::make_unique<ScreenPick>(dialog, support.route);
    QObject::connect(cmdPick, &QPushButton::clicked, cmdPick, [this] { cmdPick_Click(); });
    QObject::connect(pick_.get(), &ScreenPick::picked, cmdPick,
                     [this](QColor color) { take_(color); });
    QObject::connect(pick_.get(), &ScreenPick::failed, cmdPick,
                     [this](const QString& why) { platform_.ShowMessage({ToLocal(why)}); });
    QObject::connect(pick_.get(), &ScreenPick::ended, cmdPick,
                     [this] { cmdPick->setEnabled(true); });
}

void PickButton::cmdPick_Click() {
    // Off while a pick runs, so a second one cannot start over it.
    cmdPick->setEnabled(false);
    pick_->Start();
}

} // namespace orvanel
