#pragma once

#include <optional>
#include <string>

#include "settings/seeding.h"

namespace orvanel {

// What the choice of the program folder depends on: the process's XDG_DATA_HOME, HOME and PATH.
struct StartEnvironment {
    std::string xdgDataHome;
    std::string home;
    std::string path;
};

// <prefix>/share/orvanel, where the installed program's own files lie, when the executable lies
// in <prefix>/bin and holds neither the settings file nor the sample scene beside it; no value
// for the portable layout, where everything lies beside the executable.
[[nodiscard]] std::optional<std::string> InstalledShareFolder(const std::string& executableFolder);

// $XDG_DATA_HOME/orvanel, or ~/.local/share/orvanel when that is unset or not absolute; no value
// without an absolute home.
[[nodiscard]] std::optional<std::string> UserDataFolder(const StartEnvironment& environment);

// What a program folder is seeded from: the renderer's stock colour file, found under the share
// folder of the program's own prefix when one is given and then under the system's; the sample
// scene; the renderer, looked up on the PATH given.
[[nodiscard]] SeedSources SeedSourcesFor(const std::string& sampleScene, const std::string& path,
                                         const std::string& prefixShare = {});

struct ProgramFolder {
    std::string path;
    // The folder that could not be created or seeded, to be named to the user.
    std::optional<std::string> unwritable;
};

// The executable's folder in the portable layout. Installed, the user's data folder, created and
// seeded at the first start; the shared folder, only read, when the user has no data folder.
[[nodiscard]] ProgramFolder PrepareProgramFolder(const std::string& executableFolder,
                                                 const StartEnvironment& environment);

// What the choice of an installed Windows program's folder depends on: %LOCALAPPDATA%, where each
// user's files go, and %ProgramFiles% and %USERPROFILE%, where the renderer and its colour file are
// looked for.
struct WindowsEnvironment {
    std::string localAppData;
    std::string programFiles;
    std::string userProfile;
};

// Windows: the executable's folder where it holds the settings file (the portable folder) or no
// sample scene; installed, %LOCALAPPDATA%\Orvanel, created and seeded at the first start with a
// copy of the renderer's colour file where one is found, the sample scene and the settings naming
// the renderer found in its usual install folder; the executable's folder, named as unwritable,
// when that data folder cannot be had.
[[nodiscard]] ProgramFolder PrepareWindowsProgramFolder(const std::string& executableFolder,
                                                        const WindowsEnvironment& environment);

} // namespace orvanel
