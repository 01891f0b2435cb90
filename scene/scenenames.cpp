#include "scenenames.h"

namespace orvanel {

void SceneNames::Set(std::string_view name, SceneSymbol symbol) {
    if (auto found = index_.find(name); found != index_.end()) {
        Entry& entry = entries_[found->second];
        entry.symbol = std::move(symbol);
        entry.present = true;
        return;
    }
    index_.emplace(std::string(name), static_cast<std::uint32_t>(entries_.size()));
    entries_.push_back({std::string(name), std::move(symbol), true});
}

bool SceneNames::Erase(std::string_view name) {
    auto found = index_.find(name);
    if (found == index_.end() || !entries_[found->second].present)
        return false;
    entries_[found->second].present = false;
    return true;
}

void SceneNames::ForEach(
    const std::function<void(const std::string&, const SceneSymbol&)>& take) const {
    for (const Entry& entry : entries_) {
        if (entry.present)
            take(entry.name, entry.symbol);
    }
}

} // namespace orvanel
