#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "includefile.h"
#include "scenenames.h"
#include "scenetokens.h"
#include "seededhash.h"

namespace orvanel {

// The words a colour file, and every file it may include, use otherwise than as the name a
// declaration or a macro gives, with those of the macros held before it: a name none of them
// uses cannot change what any other name holds. Includes are followed whatever the conditions
// around them, each file once, so that no word the renderer could read is left out. None when
// they use more than `most` words.
[[nodiscard]] std::optional<NameSet> ReferencedWords(std::unique_ptr<SceneTokens> file,
                                                     const std::string& path,
                                                     const IncludeFolders& folders,
                                                     const SceneNames& before, std::size_t most);

} // namespace orvanel
