/*
 * Replaces, extends and probes files by path, reporting failure through return values. Replacement
 * runs in two stages, a full write to a sibling file and then a rename onto the target, so the old
 * content stays until the new is complete. Appending and reading the last byte work on the file
 * itself through C streams.
 */
#include "filewrite.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace orvanel {

namespace fs = std::filesystem;

namespace {

bool WriteAll(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only now, such as on a full disk, still
    // shows in the state tested below.
    out.close();
    return static_cast<bool>(out);
}

} // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    if (path.empty())
        return false;
    std::error_code error;
    fs::path target(path);
    if (fs::is_directory(target, error))
        return false;
    fs::path temporary = target;
    temporary += ".tmp~";
    if (!WriteAll(temporary, bytes)) {
        fs::remove(temporary, error);
        return false;
    }
    // A target that does not exist yet has no permissions to carry over. Failing to copy them does
    // not stop the replacement, since rename sets error anew.
    fs::file_status status = fs::status(target, error);
    if (!error && fs::exists(status))
        fs::permissions(temporary, status.permissions(), error);
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

AppendResult AppendToFile(const std::string& path, std::string_view bytes) {
    if (path.empty())
        return AppendResult::Failed;
    std::error_code error;
    fs::path target(path);
    fs::path folder = target.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, error))
        return AppendResult::FolderNotFound;
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file)
        return AppendResult::Failed;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first in the condition so that it runs even after a short write.
    written = std::fclose(file) == 0 && written;
    return written ? AppendResult::Written : AppendResult::Failed;
}

int LastByteOf(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return -1;
    int last = -1;
    if (std::fseek(file, -1, SEEK_END) == 0)
        last = std::fgetc(file);
    std::fclose(file);
    return last;
}

} // namespace orvanel
