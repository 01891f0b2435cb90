#pragma once

#include <string_view>

#include "colour/palettelook.h"
#include "settings.h"
#include "settingskeys.h"

namespace orvanel {

// A settings key that the main window's menu turns on and off. Off is written as an empty
// value, which every such key reads as off.
struct SettingSwitch {
    std::string_view key;
    std::string_view onValue;
};

inline constexpr SettingSwitch kPaletteLookSwitch{kPaletteLookKey, kScene37LookValue};
inline constexpr SettingSwitch kAllColorFormsSwitch{kAllColorFormsKey, "1"};
inline constexpr SettingSwitch kKeepSelectionSwitch{kKeepSelectionKey, "1"};
inline constexpr SettingSwitch kEscapeClosesSwitch{kEscapeClosesKey, "1"};
inline constexpr SettingSwitch kKeepWindowPositionSwitch{kKeepWindowPositionKey, "1"};

[[nodiscard]] bool IsSwitchOn(const SettingsValues& settings, const SettingSwitch& key);
// False when the settings file does not hold the new value afterwards: it could not be written,
// or it exists and could not be read, and so was left alone.
[[nodiscard]] bool SetSwitch(const SettingsValues& settings, const SettingSwitch& key, bool on);

} // namespace orvanel
