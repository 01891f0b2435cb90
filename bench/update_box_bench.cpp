// The press on Update until the wait box has painted, with the real renderer and the program's
// own box, through the main window's Update button. Prints the medians of several runs with 12
// palettes, with 10^5 declarations of other things in the colour file, and pressed while the last
// render's renderers still end, on all cores and then pinned to two of them (taskset). Runs on
// whatever platform Qt is given: offscreen by default, or xcb on a display.
// Usage: update_box_bench [runs]
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/filewrite.h"
#include "base/ui/desktopplatform.h"
#include "benchfiles.h"
#include "mainwindow/ui/frmcolor.h"
#include "pinnedrun.h"
#include "tests/support/windowseam.h"

namespace orvanel::bench {
namespace {

constexpr int kVerdictCheckMs = 2;

// The program's own boxes, the wait box timed to its first paint and answered once the renderer
// has given its verdict; any other box is answered at once and named.
class BoxTimingPlatform final : public Platform, public QObject {
public:
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder) override {
        return desktop_.StartProgram(program, arguments, folder);
    }
    void StartWatchedProgram(const std::string&, const std::vector<std::string>&,
                             const std::string&, std::function<void(const ProgramEnd&)>) override {}
    MessageAnswer ShowMessage(const MessageRequest& request) override {
        std::fprintf(stderr, "unexpected box: %s\n", request.text.c_str());
        return MessageAnswer::Ok;
    }
    MessageAnswer ShowWaitMessage(const MessageRequest& request, StatusSource& status) override {
        askedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        paintedMs = -1;
        QTimer verdictCheck;
        verdictCheck.setInterval(kVerdictCheckMs);
        QObject::connect(&verdictCheck, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && paintedMs >= 0 &&
                status.StatusText().find("Rendering ") != std::string::npos) {
                verdict = status.StatusText();
                box->button(QMessageBox::Ok)->click();
            }
        });
        verdictCheck.start();
        qApp->installEventFilter(this);
        const MessageAnswer answer = desktop_.ShowWaitMessage(request, status);
        qApp->removeEventFilter(this);
        return answer;
    }
    void Beep() override {}
    void EndProgram() override {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (paintedMs < 0 && event->type() == QEvent::Paint && qobject_cast<QMessageBox*>(watched))
            paintedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        return false;
    }

    QElapsedTimer clock;
    double askedMs = 0;
    double paintedMs = -1;
    std::string verdict;

private:
    DesktopPlatform desktop_;
};

// A program folder of its own, whose colour file holds 1690 colours (12 palettes) and then that
// many declarations of other things.
std::filesystem::path MakeFolder(int others, const std::string& povray) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("orvanel-box-bench-" + std::to_string(others) + "-" +
                                    std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(ORVANEL_SCENE_FILE, folder / "Orvanel.pov");
    std::string text = ColorFileText(1690);
    for (int k = 0; k < others; ++k)
        text += "#declare Thing" + std::to_string(k) + " = " + std::to_string(k % 97) + ";\r\n";
    const std::string colors = (folder / "colors.inc").string();
    (void)ReplaceFile(colors, text);
    (void)ReplaceFile((folder / "Orvanel.ini").string(),
                      "[ORVANEL]\r\nPOVExe=" + povray + "\r\nPovColorInc=" + colors + "\r\n");
    return folder;
}

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// settleMs: how long after each verdict the next press comes.
void Measure(const char* what, int others, int settleMs, int runs, const std::string& povray) {
    const std::filesystem::path folder = MakeFolder(others, povray);
    BoxTimingPlatform platform;
    FrmColor window(folder.string(), platform);
    window.show();
    // The declarations read ahead of the first Update, as a user's first press finds them.
    Wait(kSettleMs + 500);
    std::vector<double> asked, painted;
    for (int run = 0; run < runs; ++run) {
        platform.clock.start();
        orvanel::test::Ui(window).cmdUpdateSamples->click();
        asked.push_back(platform.askedMs);
        painted.push_back(platform.paintedMs);
        Wait(settleMs);
    }
    const std::string& verdict = platform.verdict;
    std::printf("12 palettes, %-38s press to the box asked for %5.1f ms, painted %5.1f ms  (%s)\n",
                what, Median(asked), Median(painted),
                verdict.substr(verdict.find('\r') + 1).c_str());
    std::fflush(stdout);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace orvanel::bench

int main(int argc, char** argv) {
    // The offscreen platform says at every box that it cannot size windows by hints.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string povray = QStandardPaths::findExecutable("povray").toStdString();
    if (povray.empty()) {
        std::fprintf(stderr, "POV-Ray is not installed\n");
        return 1;
    }
    const bool pinned = argc > 2 && std::string(argv[2]) == orvanel::bench::kPinned;
    std::printf("%s, %s: medians of %d runs, %d cores\n",
                pinned ? "pinned to 2 cores" : "all cores",
                qPrintable(QGuiApplication::platformName()), runs, QThread::idealThreadCount());
    std::fflush(stdout);
    using orvanel::bench::kSettleMs;
    orvanel::bench::Measure("pressed once the renderers have ended:", 0, kSettleMs, runs, povray);
    orvanel::bench::Measure("10^5 other declarations:", 100000, kSettleMs, runs, povray);
    orvanel::bench::Measure("pressed as the renderers end:", 0, 0, runs, povray);
    if (!pinned)
        return orvanel::bench::RunPinned(argv[0], runs);
    return 0;
}
