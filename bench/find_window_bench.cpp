// One key in the main window's find line and one change in the add dialog, on the real windows
// with a full table of 1728 entries: from the change to the selection or the nearest line shown.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "benchfiles.h"
#include "tests/support/windowseam.h"

namespace orvanel::bench {
namespace {

using orvanel::testing::Ui;

// Each text selects another entry, so that every sign of the selection changes.
void FindLineKey(benchmark::State& state) {
    SilentPlatform platform;
    FrmColor window(FullProgramFolder(), platform);
    window.show();
    FindLine& line = *Ui(window).findLine;
    line.Open();
    const QString texts[] = {QStringLiteral("bench1000"), QStringLiteral("bench1001")};
    int k = 0;
    for (auto _ : state)
        line.setText(texts[k++ % 2]);
    if (!line.Matched())
        state.SkipWithError("nothing found");
}
BENCHMARK(FindLineKey)->Unit(benchmark::kMicrosecond);

// Every name is looked at, and the selection stays.
void FindLineNoMatch(benchmark::State& state) {
    SilentPlatform platform;
    FrmColor window(FullProgramFolder(), platform);
    window.show();
    FindLine& line = *Ui(window).findLine;
    line.Open();
    const QString texts[] = {QStringLiteral("benchx"), QStringLiteral("benchy")};
    int k = 0;
    for (auto _ : state)
        line.setText(texts[k++ % 2]);
}
BENCHMARK(FindLineNoMatch)->Unit(benchmark::kMicrosecond);

// The first key after the list changed folds every name again.
void FindLineFirstKeyAfterListChange(benchmark::State& state) {
    SilentPlatform platform;
    FrmColor window(FullProgramFolder(), platform);
    window.show();
    FindLine& line = *Ui(window).findLine;
    QListWidgetItem& first = *Ui(window).lstSortName->item(0);
    line.Open();
    const QString texts[] = {QStringLiteral("bench1000"), QStringLiteral("bench1001")};
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        first.setText(first.text() + QChar(' '));
        first.setText(first.text().chopped(1));
        state.ResumeTiming();
        line.setText(texts[k++ % 2]);
    }
}
BENCHMARK(FindLineFirstKeyAfterListChange)->Unit(benchmark::kMicrosecond);

// A new value in the blue box: box, bar, preview and nearest line.
void NearestLineOnComponentChange(benchmark::State& state) {
    SilentPlatform platform;
    FrmColor window(FullProgramFolder(), platform);
    Ui(window).cmdAddColor->click();
    FrmAddColor& dialog = *orvanel::testing::AddColorDialog(window);
    QLineEdit& blue = *Ui(dialog).txtB;
    int value = 0;
    for (auto _ : state) {
        value = (value + 37) % 256;
        blue.setText(QString::number(value));
    }
    if (!Ui(dialog).lblNearest->Entry())
        state.SkipWithError("no nearest entry");
}
BENCHMARK(NearestLineOnComponentChange)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvanel::bench
