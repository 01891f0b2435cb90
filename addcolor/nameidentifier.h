#pragma once

#include <string>
#include <string_view>

namespace orvanel {

// A palette's colour name (UTF-8, often several words: "Butter 1", "Dusty Rose", "Café") made
// one word a colour may be declared by: accents dropped, the words of a name of several joined
// with each first letter in capitals ("Butter1", "DustyRose"), and every character an
// identifier cannot hold dropped. A name of one word keeps its letter case. What comes out may
// still be no identifier ("1st" stays "1st"), or empty.
[[nodiscard]] std::string IdentifierFromName(std::string_view name);

} // namespace orvanel
