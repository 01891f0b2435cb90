#pragma once

#include "colortable.h"

namespace orvanel {

// Writes the 28 built-in entries into entries 1..28.
void StoreBuiltInEntries(ColorTable& table);

} // namespace orvanel
