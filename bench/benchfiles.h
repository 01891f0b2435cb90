#pragma once

#include <string>

namespace orvanel::bench {

// A colour file of count declaration lines with distinct names and components.
std::string ColorFileText(int count);
// A program folder with a full table and its 12 palette bitmaps; main removes it at the end.
const std::string& FullProgramFolder();

} // namespace orvanel::bench
