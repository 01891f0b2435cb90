#include "scenenames.h"

#include <chrono>
#include <random>

namespace orvanel {

std::size_t SceneNames::SeededHash::operator()(std::string_view name) const noexcept {
    static const std::uint64_t seed = []() -> std::uint64_t {
        try {
            std::random_device device;
            return static_cast<std::uint64_t>(device()) << 32 | device();
        } catch (...) {
            // No random device: the clock still differs from run to run.
            return static_cast<std::uint64_t>(
                std::chrono::steady_clock::now().time_since_epoch().count());
        }
    }();
    // The library's hash of the name, scrambled with the seed (the finaliser of splitmix64), so
    // that names whose hashes agree in the bits a bucket is chosen by agree no more.
    std::uint64_t h = std::hash<std::string_view>{}(name) ^ seed;
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9u;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebu;
    return static_cast<std::size_t>(h ^ (h >> 31));
}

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
