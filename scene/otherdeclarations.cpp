#include "otherdeclarations.h"

#include <algorithm>

#include "base/readfile.h"
#include "base/textlines.h"
#include "identifier.h"
#include "table/declarationline.h"

namespace orvanel {

namespace {

constexpr std::string_view kColorWords[] = {"color", "colour", "rgb",   "rgbf",  "rgbt",
                                            "rgbft", "srgb",   "srgbf", "srgbt", "srgbft"};

bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsNameCharacter(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

std::size_t SkipBlanks(std::string_view line, std::size_t at) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
        ++at;
    return at;
}

std::size_t WordEnd(std::string_view line, std::size_t at) {
    while (at < line.size() && IsNameCharacter(line[at]))
        ++at;
    return at;
}

bool StartsAt(std::string_view line, std::size_t at, std::string_view text) {
    return line.substr(at, text.size()) == text;
}

// Whether what follows a declared name begins a colour: "= color ...", "= rgb ...", or
// "= Name ..." for a name that may be a colour. Anything else, an array element or a value on a
// later line included, counts as no colour.
bool BeginsColor(std::string_view rest) {
    std::size_t at = SkipBlanks(rest, 0);
    if (at >= rest.size() || rest[at] != '=')
        return false;
    at = SkipBlanks(rest, at + 1);
    if (at >= rest.size() || !IsNameStart(rest[at]))
        return false;
    std::string_view word = rest.substr(at, WordEnd(rest, at) - at);
    return std::find(std::begin(kColorWords), std::end(kColorWords), word) !=
               std::end(kColorWords) ||
           IsSceneIdentifier(word);
}

} // namespace

std::size_t OtherDeclarationReader::TakeName(std::string_view line, std::size_t at) {
    const std::size_t end = WordEnd(line, at);
    const std::string_view name = line.substr(at, end - at);
    // Words a declaration may hold before its name.
    if (awaiting_ == Awaiting::Value && (name == "deprecated" || name == "once"))
        return end;
    if (name.size() <= kLongestSceneIdentifier) {
        declarations_.names.emplace(name);
        if (awaiting_ == Awaiting::Macro || !BeginsColor(line.substr(end)))
            declarations_.notColors.emplace(name);
    }
    awaiting_ = Awaiting::Nothing;
    return end;
}

void OtherDeclarationReader::TakeLine(std::string_view line) {
    // A colour declaration line is the table's; its name is no other declaration.
    const bool record = !IsDeclarationLine(line);
    std::size_t at = 0;
    while (at < line.size()) {
        if (commentDepth_ > 0) {
            if (StartsAt(line, at, "*/")) {
                --commentDepth_;
                at += 2;
            } else if (StartsAt(line, at, "/*")) {
                ++commentDepth_;
                at += 2;
            } else {
                ++at;
            }
            continue;
        }
        const char c = line[at];
        if (StartsAt(line, at, "//"))
            return;
        if (StartsAt(line, at, "/*")) {
            ++commentDepth_;
            at += 2;
        } else if (c == '"') {
            // A string, with its escapes; it gives no name.
            for (++at; at < line.size() && line[at] != '"'; ++at) {
                if (line[at] == '\\')
                    ++at;
            }
            ++at;
        } else if (c == '#') {
            awaiting_ = Awaiting::Nothing;
            at = SkipBlanks(line, at + 1);
            const std::size_t end = WordEnd(line, at);
            const std::string_view word = line.substr(at, end - at);
            if (record && word == "macro")
                awaiting_ = Awaiting::Macro;
            else if (record && (word == "declare" || word == "local"))
                awaiting_ = Awaiting::Value;
            at = end;
        } else if (awaiting_ != Awaiting::Nothing && IsNameStart(c)) {
            at = TakeName(line, at);
        } else {
            if (c != ' ' && c != '\t')
                awaiting_ = Awaiting::Nothing;
            ++at;
        }
    }
}

namespace {

using TakePiece = std::function<bool(std::string_view)>;

// Reads the pieces that feed hands on; none when feed gives false, the file unread.
OtherDeclarations ReadDeclarations(const std::function<bool(const TakePiece&)>& feed) {
    OtherDeclarationReader reader;
    LineSplitter lines;
    auto take = [&reader](std::string_view line) {
        reader.TakeLine(line);
        return true;
    };
    if (!feed([&](std::string_view piece) { return lines.Feed(piece, take); }) ||
        !lines.Finish(take))
        return {};
    return reader.Declarations();
}

} // namespace

OtherDeclarations OtherDeclarationsIn(std::string_view text) {
    return ReadDeclarations([text](const TakePiece& take) { return take(text); });
}

OtherDeclarations OtherDeclarationsOf(const std::string& path) {
    return ReadDeclarations([&path](const TakePiece& take) {
        return ReadInPieces(path, take) == ReadResult::Completed;
    });
}

} // namespace orvanel
