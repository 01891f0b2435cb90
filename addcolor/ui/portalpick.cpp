/*
 * Asks the desktop portal over the session bus to pick a colour and turns its answer into one
 * signal. Start subscribes to the request's Response and only then sends PickColor; OnResponse, a
 * failed call or the timer ends the wait. A non-empty requestPath_ marks a request that is being
 * listened for, and StopListening clears it before a signal goes out.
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

#include <cmath>
#include <optional>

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
    // The bus name loses its colon and its dots become underscores, as the portal builds the path
    // itself: ":1.42" with token "orvanel7" gives
    // "/org/freedesktop/portal/desktop/request/1_42/orvanel7".
    QString sender = QDBusConnection::sessionBus().baseService().mid(1).replace('.', '_');
    return kPath + QStringLiteral("/request/") + sender + '/' + token;
}

const QString kCannotPick = QStringLiteral("The desktop portal could not pick a colour.");

// The portal's colour as three components in 0..1; no value for any other reply, which is never
// read as one: the bus library ends the program on a read of the wrong type.
std::optional<QColor> PortalColor(const QVariant& reply) {
    if (!reply.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = reply.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double components[3] = {};
    argument.beginStructure();
    for (double& component : components)
        argument >> component;
    argument.endStructure();
    int index[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Checked before the conversion, since a NaN or a huge value has no meaningful int and
        // QColor takes 0 to 255.
        if (!std::isfinite(components[i]) || components[i] < 0.0 || components[i] > 1.0)
            return std::nullopt;
        // Rounds to the nearest step: 0.5 gives 127.5 and so 128, 1.0 gives 255.
        index[i] = static_cast<int>(std::lround(components[i] * 255.0));
    }
    return QColor(index[0], index[1], index[2]);
}

} // namespace

PortalPick::PortalPick(QObject* parent) : QObject(parent) {
    answerTimer_.setSingleShot(true);
    connect(&answerTimer_, &QTimer::timeout, this, &PortalPick::Fail);
}

bool PortalPick::Available() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage question = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    question << kScreenshot << QStringLiteral("version");
    // Blocks the calling thread until the answer or the timeout, so a silent portal holds the
    // caller for up to two seconds.
    QDBusMessage answer = bus.call(question, QDBus::Block, kQuestionTimeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return false;
    // Properties.Get wraps the value in a variant of its own, hence the two steps. A value of
    // another type converts to 0 and counts as too old.
    QVariant version = answer.arguments().constFirst().value<QDBusVariant>().variant();
    return version.toUInt() >= kPickColorVersion;
}

void PortalPick::Start() {
    // Drops a request still waiting, so that its late answer is not taken for the new one's.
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
    // Runs until the response, so the time the user takes to choose counts towards the limit too.
    answerTimer_.start(answerTimeout);
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kScreenshot, QStringLiteral("PickColor"));
    // The token must be the one in requestPath_, or the portal answers on a path nobody listens
    // to.
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<QDBusObjectPath> reply = *w;
        w->deleteLater();
        // After a timeout the path is already empty, so an error that comes later reports no
        // second failure.
        if (reply.isError() && !requestPath_.isEmpty())
            Fail();
    });
}

void PortalPick::OnResponse(uint response, const QVariantMap& results) {
    // Comes before the signals, so a slot may call Start at once without its new request being
    // dropped here.
    StopListening();
    // 0: picked, 1: cancelled by the user, 2: ended otherwise.
    if (response == 1) {
        emit cancelled();
        return;
    }
    // A response other than 0 carries no colour to trust and ends as a failure, like a malformed
    // colour.
    const std::optional<QColor> color =
        response == 0 ? PortalColor(results.value(QStringLiteral("color"))) : std::nullopt;
    if (!color) {
        emit failed(kCannotPick);
        return;
    }
    emit picked(*color);
}

void PortalPick::Fail() {
    StopListening();
    emit failed(kCannotPick);
}

// May be called with nothing to stop. The disconnect must name the same service, path, interface
// and slot as the connect in Start, or the subscription stays.
void PortalPick::StopListening() {
    answerTimer_.stop();
    if (requestPath_.isEmpty())
        return;
    QDBusConnection::sessionBus().disconnect(kService, requestPath_, kRequest,
                                             QStringLiteral("Response"), this,
                                             SLOT(OnResponse(uint, QVariantMap)));
    requestPath_.clear();
}

} // namespace orvanel
