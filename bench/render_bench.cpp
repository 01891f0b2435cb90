// Update with the real renderer, timed through the program's own path (the main window's Update
// button until the wait box shows the verdict), side by side with one single-frame render of the
// same scene started by hand. Prints the medians of several runs for 1, 2 and 12 palettes, and of
// an Update after one Add (a colour appended to the colour file) for 2 and 12, on all cores and
// then pinned to two of them (taskset). Also the press until the box is asked for, with 12
// palettes and with 10^5 declarations of other things in the colour file.
// Usage: render_bench [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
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
#include "benchfiles.h"
#include "mainwindow/ui/frmcolor.h"
#include "pinnedrun.h"
#include "render/renderheader.h"
#include "render/renderini.h"
#include "table/colortable.h"
#include "table/palettebitmap.h"
#include "tests/support/windowseam.h"

namespace orvanel::bench {
namespace {

// Answers the wait box once the renderer has given its verdict, noting how long that took.
class TimingPlatform final : public Platform {
public:
    bool StartProgram(const std::string&, const std::vector<std::string>&,
                      const std::string&) override {
        return false;
    }
    void StartWatchedProgram(const std::string&, const std::vector<std::string>&,
                             const std::string&, std::function<void(const ProgramEnd&)>) override {}
    MessageAnswer ShowMessage(const MessageRequest& request) override {
        std::fprintf(stderr, "unexpected box: %s\n", request.text.c_str());
        return MessageAnswer::Ok;
    }
    MessageAnswer ShowWaitMessage(const MessageRequest&, StatusSource& status) override {
        boxMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        status.Shown();
        QEventLoop loop;
        auto check = [&] {
            if (status.StatusText().find("Rendering ") != std::string::npos)
                loop.quit();
        };
        status.OnStatusChange(check);
        QTimer::singleShot(0, &loop, check);
        loop.exec();
        status.OnStatusChange({});
        verdictMs = clock.elapsed();
        verdict = status.StatusText();
        return MessageAnswer::Ok;
    }
    void Beep() override {}
    void EndProgram() override {}

    QElapsedTimer clock;
    double boxMs = 0;
    qint64 verdictMs = 0;
    std::string verdict;
};

// One frame of the same scene and files, by one renderer process, as the program would start it.
double SingleFrameMs(const std::string& folder, const std::string& povray) {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(folder));
    process.setProgram(QString::fromStdString(povray));
    process.setArguments({"Render.ini", QString("+HI") + kRenderHeaderName, "File_Gamma=1.0", "-D",
                          "+SF1", "+EF1", QString("+OSingle/") + kPaletteBitmapStem});
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start();
    process.waitForFinished(60000);
    return static_cast<double>(clock.elapsed());
}

// A program folder of its own, whose colour file holds that many declaration lines and then the
// other text.
std::filesystem::path MakeFolder(int declarations, const std::string& povray,
                                 const std::string& other = "") {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("orvanel-render-bench-" + std::to_string(declarations));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Single");
    std::filesystem::copy_file(ORVANEL_SCENE_FILE, folder / "Orvanel.pov");
    const std::string colors = (folder / "colors.inc").string();
    (void)ReplaceFile(colors, ColorFileText(declarations) + other);
    (void)ReplaceFile((folder / "Orvanel.ini").string(),
                      "[ORVANEL]\r\nPOVExe=" + povray + "\r\nPovColorInc=" + colors + "\r\n");
    return folder;
}

void PrintRatio(const char* what, int palettes, double update, double single,
                const std::string& verdict) {
    std::printf("%2d palettes, %s: Update %6.0f ms, one single-frame render %6.0f ms, ratio %.2f  "
                "(%s)\n",
                palettes, what, update, single, update / single,
                verdict.substr(verdict.find('\r') + 1).c_str());
    std::fflush(stdout);
}

void Measure(int declarations, int runs, const std::string& povray) {
    const std::filesystem::path folder = MakeFolder(declarations, povray);
    TimingPlatform platform;
    FrmColor window(folder.string(), platform);
    const int palettes = *orvanel::test::State(window).PaletteCount;
    std::vector<double> updates, singles, adds, addSingles, boxes;
    for (int run = 0; run < runs; ++run) {
        platform.clock.start();
        orvanel::test::Ui(window).cmdUpdateSamples->click();
        updates.push_back(static_cast<double>(platform.verdictMs));
        boxes.push_back(platform.boxMs);
        singles.push_back(SingleFrameMs(folder.string(), povray));
    }
    PrintRatio("every palette", palettes, Median(updates), Median(singles), platform.verdict);
    // One colour appended, as the add dialog appends it, before each Update; it stays in the
    // last palette.
    const bool roomToAdd = declarations + runs <= kMaxDeclarations;
    for (int run = 0; roomToAdd && palettes > 1 && run < runs; ++run) {
        (void)AppendToFile((folder / "colors.inc").string(),
                           "#declare Added" + std::to_string(run) +
                               " = color red 0.25 green 0.5 blue 0.75;\r\n");
        platform.clock.start();
        orvanel::test::Ui(window).cmdUpdateSamples->click();
        adds.push_back(static_cast<double>(platform.verdictMs));
        addSingles.push_back(SingleFrameMs(folder.string(), povray));
    }
    if (!adds.empty())
        PrintRatio("after one Add", palettes, Median(adds), Median(addSingles), platform.verdict);
    std::printf("%2d palettes: press to the box asked for %.1f ms\n", palettes, Median(boxes));
    std::fflush(stdout);
    std::filesystem::remove_all(folder);
}

// The press until the box is asked for, with many declarations of other things in the file.
void MeasureBox(int others, int runs, const std::string& povray) {
    std::string text;
    for (int k = 0; k < others; ++k)
        text += "#declare Thing" + std::to_string(k) + " = " + std::to_string(k % 97) + ";\n";
    const std::filesystem::path folder = MakeFolder(1690, povray, text);
    TimingPlatform platform;
    FrmColor window(folder.string(), platform);
    std::vector<double> boxes;
    for (int run = 0; run < runs; ++run) {
        platform.clock.start();
        orvanel::test::Ui(window).cmdUpdateSamples->click();
        boxes.push_back(platform.boxMs);
        // As a user presses Update again: after the renderers have ended.
        QEventLoop settle;
        QTimer::singleShot(kSettleMs, &settle, &QEventLoop::quit);
        settle.exec();
    }
    std::printf("12 palettes and %d other declarations: press to the box asked for %.1f ms\n",
                others, Median(boxes));
    std::fflush(stdout);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace orvanel::bench

int main(int argc, char** argv) {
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
    std::printf("%s: medians of %d runs, %d cores\n", pinned ? "pinned to 2 cores" : "all cores",
                runs, QThread::idealThreadCount());
    std::fflush(stdout);
    for (int declarations : {100, 200, 1690})
        orvanel::bench::Measure(declarations, runs, povray);
    if (!pinned)
        orvanel::bench::MeasureBox(100000, runs, povray);
    if (!pinned)
        return orvanel::bench::RunPinned(argv[0], runs);
    return 0;
}
