#include "colorfileload.h"

#include <chrono>
#include <system_error>

#include "base/filestamp.h"
#include "base/systemfile.h"
#include "render/includepath.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

// Longer than the coarsest file time tick (two seconds on FAT): a file written this long before
// its read began gets a later time at its next change.
constexpr auto kSettledFor = std::chrono::seconds(3);

} // namespace

std::optional<ColorFileMemo::Stamp> ColorFileMemo::StampOf(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    const std::optional<FileStamp> file = FileStampOf(path);
    if (!file)
        return std::nullopt;
    return Stamp{path, file->size, file->written};
}

const ColorTable* ColorFileMemo::TableFor(const std::optional<Stamp>& now) const {
    return now && now == kept_ ? table_.get() : nullptr;
}

void ColorFileMemo::Keep(const std::optional<Stamp>& before, fs::file_time_type readStart,
                         const ColorTable& table) {
    if (!before || before->written > readStart - kSettledFor) {
        Forget();
        return;
    }
    if (!table_)
        table_ = std::make_unique<ColorTable>();
    *table_ = table;
    kept_ = before;
    normalized_ = false;
}

void ColorFileMemo::TakeNormalized(const ColorTable& table) {
    if (!kept_ || normalized_)
        return;
    *table_ = table;
    normalized_ = true;
}

void ColorFileMemo::Forget() { kept_.reset(); }

LoadResult LoadColorFile(ColorTable& table, const SettingsValues& settings, LoadFailure* failure,
                         ColorFileMemo* memo) {
    if (memo)
        memo->SetReused(false);
    if (settings.AllColorForms) {
        // Every form follows the file's includes too, which the memo does not look at.
        if (memo)
            memo->Forget();
        return LoadAllColorForms(table, settings.ColorIncPath, failure,
                                 RendererLibraryFolders(settings.PovExePath));
    }
    if (!memo)
        return LoadColorTable(table, settings.ColorIncPath, failure);
    const fs::file_time_type readStart = fs::file_time_type::clock::now();
    const std::optional<ColorFileMemo::Stamp> stamp = ColorFileMemo::StampOf(settings.ColorIncPath);
    // A file that can no longer be opened is read, to fail as it does.
    const ColorTable* kept = memo->TableFor(stamp);
    if (kept && SystemFile::OpenForReading(settings.ColorIncPath).IsOpen()) {
        table = *kept;
        memo->SetReused(true);
        return LoadResult::Completed;
    }
    const LoadResult result = LoadColorTable(table, settings.ColorIncPath, failure);
    if (result == LoadResult::Completed)
        memo->Keep(stamp, readStart, table);
    else
        memo->Forget();
    return result;
}

std::future<UnreadColors> CountUnreadColorForms(const SettingsValues& settings) {
    if (settings.AllColorForms) {
        std::promise<UnreadColors> none;
        none.set_value({});
        return none.get_future();
    }
    return std::async(std::launch::async,
                      [path = settings.ColorIncPath, povExe = settings.PovExePath] {
                          return UnreadColorsOfFile(path, RendererLibraryFolders(povExe));
                      });
}

} // namespace orvanel
