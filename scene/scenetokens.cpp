#include "scenetokens.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>

namespace orvanel {

namespace {

// What each byte can be, looked up once rather than compared a range at a time: the reader
// passes over every byte of the file.
enum ByteClass : unsigned char {
    kOther = 0,
    kSpace = 1,
    kLineEnd = 2,
    kWordStart = 4,
    kDigit = 8,
    kWordPart = kWordStart | kDigit,
};

constexpr std::array<unsigned char, 256> kByteClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (unsigned char c : {' ', '\t', '\f', '\v'})
        classes[c] = kSpace;
    classes['\r'] = classes['\n'] = kLineEnd;
    for (int c = 'A'; c <= 'Z'; ++c)
        classes[c] = classes[c + ('a' - 'A')] = kWordStart;
    classes['_'] = kWordStart;
    for (int c = '0'; c <= '9'; ++c)
        classes[c] = kDigit;
    return classes;
}();

unsigned char ClassOf(char c) { return kByteClasses[static_cast<unsigned char>(c)]; }

bool IsDigit(char c) { return ClassOf(c) == kDigit; }

bool IsWordStart(char c) { return ClassOf(c) == kWordStart; }

bool IsWordPart(char c) { return (ClassOf(c) & kWordPart) != 0; }

bool IsSpace(char c) { return ClassOf(c) == kSpace; }

// Too large a number reads as one that no sum can use.
double NumberOf(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::numeric_limits<double>::infinity();
    return value;
}

// Colour files write short decimals ("0.545098"). Their digits as an integer below 2^53 and a
// power of ten up to 10^22 are both exact doubles, so one division rounds as the library does,
// in a fraction of its time.
std::optional<double> ExactDecimal(std::uint64_t digits, std::size_t fraction) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (fraction >= std::size(kPowersOfTen))
        return std::nullopt;
    return static_cast<double>(digits) / kPowersOfTen[fraction];
}

} // namespace

void SceneTokens::SkipLineEnd() {
    if (source_[at_] == '\r' && at_ + 1 < source_.size() && source_[at_ + 1] == '\n')
        ++at_;
    ++at_;
    ++line_;
}

void SceneTokens::SkipBlockComment() {
    at_ += 2;
    int depth = 1;
    const std::size_t size = source_.size();
    while (at_ < size && depth > 0) {
        char c = source_[at_];
        char after = at_ + 1 < size ? source_[at_ + 1] : '\0';
        if (c == '/' && after == '*') {
            ++depth;
            at_ += 2;
        } else if (c == '*' && after == '/') {
            --depth;
            at_ += 2;
        } else if (c == '\r' || c == '\n') {
            SkipLineEnd();
        } else {
            ++at_;
        }
    }
}

void SceneTokens::SkipSpaceAndComments() {
    const std::size_t size = source_.size();
    while (at_ < size) {
        unsigned char kind = ClassOf(source_[at_]);
        if (kind == kSpace) {
            ++at_;
            continue;
        }
        if (kind == kLineEnd) {
            SkipLineEnd();
            continue;
        }
        if (source_[at_] != '/' || at_ + 1 == size)
            return;
        if (source_[at_ + 1] == '/') {
            while (at_ < size && ClassOf(source_[at_]) != kLineEnd)
                ++at_;
        } else if (source_[at_ + 1] == '*') {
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

// The number's end, and its value where the digits give it exactly (no exponent, fewer than 16
// digits, at least one after a point).
std::size_t SceneTokens::NumberEnd(std::size_t from, std::optional<double>& exact) const {
    constexpr std::uint64_t kExactDigits = (std::uint64_t{1} << 53) / 10;
    const char* const begin = source_.data();
    const char* const end = begin + source_.size();
    const char* at = begin + from;
    std::uint64_t digits = 0;
    // Digits past the sixteenth still end the number, but its value then comes from the library.
    bool fits = true;
    auto take = [end, &digits, &fits](const char* p) {
        std::uint64_t value = digits;
        bool small = fits;
        for (; p < end && IsDigit(*p); ++p) {
            small = small && value < kExactDigits;
            value = value * 10 + static_cast<std::uint64_t>(*p - '0');
        }
        digits = value;
        fits = small;
        return p;
    };
    at = take(at);
    std::size_t fraction = 0;
    if (at < end && *at == '.') {
        const char* point = at;
        at = take(at + 1);
        fraction = static_cast<std::size_t>(at - point - 1);
        fits = fits && fraction > 0;
    }
    if (at < end && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent < end && (*exponent == '+' || *exponent == '-'))
            ++exponent;
        if (exponent < end && IsDigit(*exponent)) {
            at = take(exponent);
            fits = false;
        }
    }
    exact = fits ? ExactDecimal(digits, fraction) : std::nullopt;
    return static_cast<std::size_t>(at - begin);
}

// A string ends at its closing quote; a quote after a backslash belongs to it.
std::size_t SceneTokens::StringEnd(std::size_t from) {
    ++from;
    while (from < source_.size() && source_[from] != '"') {
        if (source_[from] == '\\' && from + 1 < source_.size() && source_[from + 1] != '\r' &&
            source_[from + 1] != '\n')
            ++from;
        else if (source_[from] == '\n' || (source_[from] == '\r' && (from + 1 == source_.size() ||
                                                                     source_[from + 1] != '\n')))
            ++line_;
        ++from;
    }
    return from < source_.size() ? from + 1 : from;
}

void SceneTokens::ReadInto(SceneToken& token) {
    // Most tokens follow one another or a single space: the call is for the rest.
    if (at_ < source_.size() && ClassOf(source_[at_]) == kSpace)
        ++at_;
    if (at_ < source_.size() &&
        ((ClassOf(source_[at_]) & (kSpace | kLineEnd)) != 0 || source_[at_] == '/'))
        SkipSpaceAndComments();
    const std::size_t size = source_.size();
    token.line = line_;
    token.begin = at_;
    token.number = 0;
    if (at_ >= size) {
        token.kind = TokenKind::End;
        token.text = {};
        token.end = at_;
        return;
    }
    const char* const text = source_.data();
    const char c = text[at_];
    const unsigned char kind = ClassOf(c);
    std::size_t end = at_ + 1;
    std::size_t from = at_;
    std::optional<double> exact;
    if (kind == kWordStart) {
        token.kind = TokenKind::Word;
        end = WordEnd(at_);
    } else if (kind == kDigit || (c == '.' && end < size && IsDigit(text[end]))) {
        token.kind = TokenKind::Number;
        end = NumberEnd(at_, exact);
    } else if (c == '"') {
        token.kind = TokenKind::String;
        end = StringEnd(at_);
    } else if (c == '#') {
        // The renderer allows white space between "#" and the directive's word.
        std::size_t word = end;
        while (word < size && IsSpace(text[word]))
            ++word;
        token.kind = TokenKind::Symbol;
        if (word < size && IsWordStart(text[word])) {
            token.kind = TokenKind::Directive;
            from = word;
            end = WordEnd(word);
        }
    } else {
        token.kind = TokenKind::Symbol;
    }
    token.text = std::string_view(text + from, end - from);
    if (token.kind == TokenKind::Number)
        token.number = exact ? *exact : NumberOf(token.text);
    token.end = end;
    at_ = end;
}

} // namespace orvanel
