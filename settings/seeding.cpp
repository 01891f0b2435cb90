#include "seeding.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

#include "base/filewrite.h"
#include "base/paths.h"
#include "base/readfile.h"
#include "base/systemfile.h"
#include "profilefile.h"
#include "settingskeys.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

// The files a user's program folder starts with.
constexpr const char* kSeedNames[] = {kColorFileName, kSampleSceneName, kIniFileName};

// A seed is a colour file or the sample scene: far below this, and never a device read for ever.
constexpr std::size_t kMostSeedBytes = 16 << 20;

std::vector<fs::path> RendererFoldersIn(const std::string& share) {
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::directory_iterator entry(share, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with("povray"))
            folders.push_back(entry->path());
    }
    // povray-3.7 before povray-3.6 before a bare povray.
    std::sort(folders.rbegin(), folders.rend());
    return folders;
}

struct SeedFile {
    std::string path;
    std::function<std::optional<std::string>()> bytes;
};

// A missing source is no failure of the folder: the file is left out, and a later start that
// finds the source seeds it. Whatever stands at the name, a dangling link too, is left alone, so
// nothing is written through it.
bool WriteIfMissing(const SeedFile& seed) {
    if (FileExists(seed.path) || SomethingStandsAt(seed.path))
        return true;
    std::optional<std::string> bytes = seed.bytes();
    return !bytes || ReplaceGeneratedFile(seed.path, *bytes);
}

} // namespace

std::optional<std::string> FindStockColorFile(const std::vector<std::string>& shareFolders) {
    for (const std::string& share : shareFolders) {
        for (const fs::path& folder : RendererFoldersIn(share)) {
            fs::path file = folder / "include" / kColorFileName;
            std::error_code error;
            if (fs::is_regular_file(file, error))
                return file.string();
        }
    }
    return std::nullopt;
}

bool IsSeeded(const std::string& folder) {
    return std::all_of(std::begin(kSeedNames), std::end(kSeedNames),
                       [&](const char* name) { return FileExists(InFolder(folder, name)); });
}

std::string SeedSettingsText(const std::string& povExe, const std::string& colorIncPath) {
    std::string text = WithProfileValue("", kIniSectionName, kPovExeKey, povExe);
    return WithProfileValue(text, kIniSectionName, kPovColorIncKey, colorIncPath);
}

bool SeedProgramFolder(const std::string& folder, const SeedSources& sources) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error))
        return false;
    const std::string colorFile = InFolder(folder, kColorFileName);
    const SeedFile seeds[] = {
        {colorFile,
         [&] {
             return sources.stockColorFile ? ReadWholeFile(*sources.stockColorFile, kMostSeedBytes)
                                           : std::nullopt;
         }},
        {InFolder(folder, kSampleSceneName),
         [&] { return ReadWholeFile(sources.sampleScene, kMostSeedBytes); }},
        {InFolder(folder, kIniFileName),
         [&] { return std::optional(SeedSettingsText(sources.povExe, colorFile)); }},
    };
    bool written = true;
    for (const SeedFile& seed : seeds)
        written = WriteIfMissing(seed) && written;
    return written;
}

} // namespace orvanel
