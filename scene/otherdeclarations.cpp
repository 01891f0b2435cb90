/*
 * Turns one reading of a colour file into sets of names. Both entry points, from text and from a
 * path, hand Read a function that makes a token source. Read tests one such source for failure,
 * passes the function itself on to ReadBounded, and sorts the global names that the reader then
 * holds.
 */
#include "otherdeclarations.h"

#include <filesystem>
#include <memory>

#include "boundedreading.h"

namespace orvanel {

namespace {

OtherDeclarations Read(const TokensMaker& tokens, const IncludeFolders& folders,
                       const std::string& path, std::span<const std::string> asked) {
    if (tokens()->Failed())
        return {};
    BoundedReading reading = ReadBounded(tokens, path, folders, asked);
    OtherDeclarations declarations;
    reading.reader->Globals().ForEach(
        [&declarations](const std::string& name, const SceneSymbol& symbol) {
            if (symbol.builtIn || name.size() > kLongestSceneIdentifier)
                return;
            declarations.names.insert(name);
            // The name is already in names, so notColors stays a subset of it.
            if (!symbol.IsColor())
                declarations.notColors.insert(name);
        });
    declarations.answered = std::move(reading.kept);
    return declarations;
}

} // namespace

OtherDeclarations OtherDeclarationsIn(std::string_view text) {
    return Read([text] { return std::make_unique<SceneTokens>(text); }, {}, {}, {});
}

OtherDeclarations OtherDeclarationsOf(const std::string& path,
                                      const std::vector<std::string>& library,
                                      std::span<const std::string> asked) {
    // A bare file name has an empty parent path, which FindIncludedFile searches as ".".
    return Read([&path] { return SceneTokens::OfFile(path); },
                {std::filesystem::path(path).parent_path().string(), library}, path, asked);
}

} // namespace orvanel
