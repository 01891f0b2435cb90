#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvanel::test {

// A folder of its own for one test, removed afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(std::string_view name) const;
    // Writes the bytes to the named file and gives its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;
    bool Exists(std::string_view name) const;

private:
    std::string path_;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);

// True where file permissions do not hold the user back (root on Linux).
bool PermissionsAreIgnored();

// Whether the path still takes writes after it was marked read-only: on Windows a folder's mark
// does not stop files being made in it, and under wine run as root a file's mark does not stop
// writes either.
bool StillWritable(const std::string& path);

// Makes a file or folder read-only for as long as it lives: by its permissions, or, for root,
// whom permissions do not stop, by the immutable attribute where the file system has one.
class ReadOnly {
public:
    explicit ReadOnly(std::string path);
    ~ReadOnly();
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
    // False when the path could not be made read-only here.
    bool Held() const { return held_; }

private:
    std::string path_;
    bool immutable_ = false;
    bool held_ = false;
    std::filesystem::perms before_{};
};

// Makes a named pipe; false where the system has none.
bool MakeFifo(const std::string& path);

// A file system of a few kilobytes mounted in the folder for as long as it lives, to be filled
// up; only root on Linux can mount one.
class TinyDisk {
public:
    TinyDisk(const TempFolder& folder, int kilobytes);
    ~TinyDisk();
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;
    // False when no file system could be mounted here.
    bool Held() const { return held_; }
    std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
    bool held_ = false;
};

// True when shown names the file as a path handed to the renderer must: on Windows its short
// absolute form, free of spaces, naming that very file; elsewhere the file's path itself.
bool NamesByShortPath(const std::string& shown, const std::string& file);

// A colour file of count declaration lines named C1, C2, ... with distinct components.
std::string GeneratedColorFile(int count);
// The settings file naming a colour file, in the program's own CR LF form.
std::string SettingsText(const std::string& colorIncPath, const std::string& povExePath = "",
                         const std::string& lastPalette = "");

} // namespace orvanel::test
