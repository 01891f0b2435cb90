#include "otherdeclarations.h"

#include <filesystem>
#include <memory>

#include "builtinnames.h"

namespace orvanel {

namespace {

OtherDeclarations Read(std::unique_ptr<SceneTokens> tokens, const IncludeFolders& folders,
                       const std::string& path) {
    if (tokens->Failed())
        return {};
    SceneReader reader(std::move(tokens), NamesBeforeColorFile(folders.library), folders, path);
    reader.Read();
    OtherDeclarations declarations;
    reader.Globals().ForEach([&declarations](const std::string& name, const SceneSymbol& symbol) {
        if (symbol.builtIn || name.size() > kLongestSceneIdentifier)
            return;
        declarations.names.insert(name);
        if (!symbol.IsColor())
            declarations.notColors.insert(name);
    });
    return declarations;
}

} // namespace

OtherDeclarations OtherDeclarationsIn(std::string_view text) {
    return Read(std::make_unique<SceneTokens>(text), {}, {});
}

OtherDeclarations OtherDeclarationsOf(const std::string& path,
                                      const std::vector<std::string>& library) {
    return Read(SceneTokens::OfFile(path),
                {std::filesystem::path(path).parent_path().string(), library}, path);
}

} // namespace orvanel
