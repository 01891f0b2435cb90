// The portal's colour pick over a private session bus, with a stand-in portal on a connection of
// its own: the colour it answers, a cancel, and a portal too old to pick. Run under
// dbus-run-session, so no desktop's bus is touched.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <limits>
#include <vector>

#include "addcolor/ui/portalpick.h"
#include "addcolor/ui/screenpick.h"

// Three channel values that the two operators below carry as one D-Bus structure, signature (ddd).
// The fields have no names on the bus, so both operators must keep the order red, green, blue.
struct PortalColor {
    double red = 0;
    double green = 0;
    double blue = 0;
};
// PickColor puts the colour into a QVariant, which needs this declaration; the macro has to stand
// at global scope.
Q_DECLARE_METATYPE(PortalColor)

QDBusArgument& operator<<(QDBusArgument& argument, const PortalColor& color) {
    argument.beginStructure();
    argument << color.red << color.green << color.blue;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalColor& color) {
    argument.beginStructure();
    argument >> color.red >> color.green >> color.blue;
    argument.endStructure();
    return argument;
}

namespace orvanel::test {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");

// Answers PickColor as a desktop's portal does: the request's handle at once, then its
// Response signal on that handle.
class StandInPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)
public:
    explicit StandInPortal(uint version) : version_(version) {}
    uint version() const { return version_; }

    uint response = 0;
    PortalColor color;
    // When set, sent as the colour in place of color: a reply of another shape.
    std::function<QDBusArgument()> oddColor;
    // False: the request is taken and never answered.
    bool answers = true;
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "portal");

public slots:
    QDBusObjectPath PickColor(const QString&, const QVariantMap& options,
                              const QDBusMessage& call) {
        QString sender = call.service().mid(1).replace('.', '_');
        QString handle = kPath + "/request/" + sender + '/' +
                         options.value(QStringLiteral("handle_token")).toString();
        if (!answers)
            return QDBusObjectPath(handle);
        QTimer::singleShot(50, this, [this, handle] {
            QDBusMessage signal =
                QDBusMessage::createSignal(handle, QStringLiteral("org.freedesktop.portal.Request"),
                                           QStringLiteral("Response"));
            QVariantMap results;
            if (response == 0 && oddColor)
                results.insert(QStringLiteral("color"), QVariant::fromValue(oddColor()));
            else if (response == 0)
                results.insert(QStringLiteral("color"), QVariant::fromValue(color));
            signal << response << results;
            bus.send(signal);
        });
        return QDBusObjectPath(handle);
    }

private:
    uint version_;
};

class PortalTest : public ::testing::Test {
protected:
    // A failing ASSERT here leaves only Serve, not the test that called it.
    void Serve(uint version) {
        qDBusRegisterMetaType<PortalColor>();
        portal = std::make_unique<StandInPortal>(version);
        // A thread of its own, as a portal is another process: the program's blocking question
        // must not wait on its own thread.
        portal->moveToThread(&thread);
        thread.start();
        ASSERT_TRUE(portal->bus.isConnected()) << "no session bus";
        ASSERT_TRUE(portal->bus.registerService(kService));
        ASSERT_TRUE(portal->bus.registerObject(kPath, portal.get(),
                                               QDBusConnection::ExportAllSlots |
                                                   QDBusConnection::ExportAllProperties));
    }
    // The thread must have ended before the portal, a QObject living on it, is destroyed with the
    // fixture. A test that never reached Serve has no portal, and quitting a thread that was not
    // started does nothing.
    void TearDown() override {
        if (portal) {
            portal->bus.unregisterObject(kPath);
            portal->bus.unregisterService(kService);
        }
        thread.quit();
        thread.wait();
    }

    QThread thread;
    std::unique_ptr<StandInPortal> portal;
};

// Runs the event loop in 20 ms steps, without which queued signals would not arrive, and gives up
// after five seconds instead of hanging.
bool Eventually(const QSignalSpy& spy) {
    QDeadlineTimer deadline(5000);
    while (spy.isEmpty() && !deadline.hasExpired())
        QTest::qWait(20);
    return !spy.isEmpty();
}

