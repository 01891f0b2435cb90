#pragma once

#include <cstdint>
#include <optional>

namespace orvanel {

// What one renderer process takes at its peak, with room to spare.
inline constexpr std::uint64_t kRendererPeakBytes = 40u << 20;

// How many renderer processes a render of that many frames starts: one per frame, since a
// renderer is mostly waiting on itself and several side by side finish sooner on any number of
// cores, but no more than half the memory the system has free holds. No value for the memory
// leaves it unbounded.
[[nodiscard]] int RendererProcesses(int frames, std::optional<std::uint64_t> availableMemory);
// The memory the system can give without swapping, where it says.
[[nodiscard]] std::optional<std::uint64_t> AvailableMemory();

} // namespace orvanel
