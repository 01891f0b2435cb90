/*
 * Keeps names in numbered entries, found through a table of slots probed one after another from
 * the place the hash gives. Place and Erase look for the scope's own entry first and call Added
 * only when there is none, and Added grows the table, if it must, before filling a slot. Find goes
 * to the scope underneath only for a name without an entry here, so an absent entry hides the one
 * below.
 */
#include "scenenames.h"

#include <bit>

namespace orvanel {

SceneNames::Entry& SceneNames::At(std::uint32_t entry) const {
    const std::uint32_t block = BlockOf(entry);
    // Entry 20 lies in block 1, as 20 / 16 + 1 is 2, which is two bits wide; block 0 holds 16
    // entries, so the offset is 4.
    return blocks_[block][entry - kFirstBlock * ((std::uint32_t{1} << block) - 1)];
}

std::uint32_t SceneNames::OwnEntry(std::string_view name, std::uint64_t hash) const {
    if (slots_.empty())
        return kNone;
    const std::size_t mask = slots_.size() - 1;
    const auto tag = static_cast<std::uint32_t>(hash);
    // The walk ends because at least half the slots are empty. An entry marked absent is found
    // too, so callers must check its presence.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.entry == 0)
            return kNone;
        if (slot.tag == tag && At(slot.entry - 1).name == name)
            return slot.entry - 1;
    }
}

const SceneSymbol* SceneNames::Find(std::string_view name, std::uint64_t hash) const {
    if (const std::uint32_t own = OwnEntry(name, hash); own != kNone)
        return SymbolOf(own);
    return under_ ? under_->Find(name, hash) : nullptr;
}

void SceneNames::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : 2 * old.size(), Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.entry == 0)
            continue;
        // The tag's low bits choose the same slot as the whole hash while the mask fits in 32
        // bits, so no name is hashed again.
        std::size_t at = slot.tag & mask;
        while (slots_[at].entry != 0)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

std::uint32_t SceneNames::Added(std::string_view name, std::uint64_t hash) {
    // Eight entries fit in 16 slots; the ninth gives 2 * 9 = 18, so the table doubles to 32 first.
    if (2 * (std::size_t{count_} + 1) > slots_.size())
        Grow();
    const std::uint32_t entry = count_++;
    const std::size_t block = BlockOf(entry);
    if (block == blocks_.size())
        blocks_.push_back(std::make_unique<Entry[]>(std::size_t{kFirstBlock} << block));
    At(entry).name.assign(name);
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    while (slots_[at].entry != 0)
        at = (at + 1) & mask;
    slots_[at] = Slot{entry + 1, static_cast<std::uint32_t>(hash)};
    return entry;
}

SceneNames::Placed SceneNames::Place(std::string_view name, std::uint64_t hash) {
    std::uint32_t number = OwnEntry(name, hash);
    bool was = false;
    if (number == kNone) {
        was = under_ && under_->Find(name, hash);
        number = Added(name, hash);
    } else {
        was = At(number).present;
    }
    Entry& entry = At(number);
    entry.present = true;
    return {entry.symbol, was, number};
}

bool SceneNames::Erase(std::string_view name) {
    const std::uint64_t hash = HashOf(name);
    if (const std::uint32_t own = OwnEntry(name, hash); own != kNone) {
        Entry& entry = At(own);
        const bool was = entry.present;
        entry.present = false;
        return was;
    }
    if (!under_ || !under_->Find(name, hash))
        return false;
    // Undefined here, while the scope underneath keeps it: an absent entry of its own hides it.
    (void)Added(name, hash);
    return true;
}

void SceneNames::ForEach(
    const std::function<void(const std::string&, const SceneSymbol&)>& take) const {
    // A reading begins with no names of its own: nothing underneath is hidden yet.
    if (under_ && count_ == 0) {
        under_->ForEach(take);
    } else if (under_) {
        under_->ForEach([this, &take](const std::string& name, const SceneSymbol& symbol) {
            // Tests for an entry, not for presence: a shadowed name is taken once, by the loop
            // below, and an erased one not at all.
            if (OwnEntry(name, HashOf(name)) == kNone)
                take(name, symbol);
        });
    }
    for (std::uint32_t i = 0; i < count_; ++i) {
        const Entry& entry = At(i);
        if (entry.present)
            take(entry.name, entry.symbol);
    }
}

} // namespace orvanel
