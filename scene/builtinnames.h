#pragma once

#include <string>
#include <vector>

#include "scenenames.h"

namespace orvanel {

// The built-in entries as names.
[[nodiscard]] const SceneNames& BuiltInSceneNames();
// The names the sample scene holds before the colour file: the built-in entries, and the
// renderer's stock colour file where one of the library folders holds it, as the render header
// includes it first.
[[nodiscard]] SceneNames NamesBeforeColorFile(const std::vector<std::string>& library);

} // namespace orvanel
