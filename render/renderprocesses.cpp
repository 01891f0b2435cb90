/*
 * Chooses how many renderer processes to start, from the number of frames and the memory the
 * system reports.
 */
#include "renderprocesses.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>
#include <string_view>

namespace orvanel {

int RendererProcesses(int frames, std::optional<std::uint64_t> availableMemory) {
    int processes = std::max(1, frames);
    if (availableMemory) {
        // With 1 GiB available, half is 512 MiB, which holds 12 processes of 40 MiB, so 20 frames
        // start 12. A result of 0 is raised to 1.
        const std::uint64_t fit = *availableMemory / 2 / kRendererPeakBytes;
        processes = static_cast<int>(std::clamp<std::uint64_t>(fit, 1, processes));
    }
    return processes;
}

std::optional<std::uint64_t> AvailableMemory() {
    // Linux gives it in kB; where the file is missing, memory sets no bound.
    constexpr std::string_view key = "MemAvailable:";
    std::ifstream info("/proc/meminfo");
    for (std::string line; std::getline(info, line);) {
        if (!line.starts_with(key))
            continue;
        std::uint64_t kilobytes = 0;
        // from_chars skips no leading spaces, so the padding after the key is passed first.
        const char* digits = line.c_str() + line.find_first_not_of(' ', key.size());
        if (std::from_chars(digits, line.c_str() + line.size(), kilobytes).ec != std::errc())
            return std::nullopt;
        return kilobytes * 1024;
    }
    return std::nullopt;
}

} // namespace orvanel
