/*
 * Gives tests a throwaway folder and ways to make writing in it fail. ReadOnly and TinyDisk each
 * try to set up their obstacle in the constructor, report through Held whether it took effect, and
 * undo it in the destructor. Both may have to run system commands, which go through Succeeds with
 * a time limit. Objects of both kinds must be destroyed before the TempFolder they act on, or its
 * removal meets locked or mounted paths.
 */
#include "tempfolder.h"

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "base/platformchoices.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#ifndef _WIN32
extern char** environ;
#endif

namespace orvanel::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::random_device random;
    fs::path base = fs::temp_directory_path();
    for (;;) {
        // A space in every path, as users' folders often have.
        fs::path candidate = base / ("orvanel test-" + std::to_string(random()));
        // False means the name is already taken, so another number is drawn; other failures throw
        // and end the loop.
        if (fs::create_directory(candidate)) {
            path_ = candidate.string();
            break;
        }
    }
}

TempFolder::~TempFolder() {
    // Owner rights are added back before the removal, because a folder without write permission
    // does not let its entries be deleted.
    std::error_code error;
    // Tests may leave read-only files or folders behind.
    for (const auto& entry : fs::recursive_directory_iterator(path_, error))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
}

// With the system's own separators, as the program joins paths.
std::string TempFolder::File(std::string_view name) const {
    // Joining follows the rules of fs::path: an absolute name replaces the folder instead of being
    // placed under it.
    return (fs::path(path_) / fs::path(name)).make_preferred().string();
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::string path = File(name);
    WriteBytes(path, bytes);
    return path;
}

std::string TempFolder::Read(std::string_view name) const { return ReadBytes(File(name)); }

bool TempFolder::Exists(std::string_view name) const { return fs::exists(File(name)); }

std::string ReadBytes(const std::string& path) {
    // A path that cannot be opened gives an empty string, just as an empty file does; Exists tells
    // the two apart. Binary mode keeps CR LF as it is.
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

bool NamesByShortPath(const std::string& shown, const std::string& file) {
    if (!platform::kIsWindows)
        return shown == file;
    std::error_code error;
    // The comparison looks at the files on disk, not the spelling, so both must exist; an error
    // counts as no match.
    return fs::path(shown).is_absolute() && shown.find(' ') == std::string::npos &&
           fs::equivalent(shown, file, error);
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

// Runs a program found on PATH with its argument list, its output dropped; true when it ends
// with exit code 0 within ten seconds. Where no such program can be had (Windows), false.
bool Succeeds(const std::vector<std::string>& command) {
#ifdef _WIN32
    (void)command;
    return false;
#else
    // The pointers borrow from command, which outlives the spawn, and the list must end with a
    // null pointer.
    std::vector<char*> argv;
    for (const std::string& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    // 1000 polls with 10 ms of sleep between them make about ten seconds. A child still running
    // after that is killed and then waited for, so no zombie process is left.
    for (int waited = 0; waited < 1000; ++waited) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        // A child ended by a signal has no exit code and counts as failed.
        if (ended == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return false;
#endif
}

bool SetImmutable(const std::string& path, bool on) {
    return Succeeds({"chattr", on ? "+i" : "-i", path});
}

} // namespace

// Nothing is changed by the probe.
bool StillWritable(const std::string& path) {
    if (!platform::kIsWindows)
        return false;
    std::error_code error;
    if (fs::is_directory(path, error)) {
        const fs::path probe = fs::path(path) / "orvanel-write-probe";
        std::ofstream out(probe);
        // Taken before close, after which is_open would be false in any case.
        const bool made = out.is_open();
        out.close();
        fs::remove(probe, error);
        return made;
    }
    std::ofstream out(path, std::ios::binary | std::ios::app);
    return out.is_open();
}

ReadOnly::ReadOnly(std::string path) : path_(std::move(path)) {
    std::error_code error;
    // Read before anything changes, since the destructor restores these permissions.
    before_ = fs::status(path_, error).permissions();
    if (PermissionsAreIgnored()) {
        // Both flags follow the command's result, so the destructor clears the attribute only if
        // it was really set.
        immutable_ = held_ = SetImmutable(path_, true);
        return;
    }
    // This replaces the whole permission set, so group and others lose theirs too. Execute stays
    // for the owner because a folder cannot be entered without it.
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_exec, error);
    held_ = !error && !StillWritable(path_);
}

ReadOnly::~ReadOnly() {
    if (immutable_) {
        SetImmutable(path_, false);
        return;
    }
    std::error_code error;
    fs::permissions(path_, before_, error);
}

// The folder is made even where the mount then fails, so files can still be written under it;
// check Held before relying on the size limit. For 64 kilobytes the option reads size=64k.
TinyDisk::TinyDisk(const TempFolder& folder, int kilobytes) : path_(folder.File("disk")) {
    fs::create_directory(path_);
    held_ = Succeeds(
        {"mount", "-t", "tmpfs", "-o", "size=" + std::to_string(kilobytes) + "k", "tmpfs", path_});
}

TinyDisk::~TinyDisk() {
    if (held_)
        Succeeds({"umount", path_});
}

std::string GeneratedColorFile(int count) {
    std::string text = "// generated\n";
    // C1 and C252 both have red 1, but green is 7 against 246 and blue 1 against 41. Blue grows by
    // 40 per 251 lines and stays within 255 up to a count of 1756.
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
    // Without a last palette the whole line is left out, whereas the POVExe line is written even
    // with nothing after the equals sign.
    if (!lastPalette.empty())
        text += "LastPalette=" + lastPalette + "\r\n";
    return text;
}

} // namespace orvanel::test
