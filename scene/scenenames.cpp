#include "scenenames.h"

#include <algorithm>

namespace orvanel {

std::size_t SceneNames::IndexOf(std::string_view name, std::size_t hash) const {
    if (slots_.empty())
        return kNone;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask; slots_[i] != 0; i = (i + 1) & mask) {
        const Entry& entry = entries_[slots_[i] - 1];
        if (entry.hash == hash && entry.name == name)
            return slots_[i] - 1;
    }
    return kNone;
}

void SceneNames::Set(std::string_view name, SceneSymbol symbol) {
    const std::size_t hash = Hash(name);
    if (std::size_t at = IndexOf(name, hash); at != kNone) {
        entries_[at].symbol = std::move(symbol);
        entries_[at].present = true;
        return;
    }
    entries_.push_back({std::string(name), hash, std::move(symbol), true});
    // At most half the slots in use keeps the probes short.
    if (entries_.size() * 2 > slots_.size()) {
        Index(std::max<std::size_t>(16, slots_.size() * 2));
        return;
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i] != 0)
        i = (i + 1) & mask;
    slots_[i] = static_cast<std::uint32_t>(entries_.size());
}

bool SceneNames::Erase(std::string_view name) {
    std::size_t at = IndexOf(name, Hash(name));
    if (at == kNone || !entries_[at].present)
        return false;
    entries_[at].present = false;
    return true;
}

void SceneNames::ForEach(
    const std::function<void(const std::string&, const SceneSymbol&)>& take) const {
    for (const Entry& entry : entries_) {
        if (entry.present)
            take(entry.name, entry.symbol);
    }
}

void SceneNames::Index(std::size_t slots) {
    slots_.assign(slots, 0);
    const std::size_t mask = slots - 1;
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        std::size_t i = entries_[e].hash & mask;
        while (slots_[i] != 0)
            i = (i + 1) & mask;
        slots_[i] = static_cast<std::uint32_t>(e + 1);
    }
}

} // namespace orvanel
