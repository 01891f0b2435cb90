#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scene/otherdeclarations.h"
#include "table/colortable.h"

namespace orvanel {

// The renderer reads this file of the program folder before the sample scene.
inline constexpr const char* kRenderHeaderName = "OrvanelHeader.inc";

// The checker's greys, as the header declares them for the scene: "<light, dark>".
inline constexpr std::string_view kCheckerName = "Orvanel_Checker";

// What the header gives the scene, in this order: the gamma that srgb colours need before them;
// the stock colours, for colour files that use them without including them; the colour file;
// then every entry the colour file left undeclared (a declaration commented out, say), or left
// without a colour (a bare vector), from the table's own values, so that each name of the sample
// include is a colour. Either include is left out when it has no value. An entry the sample
// include gives by its colour is not declared. Last, where an entry has filter or transmit, the
// two greys of the checker the scene shows such a colour over (kCheckerName); without them every
// cell is drawn opaque.
[[nodiscard]] std::string RenderHeaderText(const ColorTable& table,
                                           const std::optional<std::string>& stockColors,
                                           const std::optional<std::string>& colorFile,
                                           const OtherDeclarations& declarations = {});
// The header's lines up to the table's own: the same for every palette of a render.
[[nodiscard]] std::string RenderHeaderLead(const std::optional<std::string>& stockColors,
                                           const std::optional<std::string>& colorFile);
// The header's lines of the table's entries, which follow its lead.
[[nodiscard]] std::string RenderHeaderEntries(const ColorTable& table,
                                              const OtherDeclarations& declarations);
// Replaces the program folder's header; false when it cannot be written.
[[nodiscard]] bool WriteRenderHeader(const std::string& programFolder, const std::string& text);

} // namespace orvanel
