/*
 * Asks the desktop portal over the session bus for a colour and reports the outcome as a signal.
 * Start subscribes to the request's Response signal and then sends the call without waiting; the
 * call's own reply matters only when it is an error, as the colour arrives later in OnResponse.
 * requestPath_ is non-empty exactly while a subscription stands, and StopListening uses it to end
 * that subscription.
 */
#include "portalpick.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace orvanel {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
// PickColor came with this version of the interface.
constexpr uint kPickColorVersion = 2;
// The portal answers a question at once or not at all.
constexpr int kQuestionTimeoutMs = 2000;

// The request's object path is known before the call, so its answer cannot come before we
// listen for it.
QString RequestPath(const QString& token) {
    // The portal builds the sender part of the path from the unique bus name without its colon and
    // with dots as underscores: ":1.42" becomes "1_42".
    QString sender = QDBusConnection::sessionBus().baseService().mid(1).replace('.', '_');
    return kPath + QStringLiteral("/request/") + sender + '/' + token;
}

int IndexValue(double component) {
    // Clamping keeps the result within 0 to 255 before it is rounded: 0.5 gives 127.5 and so 128,
    // and 1.2 gives 255.
    return static_cast<int>(std::lround(std::clamp(component, 0.0, 1.0) * 255.0));
}

} // namespace

bool PortalPick::Available() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage question = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    question << kScreenshot << QStringLiteral("version");
    QDBusMessage answer = bus.call(question, QDBus::Block, kQuestionTimeoutMs);
    // A timeout or a missing portal comes back as an error message, so both count as not
    // available.
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return false;
    // Properties.Get wraps its value in a D-Bus variant, which has to be opened before the number
    // can be read.
    QVariant version = answer.arguments().constFirst().value<QDBusVariant>().variant();
    return version.toUInt() >= kPickColorVersion;
}

void PortalPick::Start() {
    // Drops an earlier request's subscription, so its late answer is not taken for this one's.
    StopListening();
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString token = QStringLiteral("orvanel%1").arg(QRandomGenerator::global()->generate());
    requestPath_ = RequestPath(token);
    if (!bus.connect(kService, requestPath_, kRequest, QStringLiteral("Response"), this,
                     SLOT(OnResponse(uint, QVariantMap)))) {
        requestPath_.clear();
        emit failed(QStringLiteral("The desktop portal cannot be reached."));
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kScreenshot, QStringLiteral("PickColor"));
    // The empty string is the parent window identifier, naming none. The token makes the portal
    // answer on the path subscribed to above.
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<QDBusObjectPath> reply = *w;
        w->deleteLater();
        if (reply.isError()) {
            StopListening();
            emit failed(QStringLiteral("The desktop portal could not pick a colour."));
        }
    });
}

void PortalPick::OnResponse(uint response, const QVariantMap& results) {
    StopListening();
    // 0: picked, 1: cancelled by the user, 2: ended otherwise.
    if (response == 1) {
        emit cancelled();
        return;
    }
    const QVariant color = results.value(QStringLiteral("color"));
    // The colour is a D-Bus structure, which stays a QDBusArgument inside the map; a missing entry
    // fails this test too.
    if (response != 0 || !color.canConvert<QDBusArgument>()) {
        emit failed(QStringLiteral("The desktop portal could not pick a colour."));
        return;
    }
    double red = 0, green = 0, blue = 0;
    // Must be const: on a non-const argument beginStructure would choose the overload that writes.
    const QDBusArgument argument = color.value<QDBusArgument>();
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    emit picked(QColor(IndexValue(red), IndexValue(green), IndexValue(blue)));
}

void PortalPick::StopListening() {
    if (requestPath_.isEmpty())
        return;
    QDBusConnection::sessionBus().disconnect(kService, requestPath_, kRequest,
                                             QStringLiteral("Response"), this,
                                             SLOT(OnResponse(uint, QVariantMap)));
    requestPath_.clear();
}

} // namespace orvanel
