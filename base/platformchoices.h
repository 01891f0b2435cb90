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

// Windows starts every outside program through its shell, in a normal window that gets the focus,
// and keeps no handle on it: a watched start there tells only whether the program started.
inline constexpr bool kProgramsStartUnwatched = kIsWindows;

// The program folder is the user's own on Windows. Installed elsewhere for all of a machine's
// users (the program in <prefix>/bin, its files in <prefix>/share), the program keeps each user's
// files in that user's data folder instead.
inline constexpr bool kUsesUserDataFolder = !kIsWindows;

// The renderer runs without a window of its own (elsewhere than on Windows): the program starts
// it in several processes, each on a share of the frames, reads what it prints and shows its
// progress and verdict in the wait box. On Windows its own window shows them, one start renders
// every frame, and the program keeps no handle on it.
inline constexpr bool kRendererIsWatched = !kIsWindows;
// The colour file reaches the renderer through a link of a plain name in the program folder,
// since the renderer cannot open a path with letters beyond ASCII; Windows names it by its short
// path instead.
inline constexpr bool kColorFileLinkedIntoProgramFolder = !kIsWindows;
// The renderer's stock colour file is looked for beside its executable (<prefix>/bin), in the
// share folder of the same prefix; not on Windows.
inline constexpr bool kStockColorsBesideRenderer = !kIsWindows;
// A line appended to a text file ends as the file's last line does (LF, CR LF or CR) where files
// of either kind are common; on Windows every line written ends with CR LF.
inline constexpr bool kAppendedLinesFollowFile = !kIsWindows;

} // namespace orvanel::platform
