#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace orvanel {

// A file as it stands: what a change to it alters, for readers that keep what they read while
// the file stays as it was.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    bool operator==(const FileStamp&) const = default;
};

// None when the file's size or write time cannot be had.
[[nodiscard]] std::optional<FileStamp> FileStampOf(const std::filesystem::path& path);

} // namespace orvanel
