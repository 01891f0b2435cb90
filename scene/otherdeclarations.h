#pragma once

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "identifier.h"
#include "scenereader.h"
#include "seededhash.h"

namespace orvanel {

// The names the scene holds once the colour file is read, as the renderer reads it (the files
// it includes too), besides the built-in entries it holds before.
struct OtherDeclarations {
    using Names = std::set<std::string, std::less<>>;
    // Every name: colours, other values, macros.
    Names names;
    // Those of them that hold no colour: macros, floats, bare vectors, textures and the like, and
    // names whose value the reader could not evaluate.
    Names notColors;
    // Where the file declares too many names to hold them all: the names it answers for besides
    // those above (the names the file uses, and those asked about). Null when it answers for
    // every name.
    std::shared_ptr<const NameSet> answered;

    // Whether the names above tell if the scene holds name.
    [[nodiscard]] bool Answers(std::string_view name) const {
        return !answered || names.contains(name) || answered->contains(name);
    }
};

[[nodiscard]] OtherDeclarations OtherDeclarationsIn(std::string_view text);
// Those of the file at path; none when it cannot be read. library: the renderer's own include
// folders, where included files are looked for after the colour file's folder. asked: names it
// answers for however many names the file declares.
[[nodiscard]] OtherDeclarations OtherDeclarationsOf(const std::string& path,
                                                    const std::vector<std::string>& library = {},
                                                    std::span<const std::string> asked = {});

} // namespace orvanel
