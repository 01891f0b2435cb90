/*
 * Searches a file backwards for its last line end and picks the one that added lines get. The
 * search reads pieces of up to 4096 bytes from the end, so a long file closed by a line end costs
 * little. An empty result makes the choice fall back to CR LF.
 */
#include "lineends.h"

#include <algorithm>
#include <array>

#include "platformchoices.h"

namespace orvanel {

std::string LastLineEndIn(SystemFile& file, std::uint64_t size) {
    std::array<char, 4096> piece{};
    for (std::uint64_t end = size; end > 0;) {
        // With size 5000 the first piece is bytes 904 to 4999, the second 0 to 903.
        const std::size_t length =
            static_cast<std::size_t>(std::min<std::uint64_t>(end, piece.size()));
        const std::uint64_t start = end - length;
        if (file.ReadAt(start, piece.data(), length) != static_cast<long long>(length))
            return {};
        const std::string_view read(piece.data(), length);
        const std::size_t at = read.find_last_of("\r\n");
        if (at != std::string_view::npos) {
            if (read[at] == '\r')
                return "\r";
            // The CR of a CR LF may lie at the end of the piece before.
            char before = at > 0 ? read[at - 1] : '\0';
            if (at == 0 && start > 0 && file.ReadAt(start - 1, &before, 1) != 1)
                return {};
            return before == '\r' ? "\r\n" : "\n";
        }
        end = start;
    }
    return {};
}

std::string AppendedLineEnd(std::string_view fileLineEnd) {
    if (!platform::kAppendedLinesFollowFile || fileLineEnd.empty())
        return "\r\n";
    return std::string(fileLineEnd);
}

} // namespace orvanel
