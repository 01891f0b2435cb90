#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "addcolor/paletteimport.h"
#include "base/filewrite.h"

namespace orvanel {

// How a skipped colour's reason reads in the summary ("already defined").
[[nodiscard]] std::string SkipReasonText(SkipReason reason);

// Lists in the summary stop after this many names and say how many more there were: a line each
// for the skipped ones, fewer for those that run on, which wrap over several lines, so that the
// box fits a screen of 1024 x 768.
inline constexpr std::size_t kSummaryListLength = 20;
inline constexpr std::size_t kSummaryRunOnLength = 8;
// and show this many bytes of a name at the most.
inline constexpr std::size_t kLongestShownName = 24;

// The one message an import ends with: "n colours added, m skipped", then the skipped colours
// with their reasons, the renamed ones and those that have the colour of an entry, and what
// became of the write; written has no value when there was nothing to write.
[[nodiscard]] std::string ImportSummary(const ImportPlan& plan, std::optional<AppendResult> written,
                                        const std::string& colorIncPath);

} // namespace orvanel
