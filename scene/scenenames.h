#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "scenevalue.h"
#include "seededhash.h"

namespace orvanel {

// The names of one scope and what each holds, in the order first set, indexed by the seeded
// hash. An erased name keeps its entry, marked absent, until it is set again.
class SceneNames {
public:
    [[nodiscard]] const SceneSymbol* Find(std::string_view name) const {
        auto found = index_.find(name);
        if (found == index_.end() || !entries_[found->second].present)
            return nullptr;
        return &entries_[found->second].symbol;
    }
    void Set(std::string_view name, SceneSymbol symbol);
    // False when the name was not there.
    bool Erase(std::string_view name);
    // Every name present, in the order first set.
    void ForEach(const std::function<void(const std::string&, const SceneSymbol&)>& take) const;

private:
    struct Entry {
        std::string name;
        SceneSymbol symbol;
        bool present = true;
    };
    std::vector<Entry> entries_;
    // Each name's entry.
    std::unordered_map<std::string, std::uint32_t, SeededHash, std::equal_to<>> index_;
};

} // namespace orvanel
