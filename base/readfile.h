#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

enum class ReadResult { Completed, Stopped, Failed };

// Hands a regular file's bytes to take, a piece at a time, until its end or until take gives
// false. Failed when the file cannot be opened or read (missing, a folder, a pipe or a device,
// no access).
[[nodiscard]] ReadResult ReadInPieces(const std::string& path,
                                      const std::function<bool(std::string_view)>& take);

// The whole file as bytes; no value when it cannot be read or holds more than limit bytes.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit);

} // namespace orvanel
