#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

struct Declaration {
    std::string name;
    std::string red;
    std::string green;
    std::string blue;
};

[[nodiscard]] bool IsDeclarationLine(std::string_view line);

// The four words ReadDeclarationLine reads, each a part of the line.
struct DeclarationWords {
    std::string_view name;
    std::string_view red;
    std::string_view green;
    std::string_view blue;
};
// No value when the line has no ";".
[[nodiscard]] std::optional<DeclarationWords> ReadDeclarationWords(std::string_view line);
// No value when the line has no ";".
[[nodiscard]] std::optional<Declaration> ReadDeclarationLine(std::string_view line);

// "#declare N = color red R green G blue B;" with its CR LF: the line ReadDeclarationLine reads
// back.
[[nodiscard]] std::string DeclarationLine(const Declaration& declaration);

} // namespace orvanel