TEST_F(PortalTest, ThePortalsColourBecomesIndexValues) {
    EXPECT_FALSE(PortalPick::Available()) << "a portal answers before the stand-in serves";
    Serve(2);
    ASSERT_TRUE(PortalPick::Available());
    portal->color = {0.2, 0.4, 1.0 / 3.0};
    QWidget window;
    ScreenPick pick(window, PickRoute::Portal);
    QSignalSpy picked(&pick, &ScreenPick::picked);
    QSignalSpy ended(&pick, &ScreenPick::ended);
    pick.Start();
    EXPECT_TRUE(pick.IsRunning());
    ASSERT_TRUE(Eventually(picked));
    // The fractions scale by 255: 0.2 gives 51, 0.4 gives 102 and a third gives 85.
    EXPECT_EQ(picked.at(0).at(0).value<QColor>(), QColor(51, 102, 85));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(pick.IsRunning());
}

TEST_F(PortalTest, ACancelAtThePortalChangesNothing) {
    Serve(2);
    portal->response = 1;
    QWidget window;
    ScreenPick pick(window, PickRoute::Portal);
    QSignalSpy picked(&pick, &ScreenPick::picked);
    QSignalSpy failed(&pick, &ScreenPick::failed);
    QSignalSpy ended(&pick, &ScreenPick::ended);
    pick.Start();
    ASSERT_TRUE(Eventually(ended));
    EXPECT_TRUE(picked.isEmpty());
    EXPECT_TRUE(failed.isEmpty());
}

// A reply's colour built of three values of one type.
template <typename T> std::function<void(QDBusArgument&)> Three(T red, T green, T blue) {
    return [=](QDBusArgument& a) {
        a.beginStructure();
        a << red << green << blue;
        a.endStructure();
    };
}

// A reply of any other shape, or of values no colour has, is never read as a colour: the pick
// fails with a message and Pick comes back.
TEST_F(PortalTest, AMalformedColourFailsThePickAndEndsIt) {
    using Build = std::function<void(QDBusArgument&)>;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::pair<const char*, Build>> cases = {
        {"(dd)",
         [](QDBusArgument& a) {
             a.beginStructure();
             a << 0.5 << 0.5;
             a.endStructure();
         }},
        {"((ddd))",
         [](QDBusArgument& a) {
             a.beginStructure();
             a.beginStructure();
             a << 0.5 << 0.5 << 0.5;
             a.endStructure();
             a.endStructure();
         }},
        {"(add)",
         [](QDBusArgument& a) {
             a.beginStructure();
             a << QList<double>{0.5} << 0.5 << 0.5;
             a.endStructure();
         }},
        {"(iii)", Three(1, 1, 1)},
        {"(sss)", Three(QString("1"), QString("1"), QString("1"))},
        {"NaN", Three(nan, 0.5, 0.5)},
        {"above 1", Three(1.5, 0.5, 0.5)},
        {"below 0", Three(0.5, -0.1, 0.5)},
    };
    Serve(2);
    for (const auto& [name, build] : cases) {
        portal->oddColor = [build = build] {
            QDBusArgument argument;
            build(argument);
            return argument;
        };
        QWidget window;
        ScreenPick pick(window, PickRoute::Portal);
        QSignalSpy picked(&pick, &ScreenPick::picked);
        QSignalSpy failed(&pick, &ScreenPick::failed);
        QSignalSpy ended(&pick, &ScreenPick::ended);
        pick.Start();
        ASSERT_TRUE(Eventually(ended)) << name;
        EXPECT_TRUE(picked.isEmpty()) << name;
        ASSERT_EQ(failed.count(), 1) << name;
        EXPECT_EQ(failed.at(0).at(0).toString(),
                  QStringLiteral("The desktop portal could not pick a colour."))
            << name;
        EXPECT_FALSE(pick.IsRunning()) << name;
    }
}

// A portal that takes the request and never answers: the pick ends with a message all the same.
TEST_F(PortalTest, APortalThatNeverAnswersTimesOut) {
    Serve(2);
    portal->answers = false;
    PortalPick pick;
    pick.answerTimeout = std::chrono::milliseconds(200);
    QSignalSpy picked(&pick, &PortalPick::picked);
    QSignalSpy failed(&pick, &PortalPick::failed);
    pick.Start();
    ASSERT_TRUE(Eventually(failed));
    EXPECT_EQ(failed.at(0).at(0).toString(),
              QStringLiteral("The desktop portal could not pick a colour."));
    EXPECT_TRUE(picked.isEmpty());
}

TEST_F(PortalTest, APortalWithoutPickColorIsNoWayToPick) {
    Serve(1);
    EXPECT_FALSE(PortalPick::Available());
}

} // namespace
} // namespace orvanel::test

#include "portal_dbus_test.moc"
