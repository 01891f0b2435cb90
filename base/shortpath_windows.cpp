// The short path through the system's own routines, in the system's 8-bit code page.
#include "shortpath.h"

#include <windows.h>

namespace orvanel {

std::optional<std::string> ShortAbsolutePath(const std::string& path) {
    char full[MAX_PATH];
    const DWORD fullLength = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    // A result as long as the buffer or longer is the size it would need: no path was copied.
    if (fullLength == 0 || fullLength >= MAX_PATH)
        return std::nullopt;
    char shortPath[MAX_PATH];
    const DWORD shortLength = GetShortPathNameA(full, shortPath, MAX_PATH);
    if (shortLength == 0 || shortLength >= MAX_PATH)
        return std::nullopt;
    return std::string(shortPath, shortLength);
}

} // namespace orvanel
