/*
 * Loads the settings of a program folder into one SettingsValues, going through ReadProfileEntry
 * and WriteProfileEntry for single keys. Each value is a separate read of the file, so nothing is
 * cached between calls.
 */
#include "settings.h"

#include "base/paths.h"
#include "profilefile.h"
#include "switches.h"

namespace orvanel {

std::string ReadIniValue(const std::string& file, const std::string& section,
                         const std::string& key) {
    // The count includes the closing NUL, so a longer value is cut to 254 characters.
    constexpr int kBufferSize = 255;
    std::string buffer(kBufferSize, ' ');
    int n = ReadProfileEntry(section, key, "", buffer, kBufferSize, file);
    if (n <= 0)
        return {};
    std::string value = CutAtNul(buffer);
    // For a value of spaces only, the search gives npos, and npos + 1 wraps to 0, so the whole
    // text is erased.
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

void WriteIniValue(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value) {
    WriteProfileEntry(section, key, value, file);
}

SettingsValues ReadSettings(const std::string& programFolder) {
    SettingsValues values;
    values.IniPath = InFolder(programFolder, kIniFileName);
    values.IniSection = kIniSectionName;
    values.PovExePath = ReadIniValue(values.IniPath, values.IniSection, kPovExeKey);
    values.ColorIncPath = ReadIniValue(values.IniPath, values.IniSection, kPovColorIncKey);
    // IsSwitchOn reads the file through IniPath and IniSection, so both must be set before this
    // point.
    values.AllColorForms = IsSwitchOn(values, kAllColorFormsSwitch);
    values.KeepSelection = IsSwitchOn(values, kKeepSelectionSwitch);
    values.EscapeCloses = IsSwitchOn(values, kEscapeClosesSwitch);
    values.KeepWindowPosition = IsSwitchOn(values, kKeepWindowPositionSwitch);
    values.Look =
        IsSwitchOn(values, kPaletteLookSwitch) ? PaletteLook::Scene37 : PaletteLook::Plain;
    return values;
}

} // namespace orvanel
