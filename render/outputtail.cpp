/*
 * Splits output that arrives in arbitrary pieces into lines for the frame counts, and separately
 * keeps its last bytes for the failure reason. Add feeds both, and the queries may come between
 * its calls.
 */
#include "outputtail.h"

#include <algorithm>

#include "renderoutput.h"

namespace orvanel {

void OutputTail::Add(std::string_view bytes) {
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        const std::string_view piece = bytes.substr(start, end - start);
        // Takes only what still fits: with 4090 bytes held, 6 of a 20-byte piece are kept.
        line_.append(piece.substr(0, kLineBytes - std::min(kLineBytes, line_.size())));
        if (end == bytes.size())
            break;
        EndLine();
        start = end + 1;
    }
    if (bytes.size() > kTailBytes) {
        tail_.clear();
        bytes.remove_prefix(bytes.size() - kTailBytes);
        tailCut_ = true;
    }
    tail_.append(bytes);
    // Cut in large steps, so that the bytes are moved seldom.
    if (tail_.size() > 2 * kTailBytes) {
        tail_.erase(0, tail_.size() - kTailBytes);
        tailCut_ = true;
    }
}

void OutputTail::EndLine() {
    begun_ = std::max(begun_, orvanel::FramesBegun(line_));
    written_ += orvanel::FramesWritten(line_);
    line_.clear();
}

// The unfinished line is counted afresh on each query and not stored, so EndLine does not count it
// twice.
int OutputTail::FramesBegun() const { return std::max(begun_, orvanel::FramesBegun(line_)); }

int OutputTail::FramesWritten() const { return written_ + orvanel::FramesWritten(line_); }

// In a cut tail without a line break, npos + 1 wraps to 0 and nothing is dropped.
std::string OutputTail::FailureReason() const {
    std::string_view kept = tail_;
    // A line the cut went through is no line of the renderer's.
    if (tailCut_)
        kept.remove_prefix(std::min(kept.size(), kept.find_first_of("\r\n") + 1));
    return orvanel::FailureReason(kept);
}

} // namespace orvanel
