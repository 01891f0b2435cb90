/*
 * Turns a render's status into the text shown to the user.
 */
#include "renderstatus.h"

namespace orvanel {

std::string RenderStatusText(const RenderStatus& status) {
    std::string text = std::to_string(status.rendered) + " of " + std::to_string(status.palettes) +
                       " palettes rendered.";
    // The reason is shown with the Failed verdict alone, though it may be set while other
    // processes still run.
    if (status.verdict == RenderVerdict::Finished)
        text += "\rRendering finished.";
    else if (status.verdict == RenderVerdict::Failed)
        text += "\rRendering failed:\r" + status.reason;
    return text;
}

} // namespace orvanel
