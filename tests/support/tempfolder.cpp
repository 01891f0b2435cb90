#include "tempfolder.h"

#include <QProcess>

#include <fstream>
#include <random>
#include <sstream>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvanel::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::random_device random;
    fs::path base = fs::temp_directory_path();
    for (;;) {
        // A space in every path, as users' folders often have.
        fs::path candidate = base / ("orvanel test-" + std::to_string(random()));
        if (fs::create_directory(candidate)) {
            path_ = candidate.string();
            break;
        }
    }
}

TempFolder::~TempFolder() {
    std::error_code error;
    // Tests may leave read-only files or folders behind.
    for (const auto& entry : fs::recursive_directory_iterator(path_, error))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
}

std::string TempFolder::File(std::string_view name) const {
    return path_ + "/" + std::string(name);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::string path = File(name);
    WriteBytes(path, bytes);
    return path;
}

std::string TempFolder::Read(std::string_view name) const { return ReadBytes(File(name)); }

bool TempFolder::Exists(std::string_view name) const { return fs::exists(File(name)); }

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool PermissionsAreIgnored() {
#ifdef _WIN32
    return false;
#else
    return geteuid() == 0;
#endif
}

bool MakeFifo(const std::string& path) {
#ifdef _WIN32
    (void)path;
    return false;
#else
    return ::mkfifo(path.c_str(), 0600) == 0;
#endif
}

namespace {

bool Succeeds(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool SetImmutable(const std::string& path, bool on) {
    return Succeeds(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"),
                                               QString::fromStdString(path)});
}

} // namespace

ReadOnly::ReadOnly(std::string path) : path_(std::move(path)) {
    std::error_code error;
    before_ = fs::status(path_, error).permissions();
    if (PermissionsAreIgnored()) {
        immutable_ = held_ = SetImmutable(path_, true);
        return;
    }
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_exec, error);
    held_ = !error;
}

ReadOnly::~ReadOnly() {
    if (immutable_) {
        SetImmutable(path_, false);
        return;
    }
    std::error_code error;
    fs::permissions(path_, before_, error);
}

TinyDisk::TinyDisk(const TempFolder& folder, int kilobytes) : path_(folder.File("disk")) {
    fs::create_directory(path_);
    held_ = Succeeds(QStringLiteral("mount"),
                     {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                      QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"),
                      QString::fromStdString(path_)});
}

TinyDisk::~TinyDisk() {
    if (held_)
        Succeeds(QStringLiteral("umount"), {QString::fromStdString(path_)});
}

std::string Quoted(const std::string& path) {
    std::string quoted = "\"";
    quoted += path;
    quoted += '"';
    return quoted;
}

std::string GeneratedColorFile(int count) {
    std::string text = "// generated\n";
    for (int i = 1; i <= count; ++i) {
        // Distinct index values, none equal to a built-in entry's.
        int r = i % 251, g = (i * 7) % 253, b = 1 + (i / 251) * 40;
        text += "#declare C" + std::to_string(i) + " = color red " + std::to_string(r / 255.0) +
                " green " + std::to_string(g / 255.0) + " blue " + std::to_string(b / 255.0) +
                ";\n";
    }
    return text;
}

std::string SettingsText(const std::string& colorIncPath, const std::string& povExePath,
                         const std::string& lastPalette) {
    std::string text =
        "[ORVANEL]\r\nPOVExe=" + povExePath + "\r\nPovColorInc=" + colorIncPath + "\r\n";
    if (!lastPalette.empty())
        text += "LastPalette=" + lastPalette + "\r\n";
    return text;
}

} // namespace orvanel::testing
