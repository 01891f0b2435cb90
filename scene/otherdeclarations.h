#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "identifier.h"
#include "scenereader.h"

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
};

[[nodiscard]] OtherDeclarations OtherDeclarationsIn(std::string_view text);
// Those of the file at path; none when it cannot be read. library: the renderer's own include
// folders, where included files are looked for after the colour file's folder.
[[nodiscard]] OtherDeclarations OtherDeclarationsOf(const std::string& path,
                                                    const std::vector<std::string>& library = {});

} // namespace orvanel
