// Windows has no desktop portal: ScreenPickSupport never offers its route there, and a start
// fails plainly.
#include "portalpick.h"

namespace orvanel {

PortalPick::PortalPick(QObject* parent) : QObject(parent) {}

bool PortalPick::Available() { return false; }

void PortalPick::Start() { emit failed(QStringLiteral("Windows offers no desktop portal.")); }

void PortalPick::OnResponse(uint, const QVariantMap&) {}

void PortalPick::StopListening() {}

} // namespace orvanel
