#pragma once

#include <array>
#include <string>

#include "table/colortable.h"

namespace orvanel {

enum class CopyForm { Name, Index, Percent };

// The text to put on the clipboard, and how many of its steps failed.
struct CopyText {
    std::string text;
    int failedSteps = 0;
};

// The clipboard text for the name N shown for the selection; a component that cannot be made
// stays empty and counts as one failed step. The percent texts of a colour with filter or
// transmit carry both: "r, g, b, f, t", and "color red r green g blue b filter f transmit t".
// Index values leave them out.
[[nodiscard]] CopyText MakeCopyText(const ColorTable& table, const std::string& name, CopyForm form,
                                    bool declare);

// The percent texts of an entry's filter and transmit.
[[nodiscard]] std::array<std::string, 2> SeeThroughComponents(const ColorTable& table, int index);

// "r: " + R + "  g: " + G + "  b: " + B + "  ", in index or percent form; for a colour with
// filter or transmit "f: " + F + "  t: " + T + "  " follow, percent texts in either form.
[[nodiscard]] std::string ComponentText(const ColorTable& table, int index, bool indexForm);

} // namespace orvanel
