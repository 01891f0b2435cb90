/*
 * Chooses the folder the program works from on Windows and, where that is the per-user data
 * folder, seeds it when something is missing. The executable's folder is considered first, then
 * the data folder; only an unseeded data folder causes a search for a colour file and a renderer
 * program. The result pairs the chosen folder with a name to report, which has no value when
 * nothing failed.
 */
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/paths.h"
#include "base/systemfile.h"
#include "programfolder.h"
#include "seeding.h"
#include "settingskeys.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDataFolderName = "Orvanel";
// How the message names the data folder where the system names none.
constexpr const char* kDataFolderOfNoSystem = "%LOCALAPPDATA%\\Orvanel";
// The renderer's own install folder and, below the user's documents, its include files.
constexpr const char* kRendererFolder = "POV-Ray/v3.7";
constexpr const char* kRendererPrograms[] = {"bin/pvengine64.exe", "bin/pvengine.exe"};

// The order of the candidates decides. With an error_code, a path that cannot be queried counts as
// no file instead of throwing.
std::optional<std::string> FirstFile(const std::vector<fs::path>& candidates) {
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        if (fs::is_regular_file(candidate, error))
            return candidate.lexically_normal().make_preferred().string();
    }
    return std::nullopt;
}

SeedSources WindowsSeedSources(const fs::path& executableFolder,
                               const WindowsEnvironment& environment) {
    std::vector<fs::path> programs;
    std::vector<fs::path> colorFiles;
    // An empty or relative variable would lead below the current directory, so it adds no
    // candidate. The user's include file goes in before the installed one and so wins.
    if (fs::path(environment.userProfile).is_absolute()) {
        colorFiles.push_back(fs::path(environment.userProfile) / "Documents" / kRendererFolder /
                             "include" / kColorFileName);
    }
    if (fs::path(environment.programFiles).is_absolute()) {
        const fs::path installed = fs::path(environment.programFiles) / kRendererFolder;
        for (const char* program : kRendererPrograms)
            programs.push_back(installed / program);
        colorFiles.push_back(installed / "include" / kColorFileName);
    }
    return {FirstFile(colorFiles), InFolder(executableFolder.string(), kSampleSceneName),
            FirstFile(programs).value_or("")};
}

} // namespace

ProgramFolder PrepareWindowsProgramFolder(const std::string& executableFolder,
                                          const WindowsEnvironment& environment) {
    const fs::path exe(executableFolder);
    // The executable's folder also stays in use when it has no sample scene, since seeding takes
    // the scene from there.
    if (FileExists(InFolder(executableFolder, kIniFileName)) ||
        !FileExists(InFolder(executableFolder, kSampleSceneName)))
        return {executableFolder, std::nullopt};
    if (!fs::path(environment.localAppData).is_absolute())
        return {executableFolder, kDataFolderOfNoSystem};
    const std::string data = InFolder(environment.localAppData, kDataFolderName);
    // Looking for the sources reads other folders: only when something is missing.
    if (IsSeeded(data))
        return {data, std::nullopt};
    // The data folder is returned even when seeding fails, then with its own path as the name to
    // report.
    if (!SeedProgramFolder(data, WindowsSeedSources(exe, environment)))
        return {data, data};
    return {data, std::nullopt};
}

} // namespace orvanel
