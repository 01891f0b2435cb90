#pragma once

#include <optional>
#include <string_view>

#include "scenenames.h"
#include "scenetokens.h"
#include "scenevalue.h"

namespace orvanel {

// The tokens an expression is read from and the names it can use. The scene's reader gives
// them with its directives done and its macros entered, as the renderer's parser sees them.
class SceneInput {
public:
    virtual ~SceneInput() = default;
    [[nodiscard]] virtual const SceneToken& Peek() = 0;
    virtual SceneToken Next() = 0;
    // Next() without the token handed over.
    virtual void Skip() { (void)Next(); }
    [[nodiscard]] virtual const SceneSymbol* Find(std::string_view name) const = 0;
    // True when the next token calls a macro, before it is entered: the renderer refuses one
    // right after "color".
    [[nodiscard]] virtual bool MacroFollows() { return false; }

    // How deep expressions nest now, macro calls and their arguments included: deeper nesting
    // than any colour needs reads as an expression that cannot be evaluated, so a file of
    // brackets cannot exhaust the stack.
    int nesting = 0;
};

// Tokens read as they stand, with names of one scope: no directives, no macros.
class PlainSceneInput : public SceneInput {
public:
    PlainSceneInput(TokenSource& tokens, const SceneNames& names)
        : tokens_(tokens), names_(names) {}
    [[nodiscard]] const SceneToken& Peek() override { return tokens_.Peek(); }
    SceneToken Next() override { return tokens_.Next(); }
    void Skip() override { tokens_.Skip(); }
    [[nodiscard]] const SceneSymbol* Find(std::string_view name) const override {
        return names_.Find(name);
    }

private:
    TokenSource& tokens_;
    const SceneNames& names_;
};

// The words that make what follows a colour: "color", "colour", "rgb" and its kin, "srgb" and
// its kin, and the single components "red" ... "transmit".
[[nodiscard]] bool BeginsColor(std::string_view word);

// A declaration's value as the renderer reads it: a colour where a colour's word leads, else an
// expression, whose count of terms says what it is. No value for anything the renderer would
// refuse or the reader cannot evaluate (an unknown name, a texture, a division by zero, a number
// beyond range); the tokens it took stay taken, the one it stopped at is not.
[[nodiscard]] std::optional<SceneValue> ReadValue(SceneInput& input);
// A colour: "color" (optional) and its items; always of five terms, each in single precision as
// the renderer keeps a colour.
[[nodiscard]] std::optional<SceneValue> ReadColor(SceneInput& input);
// An expression of numbers, vectors, colours, names, functions and operators.
[[nodiscard]] std::optional<SceneValue> ReadExpression(SceneInput& input);

} // namespace orvanel
