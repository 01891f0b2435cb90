/*
 * Changes files so that a failure leaves the old content where it can. Replacing writes a
 * temporary file beside the target and renames it over the target; a link is put in place the same
 * way. Appending works on the file itself, and cuts it back to its old size when the write fails.
 * Temporary names follow one pattern, by which RemoveStaleTemporaries finds those an interrupted
 * run left behind.
 */
#include "filewrite.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

#include "lineends.h"
#include "textlines.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

// The file a path names at the end of its links; a missing file stays where the last link
// points.
std::optional<fs::path> WrittenThrough(const std::string& path) {
    // Bounds the walk, so links that point at each other give no value instead of an endless loop.
    constexpr int kMostLinks = 40;
    fs::path target(path);
    std::error_code error;
    for (int i = 0; i < kMostLinks; ++i) {
        // A missing file is no link either, so its path is returned and the caller can create it.
        if (!fs::is_symlink(fs::symlink_status(target, error)))
            return target;
        fs::path link = fs::read_symlink(target, error);
        if (error)
            return std::nullopt;
        // A relative link counts from the folder it stands in: "/a/b" pointing to "c/d" leads to
        // "/a/c/d".
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return std::nullopt;
}

constexpr std::string_view kTemporaryEnd = ".tmp~";

// "list.txt" with 42 gives "list.txt.42.tmp~". RemoveStaleTemporaries deletes by this form, so
// IsTemporaryNameOf must change with it.
fs::path TemporaryName(const fs::path& target, std::uint64_t number) {
    fs::path temporary = target;
    temporary += '.';
    temporary += std::to_string(number);
    temporary += std::string(kTemporaryEnd);
    return temporary;
}

bool IsTemporaryNameOf(const std::string& targetName, const std::string& name) {
    const std::size_t start = targetName.size() + 1;
    // The length check demands at least one digit and keeps the substr below in range: for
    // "list.txt", start is 9 and the end takes 5, so names of 14 characters or fewer are refused.
    if (name.size() <= start + kTemporaryEnd.size() || !name.starts_with(targetName + '.') ||
        !name.ends_with(kTemporaryEnd))
        return false;
    const std::string_view number =
        std::string_view(name).substr(start, name.size() - start - kTemporaryEnd.size());
    return number.find_first_not_of("0123456789") == std::string_view::npos;
}

// A name beside target that nothing holds yet; make creates something there, giving Exists
// when the name turned out to be taken.
template <typename Make>
std::optional<fs::path> NewNameBeside(const fs::path& target, const Make& make) {
    constexpr int kAttempts = 100;
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int i = 0; i < kAttempts; ++i) {
        const fs::path temporary = TemporaryName(target, random() % 1000000000);
        const SystemFile::Failure made = make(temporary);
        if (made == SystemFile::Failure::None)
            return temporary;
        // Only a taken name is worth another try; a missing folder or a refused access would fail
        // for the next name as well.
        if (made != SystemFile::Failure::Exists)
            return std::nullopt;
    }
    return std::nullopt;
}

// A file of a name nobody else has, beside target; never one that stood there already.
std::optional<std::pair<SystemFile, fs::path>> NewTemporaryBeside(const fs::path& target) {
    std::optional<SystemFile> file;
    std::optional<fs::path> name = NewNameBeside(target, [&](const fs::path& temporary) {
        file = SystemFile::CreateNew(temporary.string());
        return file->IsOpen() ? SystemFile::Failure::None : file->WhyNotOpen();
    });
    if (!name)
        return std::nullopt;
    return std::make_pair(std::move(*file), *name);
}

bool KeepsPermissionsOf(SystemFile& file, const fs::path& target) {
    std::error_code error;
    fs::file_status status = fs::status(target, error);
    // With no file to copy from, the new one keeps the permissions it was created with.
    if (error || !fs::exists(status))
        return true;
    return file.SetPermissions(static_cast<unsigned>(status.permissions() & fs::perms::mask));
}

// A last byte that cannot be read counts as none. The line is closed with the line end lines
// appended to the file take.
std::string LineEndAfterLastByte(SystemFile& file, std::uint64_t size, std::string_view lineEnd) {
    char byte = 0;
    if (size == 0 || file.ReadAt(size - 1, &byte, 1) != 1)
        return {};
    return LineEndToClose(std::string_view(&byte, 1)).empty() ? std::string()
                                                              : std::string(lineEnd);
}

// The bytes with each CR LF made the line end the file's lines take.
std::string WithLineEnds(std::string_view bytes, std::string_view lineEnd) {
    if (lineEnd == "\r\n")
        return std::string(bytes);
    std::string result;
    for (std::size_t start = 0;;) {
        std::size_t end = bytes.find("\r\n", start);
        // At the last piece end is npos, and substr cuts the oversized length to what is left.
        // With "\n" as line end, "a\r\nb" becomes "a\nb"; a lone LF stays as it is.
        result.append(bytes.substr(start, end - start));
        if (end == std::string_view::npos)
            return result;
        result.append(lineEnd);
        start = end + 2;
    }
}

