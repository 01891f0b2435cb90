#pragma once

namespace orvanel {

// The settings file of the program folder, its section and its keys.
inline constexpr const char* kIniFileName = "Orvanel.ini";
inline constexpr const char* kIniSectionName = "ORVANEL";
// The renderer's executable.
inline constexpr const char* kPovExeKey = "POVExe";
// The colour file.
inline constexpr const char* kPovColorIncKey = "PovColorInc";
// The palette shown when the program last ended.
inline constexpr const char* kLastPaletteKey = "LastPalette";
// Our own: 1 reads every colour form of the colour file, not only its declaration lines.
inline constexpr const char* kAllColorFormsKey = "AllColorForms";
// Our own: how the swatches show the colours ("3.7": as a POV-Ray 3.7 scene does).
inline constexpr const char* kPaletteLookKey = "PaletteLook";
// Our own: 1 keeps the selected colour, by its name, across Update.
inline constexpr const char* kKeepSelectionKey = "KeepSelection";
// Our own: 1 lets Esc close the add dialog as Cancel does.
inline constexpr const char* kEscapeClosesKey = "EscapeCloses";
// Our own: 1 brings the main window back where it was last closed, which WindowLeft and
// WindowTop keep, in pixels, instead of centring it.
inline constexpr const char* kKeepWindowPositionKey = "KeepWindowPosition";
inline constexpr const char* kWindowLeftKey = "WindowLeft";
inline constexpr const char* kWindowTopKey = "WindowTop";

} // namespace orvanel
