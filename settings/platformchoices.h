#pragma once

// The answers the program's code asks of the platform it runs on, in one place. Windows keeps the
// behaviour the program was made for; elsewhere the desktop's own means stand in.
namespace orvanel::platform {

#ifdef _WIN32
inline constexpr bool kIsWindows = true;
// The system text editor, started with the path as its one argument.
inline constexpr const char* kEditorProgram = "C:\\WINDOWS\\NOTEPAD.EXE";
// The renderer's output type for the system's bitmap format, BMP.
inline constexpr const char* kRenderOutputType = "S";
// Separates the folders of the PATH variable.
inline constexpr char kPathListSeparator = ';';
#else
inline constexpr bool kIsWindows = false;
// The desktop's opener, which hands the file to the user's chosen editor.
inline constexpr const char* kEditorProgram = "xdg-open";
// BMP by its own letter, where the renderer has no system bitmap type.
inline constexpr const char* kRenderOutputType = "B";
inline constexpr char kPathListSeparator = ':';
#endif

// The renderer opens a window of its own and takes "/RENDER" before its settings file (Windows),
// or runs without one and takes the settings file as a plain argument.
inline constexpr bool kRendererTakesRenderSwitch = kIsWindows;
// Short (8.3) paths hold no spaces, so the settings path goes to the renderer bare on Windows;
// elsewhere it goes in double quotes, since the renderer splits its arguments into options itself.
inline constexpr bool kRendererSettingsPathQuoted = !kIsWindows;

// The program folder is the user's own on Windows. Installed elsewhere for all of a machine's
// users (the program in <prefix>/bin, its files in <prefix>/share), the program keeps each user's
// files in that user's data folder instead.
inline constexpr bool kUsesUserDataFolder = !kIsWindows;

} // namespace orvanel::platform
