/*
 * Does the file work through POSIX calls and turns errno into the reasons a file did not open. The
 * three ways of opening pass their descriptor to Checked, which keeps it only for a regular file,
 * so the reads and writes below need not ask again. The object owns that one descriptor, -1 when
 * there is none; Close may be repeated and leaves -1 behind.
 */
#include "systemfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanel {

namespace {

// O_NONBLOCK keeps an open from hanging should a pipe take the name after NamesSomethingElse has
// looked; Checked clears it again. O_CLOEXEC keeps the descriptor out of programs started by exec.
constexpr int kCommonFlags = O_CLOEXEC | O_NONBLOCK;

SystemFile::Failure FailureOf(int error) {
    switch (error) {
    case ENOENT:
        return SystemFile::Failure::NotFound;
    case ENOTDIR:
        return SystemFile::Failure::FolderNotFound;
    case EEXIST:
        return SystemFile::Failure::Exists;
    default:
        return SystemFile::Failure::Other;
    }
}

// Whether the name is taken by something other than a regular file; a pipe is never opened,
// as opening one waits for its other end.
bool NamesSomethingElse(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

bool FolderOfExists(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return true;
    // "/a.txt" has its slash at 0, and cutting there would leave an empty name instead of the
    // root.
    std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

bool FileExists(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return true;
    // Other errors, such as a folder that may not be searched, leave the question open and count
    // as existing.
    return errno != ENOENT && errno != ENOTDIR;
}

bool IsWriteProtected(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    // The bits are tested by themselves because access() grants the superuser writing even where
    // no write bit is set.
    constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    // access() answers for the immutable flag and a read-only mount as well as the permissions.
    return (info.st_mode & kAnyWrite) == 0 || ::access(path.c_str(), W_OK) != 0;
}

SystemFile SystemFile::Checked(int descriptor) {
    if (descriptor < 0)
        return SystemFile(-1, FailureOf(errno));
    // The open descriptor is asked, not the name, so the answer holds for the file really opened
    // even if the name has changed hands.
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return SystemFile(-1, Failure::NotRegular);
    }
    // Reads and writes of a regular file wait for the disk, as they should.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return SystemFile(descriptor, Failure::None);
}

SystemFile SystemFile::OpenForReading(const std::string& path) {
    if (path.empty())
        return SystemFile(-1, Failure::NotFound);
    if (NamesSomethingElse(path))
        return SystemFile(-1, Failure::NotRegular);
    return Checked(::open(path.c_str(), O_RDONLY | kCommonFlags));
}

SystemFile SystemFile::OpenForAppending(const std::string& path) {
    if (path.empty())
        return SystemFile(-1, Failure::NotFound);
    if (NamesSomethingElse(path))
        return SystemFile(-1, Failure::NotRegular);
    SystemFile file =
        Checked(::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | kCommonFlags, 0666));
    // O_CREAT would have made a missing file, so ENOENT points to the folder; it is looked up to
    // tell the two apart.
    if (file.failure_ == Failure::NotFound && !FolderOfExists(path))
        file.failure_ = Failure::FolderNotFound;
    return file;
}

SystemFile SystemFile::CreateNew(const std::string& path) {
    // With O_EXCL a name already taken fails with EEXIST, even when a dangling link holds it. The
    // process's umask takes its bits off 0666.
    return Checked(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | kCommonFlags, 0666));
}

long long SystemFile::Read(char* buffer, std::size_t size) {
    ssize_t n;
    // A signal that arrives before any byte is read gives EINTR, which is no failure, so the read
    // is made again.
    do {
        n = ::read(descriptor_, buffer, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

// The system may take fewer bytes than offered: if 4 of 10 go out, the next turn offers 6 from
// byte 4. An error ends the loop, and the smaller count tells the caller.
std::size_t SystemFile::Write(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(descriptor_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

long long SystemFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        // pread carries its own offset, so the file's position does not move. An error part way
        // gives -1, and the count so far is dropped.
        ssize_t n =
            ::pread(descriptor_, buffer + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(done);
}

std::optional<std::uint64_t> SystemFile::Size() const {
    struct stat info {};
    if (::fstat(descriptor_, &info) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

bool SystemFile::Truncate(std::uint64_t length) {
    return ::ftruncate(descriptor_, static_cast<off_t>(length)) == 0;
}

bool SystemFile::SetPermissions(unsigned permissions) {
    return ::fchmod(descriptor_, static_cast<mode_t>(permissions)) == 0;
}

bool SystemFile::Sync() { return ::fsync(descriptor_) == 0; }

bool SystemFile::Close() {
    if (descriptor_ < 0)
        return true;
    int result = ::close(descriptor_);
    // Cleared even when close reports an error, since the number may soon belong to another open
    // file and the destructor must not close that one.
    descriptor_ = -1;
    return result == 0;
}

} // namespace orvanel
