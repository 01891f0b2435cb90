#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "includefile.h"
#include "scenereader.h"
#include "seededhash.h"

namespace orvanel {

// What a reading may hold of a file's names before it is read again keeping only those that
// matter: about 5,000 names, a few MB of memory, more than most colour files declare.
inline constexpr std::size_t kNamesHeldInFull = std::size_t{1} << 20;

// The tokens of the file being read, made afresh for each pass over it.
using TokensMaker = std::function<std::unique_ptr<SceneTokens>()>;

struct BoundedReading {
    // Read to the file's end, or stopped once past the budget asked for.
    std::unique_ptr<SceneReader> reader;
    // Where the file held too many names to keep them all: the names kept besides colours (those
    // the files use, and those asked about). Null when every name was kept.
    std::shared_ptr<const NameSet> kept;
};

// Reads the file after the names held before it, every name kept while they hold no more than
// kNamesHeldInFull; past that, once more keeping only the names the file and its includes use
// and the names asked about, within budget, so that a file of any length costs memory in
// proportion to what it uses.
[[nodiscard]] BoundedReading ReadBounded(const TokensMaker& tokens, const std::string& path,
                                         const IncludeFolders& folders,
                                         std::span<const std::string> asked,
                                         std::size_t budget = SIZE_MAX);

} // namespace orvanel
