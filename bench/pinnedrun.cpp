/*
 * Picks the median of a set of timings, and reruns the benchmark under taskset with its output
 * passed straight through.
 */
#include "pinnedrun.h"

#include <QProcess>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace orvanel::bench {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Needs at least one value; an even count gives the upper middle one, so 1, 2, 3, 4 gives 3.
    return values[values.size() / 2];
}

int RunPinned(const char* self, int runs) {
    QProcess pinned;
    pinned.setProcessChannelMode(QProcess::ForwardedChannels);
    pinned.start("taskset", {"-c", "0,1", QString::fromLocal8Bit(self), QString::number(runs),
                             QString::fromLatin1(kPinned)});
    if (!pinned.waitForStarted()) {
        std::fprintf(stderr, "taskset is needed to pin the render to two cores\n");
        return 1;
    }
    // -1 waits without limit; the default gives up after 30 seconds, before a long run has its
    // exit code.
    pinned.waitForFinished(-1);
    return pinned.exitCode();
}

} // namespace orvanel::bench
