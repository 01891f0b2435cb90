#pragma once

#include <string>
#include <string_view>

namespace orvanel {

// Writes the bytes to a temporary file beside path and renames it over path, so that a failure
// never leaves half a file. Keeps the permissions of a file it replaces.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view bytes);

enum class AppendResult { Written, FolderNotFound, Failed };

// Appends after the file's last byte, creating a missing file in an existing folder.
[[nodiscard]] AppendResult AppendToFile(const std::string& path, std::string_view bytes);

// The file's last byte, or -1 for an empty, missing or unreadable file.
[[nodiscard]] int LastByteOf(const std::string& path);

} // namespace orvanel
