// The desktop's wait box: it paints before the windows behind it, which the step that asked for
// it has just changed, and its status hears once it has painted.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/ui/desktopplatform.h"

namespace orvanel::test {
namespace {

constexpr int kLongestWaitMs = 5000;

// Notes the paints of the widgets it watches, in order, by name.
class PaintLog final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            paints.push_back(watched->objectName().toStdString());
        return false;
    }
    std::vector<std::string> paints;
};

// A status that notes whether the box had painted, and the window behind it could paint again,
// when it was told the box is shown.
class ShownStatus final : public StatusSource {
public:
    ShownStatus(const PaintLog& log, const QWidget& behind) : log_(log), behind_(behind) {}
    std::string StatusText() const override { return "0 of 1 palettes rendered."; }
    void OnStatusChange(std::function<void()>) override {}
    void Shown() override {
        ++shown;
        boxPaintedWhenShown = !log_.paints.empty() && log_.paints.front() == "box";
        behindPaintsWhenShown = behind_.updatesEnabled();
    }

    int shown = 0;
    bool boxPaintedWhenShown = false;
    bool behindPaintsWhenShown = false;

private:
    const PaintLog& log_;
    const QWidget& behind_;
};

TEST(WaitBox, PaintsBeforeTheWindowBehindItAndTellsItsStatusOnce) {
    QWidget behind;
    behind.setObjectName("behind");
    behind.resize(300, 200);
    behind.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&behind));
    PaintLog log;
    behind.installEventFilter(&log);
    ShownStatus status(log, behind);
    std::string waitText;
    QElapsedTimer waited;
    waited.start();
    // Once the box has said it is shown, and the window behind has painted too, OK is pressed.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box->objectName().isEmpty()) {
            box->setObjectName("box");
            box->installEventFilter(&log);
        }
        waitText = box->text().toStdString();
        // A box that waits longer is answered all the same, and the test then fails.
        if ((status.shown > 0 && std::ranges::count(log.paints, "behind") > 0) ||
            waited.elapsed() > kLongestWaitMs)
            box->accept();
    });
    answer.start(0);
    // The step that asks for the box has just changed the window behind it.
    behind.update();
    DesktopPlatform platform;
    platform.ShowWaitMessage({"Wait for render to finish and click OK."}, status);
    answer.stop();

    EXPECT_EQ(waitText, "Wait for render to finish and click OK.");
    ASSERT_FALSE(log.paints.empty());
    EXPECT_EQ(log.paints.front(), "box");
    EXPECT_EQ(std::ranges::count(log.paints, "behind"), 1) << ::testing::PrintToString(log.paints);
    EXPECT_EQ(status.shown, 1);
    EXPECT_TRUE(status.boxPaintedWhenShown);
    EXPECT_TRUE(status.behindPaintsWhenShown);
    EXPECT_TRUE(behind.updatesEnabled());
}

// A box answered before it ever painted leaves the window behind it painting all the same.
TEST(WaitBox, AnsweredBeforeItPaintedLeavesTheWindowBehindPainting) {
    QWidget behind;
    behind.resize(300, 200);
    behind.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&behind));
    PaintLog log;
    behind.setObjectName("behind");
    behind.installEventFilter(&log);
    ShownStatus status(log, behind);
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    behind.update();
    DesktopPlatform platform;
    platform.ShowWaitMessage({"Wait for render to finish and click OK."}, status);
    EXPECT_TRUE(behind.updatesEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !log.paints.empty(); }));
}

} // namespace
} // namespace orvanel::test