bool WriteWhole(SystemFile& file, std::string_view bytes, WriteSync sync) {
    bool written =
        file.Write(bytes) == bytes.size() && (sync == WriteSync::BeforeRename ? file.Sync() : true);
    // Close stands first so that it runs after a failed write too; its own failure counts, as a
    // write error may show only there.
    return file.Close() && written;
}

// Renames a new file of the bytes over target, whatever stands there; a folder is not replaced.
bool RenameNewFileOver(const fs::path& target, std::string_view bytes, bool keepPermissions,
                       WriteSync sync = WriteSync::BeforeRename) {
    std::optional<std::pair<SystemFile, fs::path>> temporary = NewTemporaryBeside(target);
    if (!temporary)
        return false;
    auto& [file, temporaryPath] = *temporary;
    // Permissions are set while the file is still empty, and the file is closed before the rename.
    bool replaced =
        (!keepPermissions || KeepsPermissionsOf(file, target)) && WriteWhole(file, bytes, sync);
    std::error_code error;
    if (replaced) {
        // Both names are in one folder, so the rename moves no data, and the old file stands until
        // the new one is complete.
        fs::rename(temporaryPath, target, error);
        replaced = !error;
    }
    // Also reached when the rename failed. The result is already settled, so a failed removal does
    // not alter it.
    if (!replaced)
        fs::remove(temporaryPath, error);
    return replaced;
}

} // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    if (path.empty())
        return false;
    // Links are followed first, so the file behind them is replaced and the links stay.
    std::optional<fs::path> target = WrittenThrough(path);
    std::error_code error;
    if (!target)
        return false;
    fs::file_status status = fs::status(*target, error);
    // The rename needs rights to the folder, not to the file, so it would replace a
    // write-protected file if this did not refuse it.
    if (fs::exists(status) && (!fs::is_regular_file(status) || IsWriteProtected(target->string())))
        return false;
    return RenameNewFileOver(*target, bytes, true);
}

// Follows no links and checks no write protection: a link at path is itself replaced, and the old
// file's permissions are not carried over.
bool ReplaceGeneratedFile(const std::string& path, std::string_view bytes, WriteSync sync) {
    return !path.empty() && RenameNewFileOver(path, bytes, false, sync);
}

void RemoveStaleTemporaries(const std::string& path) {
    const fs::path target(path);
    const std::string targetName = target.filename().string();
    // A bare file name has an empty parent path, which cannot be listed.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    // A younger temporary may belong to a write still going on in another process, so it is left
    // alone.
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code statError;
        // The name is tested first, so other files in the folder cost no further queries. An entry
        // that cannot be examined is skipped and the loop goes on.
        if (IsTemporaryNameOf(targetName, entry->path().filename().string()) &&
            entry->is_regular_file(statError) && !entry->is_symlink(statError) &&
            entry->last_write_time(statError) < oldest && !statError)
            fs::remove(entry->path(), statError);
    }
}

bool ReplaceWithLink(const std::string& path, const std::string& target) {
    if (path.empty())
        return false;
    // A link cannot be created over an existing name, so it is made under a temporary one and
    // renamed. The target is stored as given and need not exist.
    std::optional<fs::path> temporary = NewNameBeside(path, [&](const fs::path& name) {
        std::error_code error;
        fs::create_symlink(target, name, error);
        if (!error)
            return SystemFile::Failure::None;
        return error == std::errc::file_exists ? SystemFile::Failure::Exists
                                               : SystemFile::Failure::Other;
    });
    if (!temporary)
        return false;
    std::error_code error;
    fs::rename(*temporary, path, error);
    if (!error)
        return true;
    fs::remove(*temporary, error);
    return false;
}

AppendResult AppendToFile(const std::string& path, std::string_view bytes,
                          const AppendCalls& calls) {
    // What the user made read-only stays so, for the superuser too.
    if (IsWriteProtected(path))
        return AppendResult::Failed;
    SystemFile file = SystemFile::OpenForAppending(path);
    if (!file.IsOpen()) {
        return file.WhyNotOpen() == SystemFile::Failure::FolderNotFound
                   ? AppendResult::FolderNotFound
                   : AppendResult::Failed;
    }
    // Taken before anything is written: cutBack needs this size to undo a partial append.
    std::optional<std::uint64_t> before = file.Size();
    if (!before)
        return AppendResult::Failed;
    const std::string lineEnd = AppendedLineEnd(LastLineEndIn(file, *before));
    // An unfinished last line is closed first, in the same write as the new bytes, so the two do
    // not run together: "a" plus "b\r\n" in an LF file gives "a\nb\n".
    const std::string appended =
        LineEndAfterLastByte(file, *before, lineEnd) + WithLineEnds(bytes, lineEnd);
    // A failed close counts as Damaged and not Failed, because the bytes are already in the file
    // and it is no longer as it was.
    if (calls.write(file, appended) == appended.size() && file.Sync())
        return file.Close() ? AppendResult::Written : AppendResult::Damaged;
    // Failed promises the file is back at its old size and synced; if either step fails, its state
    // is unknown and the result is Damaged.
    bool restored = calls.cutBack(file, *before) && file.Sync();
    (void)file.Close();
    return restored ? AppendResult::Failed : AppendResult::Damaged;
}

} // namespace orvanel
