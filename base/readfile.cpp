/*
 * Reads regular files through a single loop that passes each piece to a callback. ReadWholeFile
 * runs that loop with a callback that collects the pieces and stops it once the limit would be
 * passed.
 */
#include "readfile.h"

#include <array>

#include "systemfile.h"

namespace orvanel {

ReadResult ReadInPieces(const std::string& path,
                        const std::function<bool(std::string_view)>& take) {
    SystemFile file = SystemFile::OpenForReading(path);
    if (!file.IsOpen())
        return ReadResult::Failed;
    std::array<char, 65536> buffer;
    for (;;) {
        long long n = file.Read(buffer.data(), buffer.size());
        if (n < 0)
            return ReadResult::Failed;
        if (n == 0)
            return ReadResult::Completed;
        // The view points into buffer, which the next read overwrites, so take must copy what it
        // wants to keep.
        if (!take(std::string_view(buffer.data(), static_cast<std::size_t>(n))))
            return ReadResult::Stopped;
    }
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit) {
    std::string bytes;
    ReadResult result = ReadInPieces(path, [&](std::string_view piece) {
        // bytes never exceeds limit, so the subtraction cannot wrap, while a sum might. With a
        // limit of 100000, a first piece of 65536 leaves room for 34464.
        if (piece.size() > limit - bytes.size())
            return false;
        bytes.append(piece);
        return true;
    });
    // A file over the limit ends as Stopped, and the part read so far is dropped.
    if (result != ReadResult::Completed)
        return std::nullopt;
    return bytes;
}

} // namespace orvanel
