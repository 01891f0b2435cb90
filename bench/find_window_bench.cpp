// One key in the main window's find line and one change in the add dialog, on the real windows
// with a full table of 1728 entries: from the change to the selection or the nearest line shown.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "benchfiles.h"
#include "tests/support/windowseam.h"

namespace orvanel::bench {
namespace {

using orvanel::test::Ui;

// Types the two texts in turn into the open find line of the real window; with listChanges, the
// list changes (untimed) before each, so that the line folds every name again.
void TypeInTurn(benchmark::State& state, const char* first, const char* second,
                bool listChanges = false) {
    SilentPlatform platform;
    FrmColor window(FullProgramFolder(), platform);
    window.show();
    FindLine& line = *Ui(window).findLine;
    QListWidgetItem& top = *Ui(window).lstSortName->item(0);
    line.Open();
    const QString texts[] = {QString::fromLatin1(first), QString::fromLatin1(second)};
    int k = 0;
    for (auto _ : state) {
        if (listChanges) {
            state.PauseTiming();
            top.setText(top.text() + QChar(' '));
            top.setText(top.text().chopped(1));
            state.ResumeTiming();
        }
        line.setText(texts[k++ % 2]);
    }
}

// Each text selects another entry, so that every sign of the selection changes.
void FindLineKey(benchmark::State& state) { TypeInTurn(state, "bench1000", "bench1001"); }
BENCHMARK(FindLineKey)->Unit(benchmark::kMicrosecond);

// Every name is looked at, and the selection stays.
void FindLineNoMatch(benchmark::State& state) { TypeInTurn(state, "benchx", "benchy"); }
BENCHMARK(FindLineNoMatch)->Unit(benchmark::kMicrosecond);

void FindLineFirstKeyAfterListChange(benchmark::State& state) {
    TypeInTurn(state, "bench1000", "bench1001", true);
}
BENCHMARK(FindLineFirstKeyAfterListChange)->Unit(benchmark::kMicrosecond);

// A new value in the blue box: box, bar, preview and nearest line.
void NearestLineOnComponentChange(benchmark::State& state) {
    SilentPlatform platform;
    FrmColor window(FullProgramFolder(), platform);
    Ui(window).cmdAddColor->click();
    FrmAddColor& dialog = *orvanel::test::AddColorDialog(window);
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
