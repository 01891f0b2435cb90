#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QWidget>

#include <optional>

namespace orvanel {

class PortalPick;

// How a colour can be taken from the screen here: read from the screen itself on X11, or on
// Windows with the clicks taken by a hook, asked of the desktop portal on Wayland, or not at all.
enum class PickRoute { Screen, Hook, Portal, None };
struct PickSupport {
    PickRoute route = PickRoute::None;
    // Why not, where the route is None.
    QString whyNot;
};
[[nodiscard]] PickSupport ScreenPickSupport();

// One pick of a colour from the screen: the pointer becomes a cross and the next click anywhere
// takes the colour under it; Esc or the right button cancels.
class ScreenPick : public QObject {
    Q_OBJECT
public:
    // window's window takes the pointer and the keys while a pick runs.
    ScreenPick(QWidget& window, PickRoute route);
    ~ScreenPick() override;

    void Start();
    [[nodiscard]] bool IsRunning() const { return running_; }

signals:
    void picked(QColor color);
    void failed(QString why);
    // After every pick, whether it picked, was cancelled or failed.
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartOnScreen();
    void TakePress(const QPointF& globalPosition, Qt::MouseButton button);
    // The pressed button came up: the pick ends with what its press took.
    void TakeRelease();
    void Release();
    void End();

    QWidget& window_;
    PickRoute route_;
    PortalPick* portal_ = nullptr;
    bool running_ = false;
    bool grabbed_ = false;
    // What the press took, handed on when the button comes up, so the release reaches no other
    // window.
    std::optional<QColor> pressed_;
    bool pressWasCancel_ = false;
    QString pressFailure_;
};

} // namespace orvanel
