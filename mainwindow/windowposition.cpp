/*
 * Keeps a window position as two whole numbers in a section of an ini file, written as decimal
 * text that the reader here accepts back.
 */
#include "windowposition.h"

#include <charconv>

#include "base/systemfile.h"
#include "settings/settings.h"

namespace orvanel {

namespace {

std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be one number in the range of int: "-8" is taken, while "12px" stops
    // early and is refused, as is an empty value.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<WindowPosition> ReadWindowPosition(const std::string& iniPath,
                                                 const std::string& section) {
    std::optional<int> left = WholeNumber(ReadIniValue(iniPath, section, kWindowLeftKey));
    std::optional<int> top = WholeNumber(ReadIniValue(iniPath, section, kWindowTopKey));
    // One coordinate alone is no position, so both must read.
    if (!left || !top)
        return std::nullopt;
    return WindowPosition{*left, *top};
}

void WriteWindowPosition(const std::string& iniPath, const std::string& section,
                         WindowPosition position) {
    // A position is written only to an ini file that already exists; otherwise it is dropped
    // silently.
    if (iniPath.empty() || !FileExists(iniPath))
        return;
    WriteIniValue(iniPath, section, kWindowLeftKey, std::to_string(position.left));
    WriteIniValue(iniPath, section, kWindowTopKey, std::to_string(position.top));
}

} // namespace orvanel
