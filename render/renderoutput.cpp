#include "renderoutput.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "colorfilelink.h"

namespace orvanel {

namespace {

constexpr std::size_t kMostReasonLines = 8;

// The renderer ends its progress lines with CR and its other lines with LF.
std::vector<std::string_view> OutputLines(std::string_view output) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = output.size();
        std::string_view line = output.substr(start, end - start);
        if (line.find_first_not_of(' ') != std::string_view::npos)
            lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The stage banners and frame lines come from the renderer's main loop, which prints them
// whenever it wakes, so under load they fall anywhere among its queued messages, even inside
// an error message.
bool IsLoopLine(std::string_view line) {
    return line.starts_with("====") || line.starts_with("Rendering frame ");
}

std::vector<std::string_view> MessageLines(std::string_view output) {
    std::vector<std::string_view> lines = OutputLines(output);
    lines.erase(std::remove_if(lines.begin(), lines.end(), IsLoopLine), lines.end());
    return lines;
}

// Option and statistics listings indent their lines by two spaces; a wrapped message goes on
// after one.
bool IsListingLine(std::string_view line) { return line.starts_with("  "); }

} // namespace

int FramesBegun(std::string_view output) {
    constexpr std::string_view marker = "Rendering frame ";
    int begun = 0;
    for (std::size_t at = output.find(marker); at != std::string_view::npos;
         at = output.find(marker, at + 1)) {
        const char* digits = output.data() + at + marker.size();
        int frame = 0;
        std::from_chars(digits, output.data() + output.size(), frame);
        begun = std::max(begun, frame);
    }
    return begun;
}

int FramesWritten(std::string_view output) {
    const std::vector<std::string_view> lines = OutputLines(output);
    return static_cast<int>(std::count(lines.begin(), lines.end(), "Render Time:"));
}

std::string FailureReason(std::string_view output) {
    std::vector<std::string_view> lines = MessageLines(output);
    auto end = std::find(lines.begin(), lines.end(), "Render failed");
    auto begin = end;
    while (begin != lines.begin() && end - begin < static_cast<long>(kMostReasonLines) &&
           !IsListingLine(*(begin - 1))) {
        --begin;
        if (begin->starts_with("File '"))
            break;
    }
    std::string reason;
    for (auto line = begin; line != end; ++line) {
        // The renderer wraps its messages at 80 columns, going on after a space.
        if (line != begin)
            reason += line->starts_with(" ") ? "" : "\r";
        reason += *line;
    }
    return reason;
}

std::string RenderStatusText(const RenderStatus& status) {
    std::string text = std::to_string(status.rendered) + " of " + std::to_string(status.palettes) +
                       " palettes rendered.";
    if (status.verdict == RenderVerdict::Finished)
        text += "\rRendering finished.";
    else if (status.verdict == RenderVerdict::Failed)
        text += "\rRendering failed:\r" + status.reason;
    return text;
}

std::string NamingColorFile(std::string message, const std::string& colorIncPath) {
    const std::string link = std::string("'") + kColorFileLinkName + "'";
    const std::string path = "'" + colorIncPath + "'";
    for (std::size_t at = message.find(link); at != std::string::npos;
         at = message.find(link, at + path.size()))
        message.replace(at, link.size(), path);
    return message;
}

} // namespace orvanel
