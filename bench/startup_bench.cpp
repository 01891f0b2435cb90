// The whole start-up sequence on the real window with a full table and 12 palette bitmaps.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <filesystem>

#include "base/filewrite.h"
#include "benchfiles.h"
#include "mainwindow/ui/frmcolor.h"
#include "table/palettebitmap.h"
#include "tests/support/windowseam.h"

namespace orvanel::bench {
namespace {

// The folder and the window are made once, ahead of the timed loop, so an iteration times the
// start-up sequence alone, run again and again on the same window.
void StartupSequence(benchmark::State& state) {
    SilentPlatform platform;
    FrmColor window(FullProgramFolder(), platform);
    // 1728 entries are 12 palettes of 144. With any other count the benchmark is reported as an
    // error and its loop is not run.
    if (orvanel::test::State(window).table->ColorCount != 1728)
        state.SkipWithError("the table is not full");
    for (auto _ : state)
        orvanel::test::RunStartupSequence(window);
}
BENCHMARK(StartupSequence)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The process id keeps two runs at once out of each other's files, and gives main the same path
// again for the removal.
std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() /
           ("orvanel-bench-" + std::to_string(QCoreApplication::applicationPid()));
}

} // namespace

const std::string& FullProgramFolder() {
    // Built at the first call and kept, so later calls write nothing.
    static const std::string folder = [] {
        namespace fs = std::filesystem;
        fs::path path = BenchFolder();
        fs::create_directories(path);
        const std::string colors = (path / "colors.inc").string();
        (void)ReplaceFile(colors, ColorFileText(1700));
        (void)ReplaceFile((path / "Orvanel.ini").string(),
                          "[ORVANEL]\r\nPovColorInc=" + colors + "\r\n");
        QImage image(245, 245, QImage::Format_RGB888);
        for (int p = 1; p <= 12; ++p) {
            // From (20, 235, 128) for p = 1 to (240, 15, 128) for p = 12, so each bitmap differs
            // and no channel leaves 0..255.
            image.fill(QColor(p * 20, 255 - p * 20, 128));
            image.save(QString::fromStdString((path / PaletteBitmapName(p, 12)).string()), "BMP");
        }
        return path.string();
    }();
    return folder;
}

} // namespace orvanel::bench

int main(int argc, char** argv) {
    // Qt chooses its platform as the QApplication is made, so the variable has to be set before
    // it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code error;
    // The error code keeps a failed removal from throwing.
    std::filesystem::remove_all(orvanel::bench::BenchFolder(), error);
    return 0;
}
