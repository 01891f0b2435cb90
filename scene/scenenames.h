#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scenevalue.h"
#include "seededhash.h"

namespace orvanel {

// The names of one scope and what each holds, in the order first set, over an optional scope
// shared read-only underneath (the names every colour file starts from), which this one can
// shadow and undefine without copying it. Each name is stored once, in blocks that never move,
// so a symbol found stays where it is while names are added; an index of open slots finds it,
// by a hash seeded afresh in each process so that no file can be made of names that all land on
// one slot (SeededHash). An erased name keeps its entry, marked absent, until it is set again.
class SceneNames {
public:
    SceneNames() = default;
    explicit SceneNames(std::shared_ptr<const SceneNames> under) : under_(std::move(under)) {}
    SceneNames(SceneNames&&) = default;
    SceneNames& operator=(SceneNames&&) = default;

    [[nodiscard]] const SceneSymbol* Find(std::string_view name) const {
        return Find(name, HashOf(name));
    }
    // The same with the name's hash given, for a name looked up in several scopes.
    [[nodiscard]] const SceneSymbol* Find(std::string_view name, std::uint64_t hash) const;
    [[nodiscard]] static std::uint64_t HashOf(std::string_view name) noexcept {
        return SeededHash{}(name);
    }
    void Set(std::string_view name, SceneSymbol symbol) { Place(name).symbol = std::move(symbol); }
    // The name's entry in this scope's own, made when it has none, and present from now on; its
    // number stays the entry's for the scope's life.
    struct Placed {
        SceneSymbol& symbol;
        // Present before, in this scope or the one underneath; the symbol of a name taken over
        // from underneath starts afresh.
        bool wasPresent;
        std::uint32_t entry;
    };
    Placed Place(std::string_view name) { return Place(name, HashOf(name)); }
    Placed Place(std::string_view name, std::uint64_t hash);
    // Asks for the name's slot ahead of its Place, so that in a large scope the wait for it
    // overlaps other work.
    void Prefetch(std::uint64_t hash) const {
        if (!slots_.empty())
            __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
    }
    [[nodiscard]] std::string_view NameOf(std::uint32_t entry) const { return At(entry).name; }
    [[nodiscard]] const SceneSymbol* SymbolOf(std::uint32_t entry) const {
        const Entry& at = At(entry);
        return at.present ? &at.symbol : nullptr;
    }
    // False when the name was not there.
    bool Erase(std::string_view name);
    // Every name present, those of the scope underneath first.
    void ForEach(const std::function<void(const std::string&, const SceneSymbol&)>& take) const;

private:
    struct Entry {
        std::string name;
        SceneSymbol symbol;
        bool present = false;
    };
    // A slot of the index: the entry's number plus one (0 for an empty slot) and the low half of
    // its name's hash, which chooses its slot as the index grows and spares a probe most reads of
    // entries it does not want.
    struct Slot {
        std::uint32_t entry = 0;
        std::uint32_t tag = 0;
    };

    static constexpr std::uint32_t kNone = UINT32_MAX;
    // The number of name's entry among this scope's own, or kNone.
    [[nodiscard]] std::uint32_t OwnEntry(std::string_view name, std::uint64_t hash) const;
    [[nodiscard]] std::uint32_t Added(std::string_view name, std::uint64_t hash);
    void Grow();
    [[nodiscard]] Entry& At(std::uint32_t entry) const;
    // The block that holds the entry: the one past kFirstBlock * (2^b - 1). The width is never
    // 0, as entry / kFirstBlock + 1 never is, but the guard says so to the analyser too.
    [[nodiscard]] static std::uint32_t BlockOf(std::uint32_t entry) {
        const auto width = static_cast<std::uint32_t>(std::bit_width(entry / kFirstBlock + 1));
        return width > 0 ? width - 1 : 0;
    }

    std::shared_ptr<const SceneNames> under_;
    // Block b holds entries kFirstBlock * (2^b - 1) onwards, kFirstBlock * 2^b of them.
    static constexpr std::uint32_t kFirstBlock = 16;
    std::vector<std::unique_ptr<Entry[]>> blocks_;
    std::uint32_t count_ = 0;
    // A power of two in size, never more than half full.
    std::vector<Slot> slots_;
};

} // namespace orvanel
