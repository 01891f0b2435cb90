#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace orvanel {

// A colour picked through the desktop portal (org.freedesktop.portal.Screenshot.PickColor), the
// way a Wayland desktop lets a program read the screen.
class PortalPick : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // True when the session bus has a portal that can pick a colour.
    [[nodiscard]] static bool Available();

    // Asks the portal; one of the signals follows when the user has picked or cancelled.
    void Start();

signals:
    void picked(QColor color);
    void cancelled();
    void failed(QString why);

private slots:
    void OnResponse(uint response, const QVariantMap& results);

private:
    void StopListening();

    QString requestPath_;
};

} // namespace orvanel
