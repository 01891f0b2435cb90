/*
 * Settles what a path or program name stands for: whether the name is taken, where a command lies
 * on a PATH list, which absolute path to hand on. A setting with a slash, and any setting on
 * Windows, goes to ShortAbsolutePath, while a bare command name is searched for folder by folder.
 * Only ShortPathOf changes the disk, by creating an empty file.
 */
#include "paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platformchoices.h"
#include "shortpath.h"
#include "systemfile.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

// Links are followed, and any one of the three execute bits is enough, even one that does not
// apply to this user.
bool IsExecutableFile(const fs::path& path) {
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    constexpr fs::perms kAnyExec =
        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return !error && fs::is_regular_file(status) &&
           (status.permissions() & kAnyExec) != fs::perms::none;
}

bool IsBareCommandName(const std::string& setting) {
    return setting.find('/') == std::string::npos;
}

} // namespace

bool SomethingStandsAt(const std::string& path) {
    std::error_code error;
    fs::file_status status = fs::symlink_status(path, error);
    // The link itself is looked at, not its target. An error other than "not found" counts as
    // something standing there.
    return status.type() != fs::file_type::not_found;
}

std::optional<std::string> ShortPathOf(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    if (!FileExists(path) && !SomethingStandsAt(path)) {
        SystemFile created = SystemFile::CreateNew(path);
        // Made meanwhile by someone else: there is a file all the same.
        if (!created.IsOpen() && created.WhyNotOpen() != SystemFile::Failure::Exists)
            return std::nullopt;
    }
    return ShortAbsolutePath(path);
}

std::optional<std::string> FindOnPath(const std::string& name, const std::string& pathList) {
    std::string_view rest = pathList;
    while (true) {
        // A missing separator gives npos, cut here to the length, which marks the last entry:
        // "/usr/bin:/bin" gives end 8, then end 4 with 4 characters left.
        std::size_t end = std::min(rest.find(platform::kPathListSeparator), rest.size());
        fs::path folder(rest.substr(0, end));
        if (folder.is_absolute() && IsExecutableFile(folder / name))
            return (folder / name).lexically_normal().string();
        if (end == rest.size())
            return std::nullopt;
        rest.remove_prefix(end + 1);
    }
}

std::optional<std::string> ProgramPathOf(const std::string& setting, const std::string& pathList) {
    if (setting.empty())
        return std::nullopt;
    // Windows names a program by its path, as the settings give it.
    if (!platform::kIsWindows && IsBareCommandName(setting))
        return FindOnPath(setting, pathList);
    return ShortAbsolutePath(setting);
}

std::optional<std::string> ProgramPathOf(const std::string& setting) {
    const char* pathList = std::getenv("PATH");
    return ProgramPathOf(setting, pathList ? pathList : "");
}

std::string CutAtNul(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

std::string InFolder(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).string();
}

} // namespace orvanel
