#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <chrono>

namespace orvanel {

// A colour picked through the desktop portal (org.freedesktop.portal.Screenshot.PickColor), the
// way a Wayland desktop lets a program read the screen.
class PortalPick : public QObject {
    Q_OBJECT
public:
    explicit PortalPick(QObject* parent = nullptr);

    // True when the session bus has a portal that can pick a colour.
    [[nodiscard]] static bool Available();

    // Asks the portal; one of the signals follows when the user has picked or cancelled, or
    // failed when the portal gives no answer within answerTimeout.
    void Start();

    std::chrono::milliseconds answerTimeout = std::chrono::minutes(2);

signals:
    void picked(QColor color);
    void cancelled();
    void failed(QString why);

private slots:
    void OnResponse(uint response, const QVariantMap& results);

private:
    void StopListening();
    void Fail();

    QString requestPath_;
    QTimer answerTimer_;
};

} // namespace orvanel
