#include "switches.h"

#include <string>

namespace orvanel {

namespace {

std::string StoredValue(const SettingsValues& settings, const SettingSwitch& key) {
    return ReadIniValue(settings.IniPath, settings.IniSection, std::string(key.key));
}

} // namespace

bool IsSwitchOn(const SettingsValues& settings, const SettingSwitch& key) {
    return StoredValue(settings, key) == key.onValue;
}

bool SetSwitch(const SettingsValues& settings, const SettingSwitch& key, bool on) {
    const std::string value(on ? key.onValue : std::string_view());
    WriteIniValue(settings.IniPath, settings.IniSection, std::string(key.key), value);
    // The writer reports nothing; what the file holds now says whether it took the value.
    return StoredValue(settings, key) == value;
}

} // namespace orvanel
