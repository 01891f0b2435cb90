#pragma once

#include <vector>

namespace orvanel::bench {

// The argument a benchmark gives itself when it runs again pinned.
inline constexpr const char* kPinned = "--pinned";
// Long enough for every renderer of a render to end after its verdict.
inline constexpr int kSettleMs = 1000;

// The middle value of a run's figures.
double Median(std::vector<double> values);
// The same benchmark again in a process of its own, it and every renderer it starts kept to the
// first two cores; its exit code.
int RunPinned(const char* self, int runs);

} // namespace orvanel::bench
