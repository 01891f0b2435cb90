#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace orvanel {

// The longest identifier the renderer reads; a longer one stops it with "String too long".
inline constexpr std::size_t kLongestSceneIdentifier = 255;

// What a colour file declares besides its colour declaration lines, read as the renderer reads
// directives: comments and strings are skipped, and a declaration may run over several lines.
struct OtherDeclarations {
    using Names = std::set<std::string, std::less<>>;
    // Every identifier declared by #macro, or by #declare or #local on a line that is no colour
    // declaration line; a name the renderer would not read is left out.
    Names names;
    // Those of them that hold no colour: macros, arrays, and values that do not begin as a
    // colour does ("color", "rgb" and their kin, or an identifier such as White * 0.5).
    Names notColors;
};

// Reads the declarations line by line; the lines may come in any pieces.
class OtherDeclarationReader {
public:
    void TakeLine(std::string_view line);
    [[nodiscard]] const OtherDeclarations& Declarations() const { return declarations_; }

private:
    enum class Awaiting { Nothing, Macro, Value };

    // Reads the name a directive declares from position at; gives the position after it.
    std::size_t TakeName(std::string_view line, std::size_t at);

    OtherDeclarations declarations_;
    // Depth of nested block comments open at the end of the last line.
    int commentDepth_ = 0;
    // A directive whose name is still to come.
    Awaiting awaiting_ = Awaiting::Nothing;
};

[[nodiscard]] OtherDeclarations OtherDeclarationsIn(std::string_view text);
// Those of the file at path; none when it cannot be read.
[[nodiscard]] OtherDeclarations OtherDeclarationsOf(const std::string& path);

} // namespace orvanel
