#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// False only when the file or a folder on its path is not found.
[[nodiscard]] bool FileExists(const std::string& path);
// True when the user has kept an existing file from being written: its permissions or read-only
// attribute (a file nobody may write counts so even for the superuser), an immutable flag or a
// read-only mount. Such a file is never replaced.
[[nodiscard]] bool IsWriteProtected(const std::string& path);

// A file opened through the operating system's own calls, closed when it goes. Only regular
// files are opened (links followed), and opening never waits on a pipe or a device.
class SystemFile {
public:
    enum class Failure { None, NotFound, FolderNotFound, NotRegular, Exists, Other };

    // An existing file, for reading.
    static SystemFile OpenForReading(const std::string& path);
    // For appending at its end, and reading; a missing file is created.
    static SystemFile OpenForAppending(const std::string& path);
    // A new file where nothing stood, never through a link, with the permissions a new file gets.
    static SystemFile CreateNew(const std::string& path);

    SystemFile(SystemFile&& other) noexcept;
    SystemFile& operator=(SystemFile&& other) noexcept;
    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;
    ~SystemFile();

    [[nodiscard]] bool IsOpen() const { return descriptor_ >= 0; }
    [[nodiscard]] Failure WhyNotOpen() const { return failure_; }

    // The count read, 0 at the end, -1 on failure.
    [[nodiscard]] long long Read(char* buffer, std::size_t size);
    // The count written, which is less than asked only on failure.
    [[nodiscard]] std::size_t Write(std::string_view bytes);
    // Up to size bytes from offset, the file's position left as it was: the count read, fewer
    // only at the end, -1 on failure.
    [[nodiscard]] long long ReadAt(std::uint64_t offset, char* buffer, std::size_t size);
    [[nodiscard]] std::optional<std::uint64_t> Size() const;
    [[nodiscard]] bool Truncate(std::uint64_t length);
    [[nodiscard]] bool SetPermissions(unsigned permissions);
    // Flushes the bytes to the disk, so that a full disk shows before a rename.
    [[nodiscard]] bool Sync();
    // False when the last of the bytes could not be written.
    [[nodiscard]] bool Close();

private:
    SystemFile(int descriptor, Failure failure) : descriptor_(descriptor), failure_(failure) {}
    static SystemFile Checked(int descriptor);

    int descriptor_ = -1;
    Failure failure_ = Failure::None;
};

} // namespace orvanel
