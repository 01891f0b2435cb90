#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenetokens.h"

namespace orvanel {

// A value of the scene language as far as colours need it: a float, a vector of 2 to 5
// components, or a colour (red, green, blue, filter, transmit).
struct SceneValue {
    enum class Kind { Float, Vector, Color };
    Kind kind = Kind::Float;
    int size = 1;
    std::array<double, 5> at{};
    // Red, green and blue, where each is a number as the text writes it, keep that text; a
    // computed one has none.
    std::array<std::string_view, 3> written{};

    [[nodiscard]] std::string_view WrittenAt(int i) const { return i < 3 ? written[i] : ""; }
    void SetWritten(int i, std::string_view text) {
        if (i < 3)
            written[i] = text;
    }
};

// The names declared so far and their values; a name whose value is none of these is absent.
// An open-addressed index of small numbers over the entries side by side: a file declares up to
// thousands of names, each looked up several times, and a node per name would cost an allocation
// and a cache miss each. An erased name keeps its entry, marked absent, until it is set again.
class SceneNames {
public:
    [[nodiscard]] const SceneValue* Find(std::string_view name) const {
        std::size_t at = IndexOf(name, Hash(name));
        return at != kNone && entries_[at].present ? &entries_[at].value : nullptr;
    }
    void Set(std::string_view name, const SceneValue& value);
    void Erase(std::string_view name) {
        std::size_t at = IndexOf(name, Hash(name));
        if (at != kNone)
            entries_[at].present = false;
    }
    void Reserve(std::size_t count);

private:
    struct Entry {
        std::string name;
        std::size_t hash = 0;
        SceneValue value;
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

// Reads a declaration's value from the tokens: a colour led by its keywords ("color", "rgb",
// "red" ...), or an expression of numbers, vectors and the names declared so far. No value for
// anything it cannot evaluate (an unknown name, a function, a texture, a division by zero, a
// number beyond range); the tokens it took stay taken, the one it stopped at is not.
[[nodiscard]] std::optional<SceneValue> ReadDeclaredValue(SceneTokens& tokens,
                                                          const SceneNames& names);

} // namespace orvanel
