#pragma once

#include <optional>
#include <string>

namespace orvanel {

// Where the main window's outer frame stood, its top-left corner in the desktop's pixels.
struct WindowPosition {
    int left = 0;
    int top = 0;
    bool operator==(const WindowPosition&) const = default;
};

// The position the settings file keeps; no value unless both keys hold a whole number.
[[nodiscard]] std::optional<WindowPosition> ReadWindowPosition(const std::string& iniPath,
                                                               const std::string& section);

// Keeps the position in a settings file that exists: a first start's missing file is left to
// the seeding, which a file holding only the position would stop.
void WriteWindowPosition(const std::string& iniPath, const std::string& section,
                         WindowPosition position);

} // namespace orvanel
