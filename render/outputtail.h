#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanel {

// What a render job keeps of one renderer process's output as it comes: the frames it has begun
// and written, counted once as their lines come in, and the output's last bytes for the reason of
// a failure. However much the renderer prints, what is kept stays bounded and each byte is read
// once.
class OutputTail {
public:
    // The bytes of the output kept for the reason, and of a line read for the counts.
    static constexpr std::size_t kTailBytes = std::size_t{64} << 10;
    static constexpr std::size_t kLineBytes = 4096;

    void Add(std::string_view bytes);

    // As FramesBegun, FramesWritten and FailureReason would read the whole output.
    [[nodiscard]] int FramesBegun() const;
    [[nodiscard]] int FramesWritten() const;
    [[nodiscard]] std::string FailureReason() const;

    [[nodiscard]] std::size_t KeptBytes() const { return tail_.size() + line_.size(); }

private:
    void EndLine();

    // The line under way, cut at kLineBytes: the counts' markers start their lines.
    std::string line_;
    int begun_ = 0;
    int written_ = 0;
    std::string tail_;
    bool tailCut_ = false;
};

} // namespace orvanel
