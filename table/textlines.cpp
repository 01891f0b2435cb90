/*
 * Cuts text that arrives in chunks into lines. Feed passes each ended line to the callback and
 * holds an unended tail for the next call, while Finish hands over what is still held, so it
 * belongs after the last Feed. A callback that returns false stops the work.
 */
#include "textlines.h"

namespace orvanel {

bool LineSplitter::Feed(std::string_view bytes, const TakeLine& take) {
    std::size_t start = 0;
    if (afterCr_ && !bytes.empty()) {
        afterCr_ = false;
        if (bytes.front() == '\n')
            start = 1;
    }
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            pending_.append(bytes.substr(start));
            return true;
        }
        std::string_view line = bytes.substr(start, end - start);
        bool taken = pending_.empty() ? take(line) : take(pending_.append(line));
        pending_.clear();
        if (!taken)
            return false;
        start = end + 1;
        // A CR that closes the chunk may be half of a CR LF, so the next Feed drops a leading LF.
        if (bytes[end] == '\r') {
            if (start == bytes.size())
                afterCr_ = true;
            else if (bytes[start] == '\n')
                ++start;
        }
    }
    return true;
}

bool LineSplitter::Finish(const TakeLine& take) {
    if (pending_.empty())
        return true;
    bool taken = take(pending_);
    pending_.clear();
    return taken;
}

} // namespace orvanel
