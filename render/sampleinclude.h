#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "scene/otherdeclarations.h"
#include "table/colortable.h"

namespace orvanel {

inline constexpr const char* kSampleIncludeName = "Orvanel.inc";

// The names the sample include declares, which no colour may keep: the count of its colours and
// the array of their pigments.
inline constexpr std::string_view kSampleCountName = "nColors";
inline constexpr std::string_view kSampleArrayName = "Color";
inline constexpr std::string_view kSampleIncludeNames[] = {kSampleCountName, kSampleArrayName};
[[nodiscard]] constexpr bool IsSampleIncludeName(std::string_view name) {
    return std::ranges::find(kSampleIncludeNames, name) != std::end(kSampleIncludeNames);
}

// The sample include: nColors and the array Color of one pigment per table entry, by name, or by
// its colour where the name cannot go into the scene (declarations: what the colour file
// declares besides its colours).
[[nodiscard]] std::string SampleIncludeText(const ColorTable& table,
                                            const OtherDeclarations& declarations = {});
// Replaces the program folder's sample include; false when it cannot be written.
[[nodiscard]] bool WriteSampleInclude(const ColorTable& table, const std::string& programFolder,
                                      const OtherDeclarations& declarations = {});

} // namespace orvanel
