/*
 * Looks for the README at three places relative to the executable's folder, and words the sentence
 * that tells the user where the help is, whether or not one was found.
 */
#include "helpfile.h"

#include <filesystem>

#include "base/paths.h"
#include "base/systemfile.h"

namespace orvanel {

namespace {

constexpr const char* kHelpFileName = "README.md";

} // namespace

std::optional<std::string> FindHelpFile(const std::string& executableFolder) {
    // Order matters: the first candidate that exists wins, so an installed README is preferred to
    // one beside the executable.
    const std::string candidates[] = {
        InFolder(executableFolder, std::string("../share/doc/orvanel/") + kHelpFileName),
        InFolder(executableFolder, kHelpFileName),
        InFolder(executableFolder, std::string("../") + kHelpFileName)};
    for (const std::string& candidate : candidates) {
        // Normalising works on the text alone, without resolving links: "/a/bin/../README.md"
        // becomes "/a/README.md".
        if (FileExists(candidate))
            return std::filesystem::path(candidate).lexically_normal().string();
    }
    return std::nullopt;
}

std::string HelpWhereText(const std::optional<std::string>& helpFile) {
    const std::string section = std::string("\"") + kHelpSection + "\"";
    if (helpFile)
        return "The help is under " + section + " in " + *helpFile + ".";
    return "The help is under " + section + " in " + kHelpFileName +
           ", which an install of Orvanel puts in share/doc/orvanel.";
}

} // namespace orvanel
