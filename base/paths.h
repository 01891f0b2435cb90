#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// True when anything at all stands at the name, a dangling link included.
[[nodiscard]] bool SomethingStandsAt(const std::string& path);

// Creates a missing file empty, then gives its short absolute path (ShortAbsolutePath); no value
// when the file cannot be created or does not exist afterwards. The file is created only where
// nothing stands at the name: never through a link, dangling or not.
[[nodiscard]] std::optional<std::string> ShortPathOf(const std::string& path);

// The first executable file of that name in a PATH list. Empty and relative entries name the
// current folder, which says nothing about where the program lies, so they are skipped.
[[nodiscard]] std::optional<std::string> FindOnPath(const std::string& name,
                                                    const std::string& pathList);

// The program a setting names, to be started: a bare command name is looked up on the PATH list
// (where the platform does so), a path is made its short absolute path (ShortAbsolutePath). No
// value when there is no such file; nothing is ever created for it.
[[nodiscard]] std::optional<std::string> ProgramPathOf(const std::string& setting,
                                                       const std::string& pathList);
// The same with the process's own PATH.
[[nodiscard]] std::optional<std::string> ProgramPathOf(const std::string& setting);

// The text up to its first NUL character.
[[nodiscard]] std::string CutAtNul(std::string_view text);

// path joined to the program folder with the platform's separator.
[[nodiscard]] std::string InFolder(const std::string& folder, const std::string& name);

} // namespace orvanel
