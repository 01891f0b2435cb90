#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scenevalue.h"

namespace orvanel {

// The names of one scope and what each holds. An open-addressed index of small numbers over the
// entries side by side: a file declares up to thousands of names, each looked up several times,
// and a node per name would cost an allocation and a cache miss each. An erased name keeps its
// entry, marked absent, until it is set again.
class SceneNames {
public:
    [[nodiscard]] const SceneSymbol* Find(std::string_view name) const {
        std::size_t at = IndexOf(name, Hash(name));
        return at != kNone && entries_[at].present ? &entries_[at].symbol : nullptr;
    }
    void Set(std::string_view name, SceneSymbol symbol);
    // False when the name was not there.
    bool Erase(std::string_view name);
    // Every name present, in the order first set.
    void ForEach(const std::function<void(const std::string&, const SceneSymbol&)>& take) const;

private:
    struct Entry {
        std::string name;
        std::size_t hash = 0;
        SceneSymbol symbol;
        bool present = true;
    };

    static std::size_t Hash(std::string_view name) { return std::hash<std::string_view>{}(name); }
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // The entry's index, or kNone.
    [[nodiscard]] std::size_t IndexOf(std::string_view name, std::size_t hash) const;
    void Index(std::size_t slots);

    std::vector<Entry> entries_;
    // 0 for an empty slot, else the entry's index plus one.
    std::vector<std::uint32_t> slots_;
};

} // namespace orvanel
