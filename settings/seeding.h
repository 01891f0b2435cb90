#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvanel {

inline constexpr const char* kColorFileName = "colors.inc";
inline constexpr const char* kSampleSceneName = "Orvanel.pov";
inline constexpr const char* kRendererProgramName = "povray";
// Where the system's packages put the renderer's files.
inline constexpr const char* kSystemShareFolder = "/usr/share";

// The renderer's stock colour file, <share>/povray*/include/colors.inc: the first share folder
// that has one, and there the newest version.
[[nodiscard]] std::optional<std::string>
FindStockColorFile(const std::vector<std::string>& shareFolders);

// Where a user's program folder takes its first files from.
struct SeedSources {
    std::optional<std::string> stockColorFile;
    std::string sampleScene;
    // Empty when no renderer was found: the settings still get written, naming none.
    std::string povExe;
};

// The settings file that names the renderer and the colour file.
[[nodiscard]] std::string SeedSettingsText(const std::string& povExe,
                                           const std::string& colorIncPath);

// True when the folder holds every one of its first files, so there is nothing to seed.
[[nodiscard]] bool IsSeeded(const std::string& folder);

// Creates the folder and writes each of its first files that is missing: a copy of the stock
// colour file, the sample scene, and the settings naming the renderer and that copy. A file is
// written whole or not at all, and a file that exists is never touched. False when the folder
// or a file could not be written.
[[nodiscard]] bool SeedProgramFolder(const std::string& folder, const SeedSources& sources);

} // namespace orvanel
