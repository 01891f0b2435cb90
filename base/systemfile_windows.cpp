/*
 * Does the file work through the Microsoft C library's descriptor calls. The opens ask for binary
 * mode, so CR LF passes unchanged and offsets count real bytes, and for descriptors that started
 * programs do not inherit. Checked then keeps a descriptor only for a regular file. Reads and
 * writes are cut into pieces of at most 1 GiB, because the library returns their counts as an int.
 */
#include "systemfile.h"

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace orvanel {

namespace {

SystemFile::Failure FailureOf(int error) {
    // The C library gives no separate code for a missing folder.
    switch (error) {
    case ENOENT:
        return SystemFile::Failure::NotFound;
    case EEXIST:
        return SystemFile::Failure::Exists;
    default:
        return SystemFile::Failure::Other;
    }
}

bool FolderOfExists(const std::string& path) {
    std::size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos)
        return true;
    std::string folder = path.substr(0, slash);
    // "C:\a.txt" is cut to "C:", which alone would mean the current folder on that drive; the
    // backslash makes it the root. "\a.txt" leaves an empty name and becomes "\" likewise.
    if (folder.empty() || folder.back() == ':')
        folder += '\\';
    struct _stat64 info {};
    return ::_stat64(folder.c_str(), &info) == 0 && (info.st_mode & _S_IFDIR) != 0;
}

} // namespace

bool FileExists(const std::string& path) {
    struct _stat64 info {};
    if (::_stat64(path.c_str(), &info) == 0)
        return true;
    // Only these two errors prove that nothing is there; after any other the file counts as
    // existing.
    return errno != ENOENT && errno != ENOTDIR;
}

bool IsWriteProtected(const std::string& path) {
    struct _stat64 info {};
    // The write bit mirrors the read-only attribute. A file that cannot be looked up counts as not
    // protected.
    return ::_stat64(path.c_str(), &info) == 0 && (info.st_mode & _S_IWRITE) == 0;
}

SystemFile SystemFile::Checked(int descriptor) {
    if (descriptor < 0)
        return SystemFile(-1, FailureOf(errno));
    struct _stat64 info {};
    if (::_fstat64(descriptor, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) {
        ::_close(descriptor);
        return SystemFile(-1, Failure::NotRegular);
    }
    return SystemFile(descriptor, Failure::None);
}

SystemFile SystemFile::OpenForReading(const std::string& path) {
    if (path.empty())
        return SystemFile(-1, Failure::NotFound);
    return Checked(::_open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT));
}

SystemFile SystemFile::OpenForAppending(const std::string& path) {
    if (path.empty())
        return SystemFile(-1, Failure::NotFound);
    SystemFile file =
        Checked(::_open(path.c_str(), _O_RDWR | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                        _S_IREAD | _S_IWRITE));
    // A missing file would have been created, so ENOENT leads to a look at the folder, which errno
    // does not tell apart.
    if (file.failure_ == Failure::NotFound && !FolderOfExists(path))
        file.failure_ = Failure::FolderNotFound;
    return file;
}

SystemFile SystemFile::CreateNew(const std::string& path) {
    // _O_EXCL makes the open fail with EEXIST when the name is taken, so an existing file is not
    // opened or emptied.
    return Checked(::_open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                           _S_IREAD | _S_IWRITE));
}

long long SystemFile::Read(char* buffer, std::size_t size) {
    constexpr std::size_t kMostAtOnce = 1u << 30;
    // A request above 1 GiB gives a short count that does not mean the end of the file; only 0
    // does.
    return ::_read(descriptor_, buffer,
                   static_cast<unsigned>(size < kMostAtOnce ? size : kMostAtOnce));
}

std::size_t SystemFile::Write(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t chunk = bytes.size() - done;
        // 2.5 GiB goes out as 1, 1 and 0.5 GiB when each call takes all it is offered.
        if (chunk > (1u << 30))
            chunk = 1u << 30;
        int n = ::_write(descriptor_, bytes.data() + done, static_cast<unsigned>(chunk));
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

long long SystemFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t size) {
    // The read has to move the file's position, so the old one is kept and put back below, after a
    // failed read too. Nothing else may use the descriptor in between.
    long long before = ::_telli64(descriptor_);
    if (::_lseeki64(descriptor_, static_cast<long long>(offset), SEEK_SET) < 0)
        return -1;
    long long done = 0;
    while (static_cast<std::size_t>(done) < size) {
        const std::size_t rest = size - static_cast<std::size_t>(done);
        int n = ::_read(descriptor_, buffer + done,
                        static_cast<unsigned>(std::min<std::size_t>(rest, 1u << 30)));
        if (n < 0) {
            // Replaces the count so far, so a failure part way is not taken for the end of the
            // file.
            done = -1;
            break;
        }
        if (n == 0)
            break;
        done += n;
    }
    // A negative value means the position could not be learned, so there is none to go back to.
    if (before >= 0)
        ::_lseeki64(descriptor_, before, SEEK_SET);
    return done;
}

std::optional<std::uint64_t> SystemFile::Size() const {
    struct _stat64 info {};
    if (::_fstat64(descriptor_, &info) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

bool SystemFile::Truncate(std::uint64_t length) {
    // _chsize_s returns 0 on success and an error code otherwise. A length beyond the end would
    // lengthen the file with zero bytes.
    return ::_chsize_s(descriptor_, static_cast<long long>(length)) == 0;
}

// Windows keeps no owner, group or other bits, and a file being replaced is not read-only;
// there is nothing to copy.
bool SystemFile::SetPermissions(unsigned) { return true; }

bool SystemFile::Sync() { return ::_commit(descriptor_) == 0; }

bool SystemFile::Close() {
    if (descriptor_ < 0)
        return true;
    int result = ::_close(descriptor_);
    // Cleared even after a failed close, so that the destructor does not close a number that may
    // have been given out again.
    descriptor_ = -1;
    return result == 0;
}

} // namespace orvanel
