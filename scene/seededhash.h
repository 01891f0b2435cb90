#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace orvanel {

// A hash of names seeded afresh in each process, so that no file can be made of names that all
// land in one bucket of the standard hash containers: a file declares and uses up to millions of
// names, each looked up several times.
struct SeededHash {
    using is_transparent = void;
    [[nodiscard]] std::size_t operator()(std::string_view name) const noexcept;
};

// A set of names looked up by views.
using NameSet = std::unordered_set<std::string, SeededHash, std::equal_to<>>;

} // namespace orvanel
