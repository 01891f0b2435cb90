/*
 * Turns the bytes of a scene text or file into tokens, always keeping one read ahead in current_,
 * which is what Peek shows. Next hands that token over and has ReadInto read the following one,
 * which first passes over white space and comments, then picks a reader by the first byte's class.
 * All of them look through window_, at the byte at_, and must ask Has before At, since Has may
 * call More to refill the window from the file. A refill keeps only what lies from tokenStart_ on
 * and shifts both positions, so a view or index taken earlier no longer holds.
 */
#include "scenetokens.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

#include "identifier.h"

namespace orvanel {

namespace {

// A piece of a file read at a time.
constexpr std::size_t kPiece = 65536;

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

// Each byte gets exactly one class, so equality tests work beside the kWordPart mask. kDigit goes
// to bytes that may continue an identifier but not start one; NumberOf subtracts '0' from them, so
// they must be the ten decimal digits alone.
constexpr std::array<unsigned char, 256> kByteClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (unsigned char c : {' ', '\t', '\f', '\v'})
        classes[c] = kSpace;
    classes['\r'] = classes['\n'] = kLineEnd;
    for (int c = 0; c < 256; ++c) {
        if (IsIdentifierStart(static_cast<char>(c)))
            classes[c] = kWordStart;
        else if (IsIdentifierCharacter(static_cast<char>(c)))
            classes[c] = kDigit;
    }
    return classes;
}();

// Without the cast, a byte above 127 would index below the table where char is signed.
unsigned char ClassOf(char c) { return kByteClasses[static_cast<unsigned char>(c)]; }

bool IsDigit(char c) { return ClassOf(c) == kDigit; }

// Too large a number reads as one that no sum can use.
double LibraryNumber(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A text read only in part counts as a failure too, so no prefix passes for the whole number.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::numeric_limits<double>::infinity();
    return value;
}

// Colour files write short decimals ("0.545098"). Their digits as an integer below 2^53 and a
// power of ten up to 10^22 are both exact doubles, so one division rounds as the library does,
// in a fraction of its time.
double NumberOf(std::string_view text) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Tested before another digit is added: at most 900719925474098 * 10 + 9 = 9007199254740989,
    // still below 2^53.
    constexpr std::uint64_t kExactDigits = (std::uint64_t{1} << 53) / 10;
    std::uint64_t digits = 0;
    std::size_t fraction = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.') {
            point = true;
            continue;
        }
        if (!IsDigit(c) || digits >= kExactDigits)
            return LibraryNumber(text);
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        fraction += point;
    }
    if (point && fraction == 0)
        return LibraryNumber(text);
    // Leading zeros keep digits at 0, so a long run of them can take fraction past the table
    // without meeting the limit above.
    if (fraction >= std::size(kPowersOfTen))
        return LibraryNumber(text);
    // "0.545098" arrives here as 545098 with fraction 6, and gives 545098 / 1e6.
    return static_cast<double>(digits) / kPowersOfTen[fraction];
}

} // namespace

// Defined here because SkipWhile, a template in the header, cannot see ClassOf.
unsigned char SceneTokens::ClassAt(std::size_t at) const { return ClassOf(window_[at]); }

SceneTokens::SceneTokens(std::string_view text) : window_(text) {
    peeked_ = &current_;
    ReadInto(current_);
}

std::unique_ptr<SceneTokens> SceneTokens::OfFile(const std::string& path) {
    std::unique_ptr<SceneTokens> tokens(new SceneTokens());
    tokens->file_.emplace(SystemFile::OpenForReading(path));
    tokens->failed_ = !tokens->file_->IsOpen();
    if (tokens->failed_)
        tokens->file_.reset();
    // The file must be in place before this first read. If it did not open, the window is empty
    // and the first token is End.
    tokens->ReadInto(tokens->current_);
    return tokens;
}

