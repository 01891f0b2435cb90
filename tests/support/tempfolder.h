#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvanel::testing {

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

// The path in double quotes, as the renderer takes it.
std::string Quoted(const std::string& path);

// A colour file of count declaration lines named C1, C2, ... with distinct components.
std::string GeneratedColorFile(int count);
// The settings file naming a colour file, in the program's own CR LF form.
std::string SettingsText(const std::string& colorIncPath, const std::string& povExePath = "",
                         const std::string& lastPalette = "");

} // namespace orvanel::testing
