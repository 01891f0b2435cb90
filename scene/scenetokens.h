#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace orvanel {

// The pieces of the scene language's text that its parser sees: comments and white space are
// already gone.
enum class TokenKind { End, Word, Number, String, Directive, Symbol };

struct SceneToken {
    TokenKind kind = TokenKind::End;
    // The word, the number as written, the directive's word without its "#", the string with its
    // quotes, or the one character of a symbol.
    std::string_view text;
    double number = 0;
    // The line it starts on, counted from 1.
    int line = 1;
    // Its bytes in the source.
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Cuts scene text into tokens one at a time, as the renderer reads it: "//" comments to the line's
// end, "/* */" comments nested, a line ending at CR LF, at a CR or at a LF. Any byte gives a token
// or is white space, so every text can be read to its end.
class SceneTokens {
public:
    explicit SceneTokens(std::string_view source) : source_(source) { ReadInto(current_); }

    [[nodiscard]] const SceneToken& Peek() const { return current_; }
    SceneToken Next() {
        SceneToken token = current_;
        if (token.kind != TokenKind::End)
            ReadInto(current_);
        return token;
    }
    [[nodiscard]] bool IsSymbol(char symbol) const {
        return current_.kind == TokenKind::Symbol && current_.text.front() == symbol;
    }
    [[nodiscard]] bool IsWord(std::string_view word) const {
        return current_.kind == TokenKind::Word && current_.text == word;
    }
    [[nodiscard]] std::string_view Source() const { return source_; }

private:
    void ReadInto(SceneToken& token);
    void SkipSpaceAndComments();
    void SkipLineEnd();
    void SkipBlockComment();
    std::size_t WordEnd(std::size_t from) const;
    std::size_t NumberEnd(std::size_t from, std::optional<double>& exact) const;
    std::size_t StringEnd(std::size_t from);

    std::string_view source_;
    std::size_t at_ = 0;
    int line_ = 1;
    SceneToken current_;
};

} // namespace orvanel