// Drops what lies before the token being read and reads the next piece after the rest.
bool SceneTokens::More(std::size_t needed) {
    // Loops because one read may bring fewer bytes than asked for.
    while (needed >= window_.size()) {
        if (!file_)
            return false;
        const std::size_t kept = heldSize_ - tokenStart_;
        if (kept > 0 && tokenStart_ > 0)
            std::memmove(held_.get(), held_.get() + tokenStart_, kept);
        // The kept bytes now begin at 0, so both positions move back with them.
        at_ -= tokenStart_;
        needed -= tokenStart_;
        tokenStart_ = 0;
        // The first refill makes room for 65536 bytes. If a later one keeps 10, a whole piece no
        // longer fits and the room doubles to 131072.
        if (heldRoom_ - kept < kPiece) {
            // A token longer than the room: the room grows with it, never with the file.
            const std::size_t room = std::max(2 * heldRoom_, kept + kPiece);
            std::unique_ptr<char[]> larger(new char[room]);
            if (kept > 0)
                std::memcpy(larger.get(), held_.get(), kept);
            held_ = std::move(larger);
            heldRoom_ = room;
        }
        const long long n = file_->Read(held_.get() + kept, kPiece);
        heldSize_ = kept + static_cast<std::size_t>(n > 0 ? n : 0);
        window_ = std::string_view(held_.get(), heldSize_);
        // End of file and a read error both drop file_, so nothing reads again; the bytes already
        // held still become tokens.
        if (n <= 0) {
            failed_ = failed_ || n < 0;
            file_.reset();
            return needed < window_.size();
        }
    }
    return true;
}

SceneToken SceneTokens::Next() {
    SceneToken token = std::move(current_);
    // Once End is reached it stays, so Next may be called again and gives End each time.
    if (token.kind != TokenKind::End)
        ReadInto(current_);
    else
        current_.kind = TokenKind::End;
    return token;
}

void SceneTokens::SkipLineEnd() {
    // CR LF counts as one line. Has(1) fetches the next piece when the CR is the last byte held.
    if (At() == '\r' && Has(1) && At(1) == '\n')
        ++at_;
    ++at_;
    ++line_;
}

void SceneTokens::SkipBlockComment() {
    at_ += 2;
    int depth = 1;
    while (depth > 0 && Has()) {
        // Moved along at each step so that a refill drops the comment's bytes.
        tokenStart_ = at_;
        // Copied before Has(1), which may move the window.
        const char c = At();
        const char after = Has(1) ? At(1) : '\0';
        if (c == '/' && after == '*') {
            ++depth;
            at_ += 2;
        } else if (c == '*' && after == '/') {
            --depth;
            at_ += 2;
        } else if (ClassOf(c) == kLineEnd) {
            SkipLineEnd();
        } else {
            ++at_;
        }
    }
}

void SceneTokens::SkipSpaceAndComments() {
    for (;;) {
        // On return this marks the token's first byte, from which the readers cut their text.
        tokenStart_ = at_;
        if (!Has())
            return;
        const unsigned char kind = ClassOf(At());
        if (kind == kSpace) {
            ++at_;
        } else if (kind == kLineEnd) {
            SkipLineEnd();
        } else if (At() == '/' && Has(1) && At(1) == '/') {
            // Passing false for hold also leaves overlong_ clear; otherwise a long comment would
            // spoil the token after it.
            SkipWhile([](unsigned char c) { return c != kLineEnd; }, false);
            tokenStart_ = at_;
        } else if (At() == '/' && Has(1) && At(1) == '*') {
            SkipBlockComment();
        } else {
            return;
        }
    }
}

void SceneTokens::MarkOverlong(SceneToken& token) {
    // Cleared here, or the next token would be taken for overlong as well.
    overlong_ = false;
    token.kind = TokenKind::Symbol;
    token.text.assign(1, '\0');
    token.number = 0;
}

void SceneTokens::ReadWord(SceneToken& token) {
    SkipWhile([](unsigned char c) { return (c & kWordPart) != 0; });
    // Past the limit tokenStart_ has moved on, so the window no longer holds the whole word to
    // copy.
    if (overlong_)
        return MarkOverlong(token);
    token.text.assign(window_.substr(tokenStart_, at_ - tokenStart_));
}

