#pragma once

#include <string>

#include "table/colorloader.h"

namespace orvanel {

// Why the load of the colour file was abandoned, told in a line of text for the user and naming
// the colour file by its file name.
[[nodiscard]] std::string LoadFailureText(const LoadFailure& failure,
                                          const std::string& colorIncPath);

} // namespace orvanel
