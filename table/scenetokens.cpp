/*
 * Splits scene text into words, numbers, strings, directives and symbols. Read skips white space
 * and comments, picks the kind from the next character, finds the token's end and moves at_ there.
 * The position at_ and the line count line_ are shared by the helpers: whichever one passes a line
 * end must count it, or the lines of later tokens are wrong.
 */
#include "scenetokens.h"

#include <charconv>
#include <limits>

namespace orvanel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsWordStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool IsWordPart(char c) { return IsWordStart(c) || IsDigit(c); }

// Line ends are left out because they have to be counted as well as skipped.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

double NumberOf(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Too large a number reads as one that no sum can use.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::numeric_limits<double>::infinity();
    return value;
}

} // namespace

// Expects at_ on a CR or LF. CR LF counts as one line, and so does either character alone.
void SceneTokens::SkipLineEnd() {
    if (source_[at_] == '\r' && at_ + 1 < source_.size() && source_[at_ + 1] == '\n')
        ++at_;
    ++at_;
    ++line_;
}

void SceneTokens::SkipBlockComment() {
    at_ += 2;
    int depth = 1;
    while (at_ < source_.size() && depth > 0) {
        std::string_view rest = source_.substr(at_);
        if (rest.starts_with("/*")) {
            ++depth;
            at_ += 2;
        } else if (rest.starts_with("*/")) {
            --depth;
            at_ += 2;
        } else if (rest.front() == '\r' || rest.front() == '\n') {
            SkipLineEnd();
        } else {
            ++at_;
        }
    }
}

void SceneTokens::SkipSpaceAndComments() {
    while (at_ < source_.size()) {
        char c = source_[at_];
        if (c == '\r' || c == '\n') {
            SkipLineEnd();
            continue;
        }
        if (IsSpace(c)) {
            ++at_;
            continue;
        }
        std::string_view rest = source_.substr(at_);
        if (rest.starts_with("//")) {
            // Stops before the line end, which the next round of the outer loop counts.
            while (at_ < source_.size() && source_[at_] != '\r' && source_[at_] != '\n')
                ++at_;
        } else if (rest.starts_with("/*")) {
            SkipBlockComment();
        } else {
            return;
        }
    }
}

std::size_t SceneTokens::WordEnd(std::size_t from) const {
    while (from < source_.size() && IsWordPart(source_[from]))
        ++from;
    return from;
}

std::size_t SceneTokens::NumberEnd(std::size_t from) const {
    auto digits = [this](std::size_t i) {
        while (i < source_.size() && IsDigit(source_[i]))
            ++i;
        return i;
    };
    from = digits(from);
    if (from < source_.size() && source_[from] == '.')
        from = digits(from + 1);
    if (from < source_.size() && (source_[from] == 'e' || source_[from] == 'E')) {
        std::size_t exponent = from + 1;
        if (exponent < source_.size() && (source_[exponent] == '+' || source_[exponent] == '-'))
            ++exponent;
        // The exponent belongs to the number only when a digit follows: "1e-3" is taken whole,
        // while "2em" gives 2 and then the word "em".
        if (exponent < source_.size() && IsDigit(source_[exponent]))
            from = digits(exponent);
    }
    return from;
}

// A string ends at its closing quote; a quote after a backslash belongs to it.
std::size_t SceneTokens::StringEnd(std::size_t from) {
    ++from;
    while (from < source_.size() && source_[from] != '"') {
        // A backslash does not skip a line end, so that the line is still counted. In CR LF only
        // the LF counts.
        if (source_[from] == '\\' && from + 1 < source_.size() && source_[from + 1] != '\r' &&
            source_[from + 1] != '\n')
            ++from;
        else if (source_[from] == '\n' || (source_[from] == '\r' && (from + 1 == source_.size() ||
                                                                     source_[from + 1] != '\n')))
            ++line_;
        ++from;
    }
    // An unclosed string ends with the source, not one past it.
    return from < source_.size() ? from + 1 : from;
}

SceneToken SceneTokens::Read() {
    SkipSpaceAndComments();
    SceneToken token;
    // Taken after the skipping and before the token is read, so a string over several lines
    // carries the line it starts on.
    token.line = line_;
    token.begin = at_;
    if (at_ >= source_.size()) {
        // at_ stays put, so further calls give the same empty token with its default kind.
        token.end = at_;
        return token;
    }
    char c = source_[at_];
    // One character is the length of a symbol, so "<=" comes as two tokens. The other kinds
    // replace this end.
    std::size_t end = at_ + 1;
    if (IsWordStart(c)) {
        token.kind = TokenKind::Word;
        end = WordEnd(at_);
    } else if (IsDigit(c) || (c == '.' && end < source_.size() && IsDigit(source_[end]))) {
        token.kind = TokenKind::Number;
        end = NumberEnd(at_);
    } else if (c == '"') {
        token.kind = TokenKind::String;
        end = StringEnd(at_);
    } else if (c == '#') {
        // The renderer allows white space between "#" and the directive's word.
        std::size_t word = end;
        while (word < source_.size() && IsSpace(source_[word]))
            ++word;
        if (word < source_.size() && IsWordStart(source_[word])) {
            token.kind = TokenKind::Directive;
            end = WordEnd(word);
            // "# declare" and "#declare" both give the text "declare", while begin still points at
            // the "#".
            token.text = source_.substr(word, end - word);
        } else {
            // Without a word after it, "#" stands alone, and the spaces looked over are left for
            // the next call.
            token.kind = TokenKind::Symbol;
        }
    } else {
        token.kind = TokenKind::Symbol;
    }
    if (token.kind != TokenKind::Directive)
        token.text = source_.substr(at_, end - at_);
    if (token.kind == TokenKind::Number)
        token.number = NumberOf(token.text);
    token.end = end;
    at_ = end;
    return token;
}

} // namespace orvanel
