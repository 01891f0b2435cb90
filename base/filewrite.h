#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/failuremessage.h"
#include "base/systemfile.h"

namespace orvanel {

// Writes the bytes to a new temporary file beside the file and renames it over it, so that a
// failure never leaves half a file. A link is written through: the file it names is replaced,
// keeping its permissions. Something that is not a regular file, or a file the user has kept
// from being written (IsWriteProtected), is not replaced.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view bytes);
// Whether a new file's bytes are forced to the disk before it is renamed into place, so that not
// even a crash leaves it empty; a file every Update makes again need not wait for the disk.
enum class WriteSync { BeforeRename, Never };
// For a file the program makes afresh each time: the new file is renamed over whatever stands at
// the path, so a link there is replaced and what it names stays untouched. A folder is not
// replaced.
[[nodiscard]] bool ReplaceGeneratedFile(const std::string& path, std::string_view bytes,
                                        WriteSync sync = WriteSync::BeforeRename);
// Removes the temporaries that replacing the file left beside it when the program was killed
// part way; one younger than a minute may still be another program's write, and stays.
void RemoveStaleTemporaries(const std::string& path);
// Puts a link to target at the path the same way, in one rename.
[[nodiscard]] bool ReplaceWithLink(const std::string& path, const std::string& target);

// Written; the folder is missing; nothing changed; or the bytes could not be taken back out, so
// the file may hold part of them.
enum class AppendResult { Written, FolderNotFound, Failed, Damaged };

// The two calls an append makes on its open file; a test stands in ones that fail.
struct AppendCalls {
    std::function<std::size_t(SystemFile&, std::string_view)> write =
        [](SystemFile& file, std::string_view bytes) { return file.Write(bytes); };
    std::function<bool(SystemFile&, std::uint64_t)> cutBack =
        [](SystemFile& file, std::uint64_t length) { return file.Truncate(length); };
};

// Appends the bytes to a regular file, creating a missing file in an existing folder; a last line
// the file leaves open is ended first, so the bytes start a line of their own. Their lines end
// with CR LF, which becomes the file's own last line end where the platform follows the file
// (AppendedLineEnd), and that closes an open last line too. A write that fails part way is cut
// back, so the file keeps the bytes it had. A file the user has kept from being written
// (IsWriteProtected) is not appended to.
[[nodiscard]] AppendResult AppendToFile(const std::string& path, std::string_view bytes,
                                        const AppendCalls& calls = {});

} // namespace orvanel
