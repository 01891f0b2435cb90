#include "lineends.h"

#include "platformchoices.h"
#include "readfile.h"

namespace orvanel {

std::string LastLineEndOf(const std::string& path) {
    std::string lineEnd;
    char lastByte = 0;
    bool read = ReadInPieces(path, [&](std::string_view piece) {
                    std::size_t at = piece.find_last_of("\r\n");
                    if (at != std::string_view::npos) {
                        // A CR that ends the piece before may have its LF at the start of this one.
                        char before = at > 0 ? piece[at - 1] : lastByte;
                        lineEnd = piece[at] == '\r' ? "\r" : before == '\r' ? "\r\n" : "\n";
                    }
                    if (!piece.empty())
                        lastByte = piece.back();
                    return true;
                }) == ReadResult::Completed;
    return read ? lineEnd : std::string();
}

std::string AppendedLineEnd(std::string_view fileLineEnd) {
    if (!platform::kAppendedLinesFollowFile || fileLineEnd.empty())
        return "\r\n";
    return std::string(fileLineEnd);
}

} // namespace orvanel
