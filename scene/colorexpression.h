#pragma once

#include <array>
#include <cstdint>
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
// The hash is seeded afresh in each process, so that no file can be made of names that all land
// in one bucket: a file declares up to thousands of names, each looked up several times.
class SceneNames {
public:
    [[nodiscard]] const SceneValue* Find(std::string_view name) const {
        auto found = values_.find(name);
        return found != values_.end() ? &found->second : nullptr;
    }
    void Set(std::string_view name, const SceneValue& value);
    void Erase(std::string_view name) {
        if (auto found = values_.find(name); found != values_.end())
            values_.erase(found);
    }
    void Reserve(std::size_t count) { values_.reserve(count); }

private:
    struct SeededHash {
        using is_transparent = void;
        [[nodiscard]] std::size_t operator()(std::string_view name) const noexcept;
    };

    std::unordered_map<std::string, SceneValue, SeededHash, std::equal_to<>> values_;
};

// Reads a declaration's value from the tokens: a colour led by its keywords ("color", "rgb",
// "red" ...), or an expression of numbers, vectors and the names declared so far. No value for
// anything it cannot evaluate (an unknown name, a function, a texture, a division by zero, a
// number beyond range); the tokens it took stay taken, the one it stopped at is not.
[[nodiscard]] std::optional<SceneValue> ReadDeclaredValue(SceneTokens& tokens,
                                                          const SceneNames& names);

} // namespace orvanel
