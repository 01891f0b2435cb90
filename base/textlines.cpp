#include "textlines.h"

namespace orvanel {

LineBounds LineBoundsAt(std::string_view text, std::size_t start) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos)
        return {text.size(), text.size()};
    // In "a\r\nb" the line from 0 has end 1 and next 3.
    bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return {end, end + (crLf ? 2 : 1)};
}

std::string_view LineEndToClose(std::string_view text) {
    const bool open = !text.empty() && text.back() != '\n' && text.back() != '\r';
    return open ? "\r\n" : "";
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

bool LineSplitter::Feed(std::string_view bytes, const TakeLine& take) {
    std::size_t start = 0;
    // After "a\r", a piece "\nb" starts at its "b", so no empty line is handed over between them.
    if (afterCr_ && !bytes.empty()) {
        afterCr_ = false;
        if (bytes.front() == '\n')
            start = 1;
    }
    while (start < bytes.size()) {
        LineBounds line = LineBoundsAt(bytes, start);
        if (line.end == bytes.size()) {
            pending_.append(bytes.substr(start));
            return true;
        }
        std::string_view text = bytes.substr(start, line.end - start);
        // A line within one piece is passed without a copy; only one begun earlier is joined in
        // pending_.
        bool taken = pending_.empty() ? take(text) : take(pending_.append(text));
        pending_.clear();
        if (!taken)
            return false;
        // A CR that ends the piece may have its LF at the start of the next one.
        afterCr_ = line.next == bytes.size() && bytes[line.end] == '\r';
        start = line.next;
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
