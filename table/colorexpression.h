#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
// The values lie side by side, the names point to them.
class SceneNames {
public:
    [[nodiscard]] const SceneValue* Find(std::string_view name) const {
        auto found = index_.find(name);
        return found == index_.end() ? nullptr : &values_[found->second];
    }
    void Set(std::string_view name, const SceneValue& value) {
        auto [at, added] = index_.try_emplace(std::string(name), values_.size());
        if (added)
            values_.push_back(value);
        else
            values_[at->second] = value;
    }
    void Erase(std::string_view name) {
        auto found = index_.find(name);
        if (found != index_.end())
            index_.erase(found);
    }
    void Reserve(std::size_t count) { index_.reserve(count); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
    std::vector<SceneValue> values_;
};

// Reads a declaration's value from the tokens: a colour led by its keywords ("color", "rgb",
// "red" ...), or an expression of numbers, vectors and the names declared so far. No value for
// anything it cannot evaluate (an unknown name, a function, a texture, a division by zero, a
// number beyond range); the tokens it took stay taken, the one it stopped at is not.
[[nodiscard]] std::optional<SceneValue> ReadDeclaredValue(SceneTokens& tokens,
                                                          const SceneNames& names);

} // namespace orvanel
