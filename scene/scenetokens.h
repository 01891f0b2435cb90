#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/systemfile.h"

namespace orvanel {

// The pieces of the scene language's text that its parser sees: comments and white space are
// already gone.
enum class TokenKind { End, Word, Number, String, Directive, Symbol };

struct SceneToken {
    TokenKind kind = TokenKind::End;
    // The word, the number as written, the directive's word without its "#", the string's
    // contents without its quotes, or the symbol ("<", "<=", "!=" ...). A token owns its text,
    // so it outlives the bytes it was read from.
    std::string text;
    double number = 0;
    // The line it starts on, counted from 1.
    int line = 1;

    [[nodiscard]] bool IsSymbol(std::string_view symbol) const {
        return kind == TokenKind::Symbol && text == symbol;
    }
    [[nodiscard]] bool IsWord(std::string_view word) const {
        return kind == TokenKind::Word && text == word;
    }
    [[nodiscard]] bool IsDirective(std::string_view word) const {
        return kind == TokenKind::Directive && text == word;
    }
};

// Where tokens come from: a file's tokenizer, or the tokens of a macro's body kept for its calls.
class TokenSource {
public:
    virtual ~TokenSource() = default;
    // Not virtual: the reader peeks several times at every token.
    [[nodiscard]] const SceneToken& Peek() const { return *peeked_; }
    virtual SceneToken Next() = 0;
    // Passes the next token by without handing it over, which spares copying its text.
    virtual void Skip() = 0;

protected:
    // The next token, which each source keeps up to date.
    const SceneToken* peeked_ = nullptr;
};

// Cuts scene text into tokens one at a time, as the renderer reads it: "//" comments to the line's
// end, "/* */" comments nested, a line ending at CR LF, at a CR or at a LF. Any byte gives a token
// or is white space, so every text can be read to its end. A file is read in pieces, and only the
// token being read is held, so a file of any size is read in bounded memory.
class SceneTokens : public TokenSource {
public:
    // Tokens of a text held by the caller for the tokenizer's life.
    explicit SceneTokens(std::string_view text);
    // Tokens of a file; Failed() when it cannot be opened or read.
    static std::unique_ptr<SceneTokens> OfFile(const std::string& path);
    // The next token is peeked at in place.
    SceneTokens(const SceneTokens&) = delete;
    SceneTokens& operator=(const SceneTokens&) = delete;

    SceneToken Next() override;
    void Skip() override {
        if (current_.kind != TokenKind::End)
            ReadInto(current_);
    }
    [[nodiscard]] bool Failed() const { return failed_; }

private:
    SceneTokens() { peeked_ = &current_; }
    void ReadInto(SceneToken& token);
    // Makes the byte at at_ + ahead available; false at the text's end.
    bool Has(std::size_t ahead = 0) {
        return at_ + ahead < window_.size() || (file_ && More(at_ + ahead));
    }
    bool More(std::size_t needed);
    char At(std::size_t ahead = 0) const { return window_[at_ + ahead]; }
    // Passes over the bytes whose class holds, a piece at a time. A token is held whole up to
    // kLongestHeld bytes, and past that let go of as it is read, so no token costs memory in
    // proportion to its length; a comment is never held.
    template <typename Holds> void SkipWhile(Holds holds, bool hold = true) {
        for (;;) {
            const std::size_t size = window_.size();
            while (at_ < size && holds(ClassAt(at_)))
                ++at_;
            if (at_ < size)
                return;
            if (!hold || at_ - tokenStart_ > kLongestHeld) {
                overlong_ = hold;
                tokenStart_ = at_;
            }
            if (!Has())
                return;
        }
    }
    // Longer than any name or number the renderer reads.
    static constexpr std::size_t kLongestHeld = 4096;
    // The token being read is longer than kLongestHeld: it reads as a symbol of no meaning.
    bool overlong_ = false;
    void MarkOverlong(SceneToken& token);
    [[nodiscard]] unsigned char ClassAt(std::size_t at) const;
    void SkipSpaceAndComments();
    void SkipLineEnd();
    void SkipBlockComment();
    void ReadWord(SceneToken& token);
    void ReadNumber(SceneToken& token);
    void ReadString(SceneToken& token);

    std::string_view window_;
    std::size_t at_ = 0;
    // The first byte of the token being read, which a refill keeps.
    std::size_t tokenStart_ = 0;
    int line_ = 1;
    std::optional<SystemFile> file_;
    // The bytes read and not yet passed: the token being read and what follows it.
    std::unique_ptr<char[]> held_;
    std::size_t heldSize_ = 0;
    std::size_t heldRoom_ = 0;
    bool failed_ = false;
    SceneToken current_;
};

} // namespace orvanel