void SceneTokens::ReadNumber(SceneToken& token) {
    const auto digit = [](unsigned char c) { return c == kDigit; };
    SkipWhile(digit);
    if (Has() && At() == '.') {
        ++at_;
        SkipWhile(digit);
    }
    if (Has() && (At() == 'e' || At() == 'E')) {
        std::size_t ahead = 1;
        if (Has(ahead) && (At(ahead) == '+' || At(ahead) == '-'))
            ++ahead;
        // An exponent is taken only when a digit follows: "2e-3" is one number, while "2em" gives
        // the number 2 and then the word "em".
        if (Has(ahead) && IsDigit(At(ahead))) {
            at_ += ahead;
            SkipWhile(digit);
        }
    }
    if (overlong_)
        return MarkOverlong(token);
    token.text.assign(window_.substr(tokenStart_, at_ - tokenStart_));
    token.number = NumberOf(token.text);
}

// A string ends at its closing quote; a quote after a backslash belongs to it. A string may run
// over lines, as the renderer reads it.
void SceneTokens::ReadString(SceneToken& token) {
    ++at_;
    while (Has() && At() != '"') {
        if (at_ - tokenStart_ > kLongestHeld) {
            overlong_ = true;
            tokenStart_ = at_;
        }
        // The backslash stays in the text. One before a line end is passed alone, so that
        // SkipLineEnd still counts the line.
        if (At() == '\\' && Has(1) && ClassOf(At(1)) != kLineEnd) {
            at_ += 2;
        } else if (ClassOf(At()) == kLineEnd) {
            SkipLineEnd();
        } else {
            ++at_;
        }
    }
    if (overlong_) {
        // Too long for a file's name: a string of no meaning.
        overlong_ = false;
        token.text.clear();
    } else {
        // For "ab" in quotes at 0, at_ stops at 3 on the closing quote, and substr(1, 2) leaves
        // both quotes out.
        token.text.assign(window_.substr(tokenStart_ + 1, at_ - tokenStart_ - 1));
    }
    if (Has())
        ++at_;
}

void SceneTokens::ReadInto(SceneToken& token) {
    SkipSpaceAndComments();
    // Taken after the white space and before the token, so a string over several lines carries the
    // line it opens on.
    token.line = line_;
    token.number = 0;
    if (!Has()) {
        token.kind = TokenKind::End;
        token.text.clear();
        return;
    }
    const char c = At();
    const unsigned char kind = ClassOf(c);
    if (kind == kWordStart) {
        token.kind = TokenKind::Word;
        ReadWord(token);
    } else if (kind == kDigit || (c == '.' && Has(1) && IsDigit(At(1)))) {
        token.kind = TokenKind::Number;
        ReadNumber(token);
    } else if (c == '"') {
        token.kind = TokenKind::String;
        ReadString(token);
    } else if (c == '#') {
        // The renderer allows white space between "#" and the directive's word.
        ++at_;
        // Only spaces are passed, not line ends: a "#" alone on its line becomes a symbol.
        while (Has() && ClassOf(At()) == kSpace)
            ++at_;
        if (Has() && ClassOf(At()) == kWordStart) {
            token.kind = TokenKind::Directive;
            // Moves past the "#" and its spaces, so ReadWord copies "declare" from "#  declare".
            tokenStart_ = at_;
            ReadWord(token);
        } else {
            token.kind = TokenKind::Symbol;
            token.text.assign(1, '#');
        }
    } else {
        token.kind = TokenKind::Symbol;
        ++at_;
        // "<=", ">=" and "!=" become one symbol each; other bytes stand alone, so "==" gives two.
        const bool paired = (c == '<' || c == '>' || c == '!') && Has() && At() == '=';
        if (paired)
            ++at_;
        token.text.assign(window_.substr(tokenStart_, at_ - tokenStart_));
    }
}

} // namespace orvanel
