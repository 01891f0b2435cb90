#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "scenetokens.h"

namespace orvanel {

// A value of the scene language as far as colours need it: a float, a vector of 2 to 5
// components, or a colour (red, green, blue, filter, transmit).
struct SceneValue {
    enum class Kind { Float, Vector, Color };
    Kind kind = Kind::Float;
    int size = 1;
    std::array<double, 5> at{};
};

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};
// The names declared so far and their values; a name whose value is none of these is absent.
using SceneNames = std::unordered_map<std::string, SceneValue, NameHash, std::equal_to<>>;

// Reads a declaration's value from the tokens: a colour led by its keywords ("color", "rgb",
// "red" ...), or an expression of numbers, vectors and the names declared so far. No value for
// anything it cannot evaluate (an unknown name, a function, a texture, a division by zero, a
// number beyond range); the tokens it took stay taken, the one it stopped at is not.
[[nodiscard]] std::optional<SceneValue> ReadDeclaredValue(SceneTokens& tokens,
                                                          const SceneNames& names);

} // namespace orvanel
