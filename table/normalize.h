#pragma once

#include <string>

#include "colortable.h"

namespace orvanel {

// A component word or number as its percent text; a word that is no number becomes 0.0, a value
// that cannot be written stays as it was.
[[nodiscard]] std::string NormalizedComponent(const std::string& component);

// Turns the components of entries 1..ColorCount into percent texts; those that keep their digits
// are their exact percent texts already.
void NormalizeComponents(ColorTable& table);

} // namespace orvanel
