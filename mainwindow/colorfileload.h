#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "scene/colorforms.h"
#include "settings/settings.h"
#include "table/colorloader.h"

namespace orvanel {

// The table a load of the colour file's declaration lines gave, kept while the file stays as it
// was read: every Update runs the start-up sequence twice, and a long file left as it was need
// not be read again.
class ColorFileMemo {
public:
    // The file as it stood before a read: a change to it gives another stamp.
    struct Stamp {
        std::string path;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        bool operator==(const Stamp&) const = default;
    };

    [[nodiscard]] static std::optional<Stamp> StampOf(const std::string& path);
    // The table kept for the file as it stands now, if any.
    [[nodiscard]] const ColorTable* TableFor(const std::optional<Stamp>& now) const;
    // Keeps the table of a completed load, when the file had been left alone long enough before
    // its read that a later change cannot give the same stamp; forgets it otherwise.
    void Keep(const std::optional<Stamp>& before, std::filesystem::file_time_type readStart,
              const ColorTable& table);
    void Forget();
    // The last load took the table kept: the file is as it was read before.
    [[nodiscard]] bool Reused() const { return reused_; }
    void SetReused(bool reused) { reused_ = reused; }
    // The table kept replaced by the same table normalised, which later loads of the file as it
    // stands then give as it is, so that a start-up sequence of a file left alone need not
    // normalise it again.
    void TakeNormalized(const ColorTable& table);
    // The last load gave a table already normalised.
    [[nodiscard]] bool GaveNormalized() const { return reused_ && normalized_; }

private:
    std::optional<Stamp> kept_;
    bool reused_ = false;
    bool normalized_ = false;
    std::unique_ptr<ColorTable> table_;
};

// Loads the colour file as the settings ask: every colour form with AllColorForms, its
// declaration lines otherwise, taken from the memo where the file is as it was read.
[[nodiscard]] LoadResult LoadColorFile(ColorTable& table, const SettingsValues& settings,
                                       LoadFailure* failure, ColorFileMemo* memo = nullptr);

// The colours of the colour file the load left unread or read otherwise than the renderer does,
// none when every form is read, counted on a thread of its own: begun as the load completes and
// taken whenever it is done, so reading the file a second time costs the start-up and its paint
// nothing.
[[nodiscard]] std::future<UnreadColors> CountUnreadColorForms(const SettingsValues& settings);

} // namespace orvanel
