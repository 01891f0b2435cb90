/*
 * Chooses the folder the program works in and fills it when needed. InstalledShareFolder tells an
 * installed program from a portable one, and UserDataFolder then names the user's own folder.
 * PrepareProgramFolder joins the two, and seeds that folder from SeedSourcesFor only when IsSeeded
 * finds a file missing.
 */
#include "programfolder.h"

#include <filesystem>
#include <vector>

#include "base/paths.h"
#include "base/platformchoices.h"
#include "base/systemfile.h"
#include "seeding.h"
#include "settingskeys.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDataFolderName = "orvanel";
// How the message names the data folder of a user who has no home folder.
constexpr const char* kDataFolderOfNoHome = "~/.local/share/orvanel";

// Either file is enough to mark the folder as portable, even one named "bin".
bool HoldsProgramFiles(const fs::path& folder) {
    return FileExists((folder / kIniFileName).string()) ||
           FileExists((folder / kSampleSceneName).string());
}

} // namespace

std::optional<std::string> InstalledShareFolder(const std::string& executableFolder) {
    if (!platform::kUsesUserDataFolder)
        return std::nullopt;
    fs::path bin = fs::path(executableFolder).lexically_normal();
    // "/usr/bin/" has an empty last part after normalising; its parent path is "/usr/bin", whose
    // name can be compared.
    if (bin.filename().empty())
        bin = bin.parent_path();
    if (bin.filename() != "bin" || HoldsProgramFiles(bin))
        return std::nullopt;
    // "/usr/bin" leads to "/usr/share/orvanel". The sample scene must be there, or the program
    // counts as portable.
    fs::path share = bin.parent_path() / "share" / kDataFolderName;
    if (!FileExists((share / kSampleSceneName).string()))
        return std::nullopt;
    return share.string();
}

std::optional<std::string> UserDataFolder(const StartEnvironment& environment) {
    fs::path dataHome(environment.xdgDataHome);
    // An unset variable gives an empty path, which is not absolute, so it falls back to the home
    // folder as a relative one does.
    if (!dataHome.is_absolute()) {
        fs::path home(environment.home);
        if (!home.is_absolute())
            return std::nullopt;
        dataHome = home / ".local" / "share";
    }
    return (dataHome / kDataFolderName).lexically_normal().string();
}

SeedSources SeedSourcesFor(const std::string& sampleScene, const std::string& path,
                           const std::string& prefixShare) {
    // The renderer's files under the program's own prefix come first, then the system's.
    std::vector<std::string> shares;
    if (!prefixShare.empty())
        shares.push_back(prefixShare);
    shares.emplace_back(kSystemShareFolder);
    return {FindStockColorFile(shares), sampleScene,
            FindOnPath(kRendererProgramName, path).value_or("")};
}

ProgramFolder PrepareProgramFolder(const std::string& executableFolder,
                                   const StartEnvironment& environment) {
    std::optional<std::string> share = InstalledShareFolder(executableFolder);
    if (!share)
        return {executableFolder, std::nullopt};
    std::optional<std::string> data = UserDataFolder(environment);
    // With no folder of the user's own, the shared one is used and the message gets a readable
    // name in place of a real path.
    if (!data)
        return {*share, kDataFolderOfNoHome};
    // Looking for the sources reads folders of the whole system: only when something is missing.
    if (IsSeeded(*data))
        return {*data, std::nullopt};
    // For "/usr/local/share/orvanel" this is "/usr/local/share", searched before the system's
    // share folder.
    const std::string prefixShare = fs::path(*share).parent_path().string();
    // When seeding fails, the data folder is still the one used, and it is also reported as
    // unwritable.
    if (!SeedProgramFolder(*data, SeedSourcesFor(InFolder(*share, kSampleSceneName),
                                                 environment.path, prefixShare)))
        return {*data, *data};
    return {*data, std::nullopt};
}

} // namespace orvanel
