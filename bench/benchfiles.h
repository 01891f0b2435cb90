#pragma once

#include <string>

namespace orvanel::bench {

// A colour file of count declaration lines with distinct names and components.
std::string ColorFileText(int count);
// The same count of colours in other forms: "rgb <r, g, b>", sums of names, comments.
std::string OtherFormsFileText(int count);
// A program folder with a full table and its 12 palette bitmaps; main removes it at the end.
const std::string& FullProgramFolder();

} // namespace orvanel::bench
