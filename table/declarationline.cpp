#include "declarationline.h"

#include "base/trim.h"

namespace orvanel {

namespace {

// The word after the first occurrence of keyword; without one, the word read from position
// (length of keyword) on.
std::string_view WordViewAfter(std::string_view keyword, std::string_view line) {
    std::size_t found = line.find(keyword);
    // Counted from 1 as the grammar counts: a missing keyword reads from position 0 + length.
    std::size_t p = found == std::string_view::npos ? 0 : found + 1;
    std::size_t start = p + keyword.size() - 1;
    std::string_view rest = start < line.size() ? line.substr(start) : std::string_view{};
    rest = TrimSpaces(rest);
    return rest.substr(0, rest.find(' '));
}

constexpr std::string_view kDeclarationMark = "= color red";

// The word after a component's keyword in the colour, from the mark on, so that the name lends
// it nothing; a keyword the colour lacks gives no word.
std::string_view ComponentAfter(std::string_view keyword, std::string_view colour) {
    return colour.find(keyword) == std::string_view::npos ? std::string_view()
                                                          : WordViewAfter(keyword, colour);
}

} // namespace

bool IsDeclarationLine(std::string_view line) {
    return line.find(kDeclarationMark) != std::string_view::npos;
}

std::optional<DeclarationWords> ReadDeclarationWords(std::string_view line) {
    line = TrimSpaces(line);
    std::size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos)
        return std::nullopt;
    line = line.substr(0, semicolon);
    std::size_t mark = line.find(kDeclarationMark);
    // A ";" inside the name leaves no colour before it.
    std::string_view colour =
        mark == std::string_view::npos ? std::string_view() : line.substr(mark);
    return DeclarationWords{WordViewAfter("#declare", line), ComponentAfter("red", colour),
                            ComponentAfter("green", colour), ComponentAfter("blue", colour)};
}

std::optional<Declaration> ReadDeclarationLine(std::string_view line) {
    std::optional<DeclarationWords> words = ReadDeclarationWords(line);
    if (!words)
        return std::nullopt;
    return Declaration{std::string(words->name), std::string(words->red), std::string(words->green),
                       std::string(words->blue)};
}

std::string DeclarationLine(const Declaration& declaration) {
    return "#declare " + declaration.name + " = color red " + declaration.red + " green " +
           declaration.green + " blue " + declaration.blue + ";\r\n";
}

} // namespace orvanel
