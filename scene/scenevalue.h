#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scenetokens.h"

namespace orvanel {

struct ColorMap;

// A value of the scene language as far as colours need it, by its count of terms as the
// renderer counts them: 1 a float, 2 to 4 a vector, 5 a colour (red, green, blue, filter,
// transmit). A bare vector of three is no colour, while one of five is.
struct SceneValue {
    int terms = 1;
    std::array<double, 5> at{};

    [[nodiscard]] bool IsFloat() const { return terms == 1; }
    [[nodiscard]] bool IsColor() const { return terms == 5; }
};

// A macro as declared: its parameters and the tokens of its body, read again at each call.
struct SceneMacro {
    std::vector<std::string> parameters;
    std::vector<SceneToken> body;
    // Declared by the colour file itself rather than by a file it includes.
    bool own = false;
};

// What a name holds: a value the reader knows, a macro, a colour map, or something else (a
// texture, an array, a value the reader could not evaluate), which no expression can use.
struct SceneSymbol {
    enum class Kind : std::uint8_t { Value, Macro, Map, Other };
    SceneValue value;
    Kind kind = Kind::Other;
    // Held before the colour file is read: a built-in entry, or a colour of the stock colour file
    // the render header includes first.
    bool builtIn = false;
    // Where the colour file's own names list it, while it stays declared; -1 for none.
    int ownOrder = -1;
    // The macro of a Macro, the colour map of a Map, shared by every copy of the symbol. One
    // pointer for both keeps the symbol small: a file may declare a million names.
    std::shared_ptr<const void> held;

    [[nodiscard]] static SceneSymbol OfValue(const SceneValue& value) {
        SceneSymbol symbol;
        symbol.value = value;
        symbol.kind = Kind::Value;
        return symbol;
    }
    [[nodiscard]] bool IsColor() const { return kind == Kind::Value && value.IsColor(); }
    [[nodiscard]] std::shared_ptr<const SceneMacro> Macro() const {
        return kind == Kind::Macro ? std::static_pointer_cast<const SceneMacro>(held) : nullptr;
    }
    [[nodiscard]] std::shared_ptr<const ColorMap> Map() const {
        return kind == Kind::Map ? std::static_pointer_cast<const ColorMap>(held) : nullptr;
    }
};

} // namespace orvanel
