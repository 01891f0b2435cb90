#pragma once

#include <QPoint>

#include <functional>

namespace orvanel {

// Windows hands a program no clicks on other programs' windows, whatever it captures: a pick
// there takes them through a low-level mouse hook, which keeps every press and release from the
// windows under the pointer while it is on. Each comes to `click` on the user-interface thread,
// at its place on the screen.
using PickClick = std::function<void(QPoint global, Qt::MouseButton button, bool released)>;
[[nodiscard]] bool StartPickHook(PickClick click);
void StopPickHook();

} // namespace orvanel
