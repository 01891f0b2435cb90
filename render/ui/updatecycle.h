#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/platform.h"
#include "render/declarationcache.h"
#include "render/palettestamp.h"
#include "scene/otherdeclarations.h"
#include "settings/settings.h"
#include "table/colortable.h"

namespace orvanel {

class RenderJob;

// What the update cycle needs of the window it runs for.
struct UpdateHost {
    std::string programFolder;
    Platform& platform;
    // The settings values and the table as the latest start-up sequence left them.
    std::function<const SettingsValues&()> settings;
    std::function<const ColorTable&()> table;
    std::function<void()> runStartupSequence;
    // True when the latest start-up sequence could not read the colour file.
    std::function<bool()> colorFileUnreadable;
    std::function<void()> takeFocus;
};

// The update cycle: the table reloaded, the sample include, render settings and header written,
// the renderer started on the palettes that changed, and everything reloaded once the user says
// rendering has finished; a colour file that cannot be read, or a table without colours, is
// named to the user and nothing is rendered. It owns the render it started: a new one, or its
// own end, ends the one before. Each palette is recorded as its bitmap comes in.
class UpdateCycle {
public:
    explicit UpdateCycle(UpdateHost host);
    ~UpdateCycle();
    UpdateCycle(const UpdateCycle&) = delete;
    UpdateCycle& operator=(const UpdateCycle&) = delete;

    void UpdateSamples();
    // Reads ahead, on a thread of its own, what the colour file declares besides its colours,
    // for the next Update: once a load completes, or a colour has been added.
    void ReadDeclarationsAhead();
    // False when the renderer was not started; the reason has been shown.
    bool StartRender();

private:
    // The renderer's include folders, where the colour file's includes are looked for.
    [[nodiscard]] std::vector<std::string> LibraryFolders() const;
    // The names the declarations must answer for: the entries go into the scene by them.
    [[nodiscard]] std::span<const std::string> TableNames() const;
    // declarations: what the colour file declares besides its colours, read once per cycle;
    // boxFollows: the wait box follows, and the renderer's processes after the first start once
    // it has painted.
    bool StartRender(const KnownDeclarations& declarations, bool boxFollows);
    [[nodiscard]] bool WriteRenderFiles(int finalFrame, const std::string& headerLead,
                                        const OtherDeclarations& declarations);
    // What each palette would be rendered from now, palette 1 first.
    [[nodiscard]] std::vector<PaletteSource> WantedSources(int paletteCount,
                                                           const std::string& headerLead,
                                                           const KnownDeclarations& declarations);
    [[nodiscard]] bool StartRenderer(int paletteCount, std::vector<int> palettes, bool boxFollows);
    // Before the render: the record no longer speaks for the bitmaps about to be replaced, nor
    // for bitmaps of another palette count.
    void ForgetPalettes(const std::vector<int>& palettes);
    // Once the render is in: the palettes rendered, each as rendered from what it was wanted from.
    void RecordPalettes(const std::vector<int>& palettes);
    // Where the render is not watched: the palettes whose bitmaps are complete and were written
    // since the render started, once the user says it has finished.
    void RecordWrittenSince(std::filesystem::file_time_type started);
    void WriteRecord();
    void WaitForRender();
    void CannotWrite(const std::string& name);
    void CannotStart();
    void CannotRead();
    void NothingToRender();

    UpdateHost host_;
    std::unique_ptr<RenderJob> job_;
    // What the latest render was started for, and the record as it now stands.
    std::vector<PaletteSource> wanted_;
    PaletteRecord record_;
    std::vector<int> installed_;
    std::optional<std::filesystem::file_time_type> unwatchedStart_;
    DeclarationCache declarations_;
};

} // namespace orvanel
