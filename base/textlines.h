#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace orvanel {

// Where the line that starts at start ends: end is the position of its line end (the text's size
// where it has none) and next that of the line after it. A line ends at CR LF, at a CR alone or at
// a LF alone.
struct LineBounds {
    std::size_t end = 0;
    std::size_t next = 0;
};
[[nodiscard]] LineBounds LineBoundsAt(std::string_view text, std::size_t start);

// CR LF when text ends in a line that has not ended yet, so that what follows it starts a line
// of its own; empty otherwise.
[[nodiscard]] std::string_view LineEndToClose(std::string_view text);

// The text without the UTF-8 byte-order mark it may start with.
[[nodiscard]] std::string_view WithoutByteOrderMark(std::string_view text);

// Cuts bytes into lines as they arrive, holding only the line not yet ended. A line ends at CR
// LF, at a CR alone or at a LF alone; the last line needs no end.
class LineSplitter {
public:
    using TakeLine = std::function<bool(std::string_view)>;

    // Hands every line that ends within bytes to take; false when take asked to stop.
    [[nodiscard]] bool Feed(std::string_view bytes, const TakeLine& take);
    // Hands over the last line if it had no end.
    [[nodiscard]] bool Finish(const TakeLine& take);
    // Called by take: the line it is given, moved out of the splitter's own buffer where the line
    // came in several pieces and so lies there; empty for a line that lay within one piece. A
    // long line can so be kept without a copy.
    [[nodiscard]] std::string ReleaseHeldLine() { return std::move(pending_); }

private:
    std::string pending_;
    // A CR ended the last line, so a LF that comes first belongs to it.
    bool afterCr_ = false;
};

} // namespace orvanel
