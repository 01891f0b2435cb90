#pragma once

#include <string>

#include "colour/palettelook.h"
#include "settingskeys.h"

namespace orvanel {

// Read afresh by every run of the start-up sequence.
struct SettingsValues {
    std::string IniPath;
    std::string IniSection;
    std::string PovExePath;
    std::string ColorIncPath;
    // Our own: AllColorForms=1 reads every colour form of the colour file, not only its
    // declaration lines.
    bool AllColorForms = false;
    // Our own: how the swatches show the colours (PaletteLook).
    PaletteLook Look = PaletteLook::Plain;
    // Our own: KeepSelection=1 keeps the selected colour across Update.
    bool KeepSelection = false;
    // Our own: EscapeCloses=1 lets Esc close the add dialog as Cancel does.
    bool EscapeCloses = false;
    // Our own: KeepWindowPosition=1 keeps the main window's position across runs.
    bool KeepWindowPosition = false;
};

// The value, at most 254 characters, without trailing spaces; empty when missing.
[[nodiscard]] std::string ReadIniValue(const std::string& file, const std::string& section,
                                       const std::string& key);

void WriteIniValue(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value);

[[nodiscard]] SettingsValues ReadSettings(const std::string& programFolder);

} // namespace orvanel
