#pragma once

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
// stays empty and counts as one failed step.
[[nodiscard]] CopyText MakeCopyText(const ColorTable& table, const std::string& name, CopyForm form,
                                    bool declare);

// "r: " + R + "  g: " + G + "  b: " + B + "  ", in index or percent form.
[[nodiscard]] std::string ComponentText(const ColorTable& table, int index, bool indexForm);

} // namespace orvanel
