/*
 * Runs an Update from the reloaded table to the recorded bitmaps, rendering only the palettes
 * whose sources have changed where the renderer is watched. Each palette has a source, made of
 * digests of all it is drawn from; the sources wanted now are compared with the record kept in the
 * program folder. Palettes about to be rendered leave the record before the renderer starts and
 * return to it once their bitmaps are in. A watched render reports these through job_, while an
 * unwatched one is judged by file times after the user answers the box. The members wanted_,
 * record_ and installed_ belong to the latest render, so the job before must be gone before they
 * are replaced.
 */
#include "updatecycle.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "base/failuremessage.h"
#include "base/filewrite.h"
#include "base/paths.h"
#include "base/platformchoices.h"
#include "base/readfile.h"
#include "colour/palettelook.h"
#include "render/changedpalettes.h"
#include "render/colorfilelink.h"
#include "render/includepath.h"
#include "render/rendercommand.h"
#include "render/renderfolder.h"
#include "render/renderframes.h"
#include "render/renderheader.h"
#include "render/renderini.h"
#include "render/renderprocesses.h"
#include "render/sampleinclude.h"
#include "renderjob.h"
#include "scene/otherdeclarations.h"
#include "settings/seeding.h"
#include "settings/settingskeys.h"
#include "table/palettebitmap.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWaitText = "Wait for render to finish and click OK.";
constexpr const char* kNothingToRenderText = "No Colors to Render.";
// The sample scene is a page of text; a larger file is read no further for the record.
constexpr std::size_t kLongestScene = 1 << 20;
// File times may lag the clock by a tick of the system's own.
constexpr auto kFileTimeSlack = std::chrono::milliseconds(50);

} // namespace

UpdateCycle::UpdateCycle(UpdateHost host) : host_(std::move(host)) {}

// Defined here because the header only forward-declares RenderJob, and destroying job_ needs the
// complete type.
UpdateCycle::~UpdateCycle() = default;

void UpdateCycle::UpdateSamples() {
    // An earlier render still running (its box answered early) is told to end at once, and its
    // processes end beside the start-up sequence, which writes nothing of the render's; they are
    // waited for before anything is written.
    if (job_)
        job_->EndProcesses();
    // Read ahead where the file has changed, beside the start-up sequence's own read of it.
    declarations_.Prepare(host_.settings().ColorIncPath, LibraryFolders(), TableNames());
    host_.runStartupSequence();
    // Destroying the job waits for processes that have not yet ended, so nothing below writes
    // beside them.
    job_.reset();
    if (host_.colorFileUnreadable()) {
        CannotRead();
        return;
    }
    if (host_.table().ColorCount == 0) {
        NothingToRender();
        return;
    }
    // Asked for after the start-up sequence, which may have changed the settings and the table
    // that Prepare was given.
    const KnownDeclarations& declarations =
        declarations_.Of(host_.settings().ColorIncPath, LibraryFolders(), TableNames());
    if (!WriteSampleInclude(host_.table(), host_.programFolder, declarations.declarations)) {
        CannotWrite(kSampleIncludeName);
    } else if (StartRender(declarations, true)) {
        WaitForRender();
        // Set only for a render that is not watched; the user's answer to the box is then the only
        // sign that the bitmaps are done. A watched job records its own palettes through its
        // verdict.
        if (unwatchedStart_)
            RecordWrittenSince(*unwatchedStart_);
        host_.takeFocus();
    }
    // Reached after a failed write or start as well, but not after the two early returns above,
    // which leave the first reload standing.
    host_.runStartupSequence();
}

std::span<const std::string> UpdateCycle::TableNames() const {
    const ColorTable& table = host_.table();
    // Entries count from 1, so a table of 3 colours gives ColorName[1] to ColorName[3]. The span
    // points into the host's table and must not be kept across a reload.
    return {table.ColorName.data() + 1, static_cast<std::size_t>(table.ColorCount)};
}

std::vector<std::string> UpdateCycle::LibraryFolders() const {
    return RendererLibraryFolders(host_.settings().PovExePath);
}

bool UpdateCycle::StartRender() {
    if (host_.table().ColorCount == 0) {
        // An earlier render is ended even when there is nothing to put in its place.
        job_.reset();
        NothingToRender();
        return false;
    }
    return StartRender(
        declarations_.Of(host_.settings().ColorIncPath, LibraryFolders(), TableNames()), false);
}

void UpdateCycle::ReadDeclarationsAhead() {
    declarations_.Prepare(host_.settings().ColorIncPath, LibraryFolders(), TableNames());
}

bool UpdateCycle::StartRender(const KnownDeclarations& declarations, bool boxFollows) {
    // One render at a time: a new one must not write beside the one before.
    job_.reset();
    unwatchedStart_.reset();
    const int palettes = ComputePaletteCount(host_.table().ColorCount);
    const SettingsValues& settings = host_.settings();
    // The link comes before the header, whose include of the colour file depends on whether it
    // could be made.
    const bool linked = LinkColorFile(host_.programFolder, settings.ColorIncPath);
    const std::string lead = RenderHeaderLead(StockColorsOf(settings.PovExePath),
                                              ColorFileInclude(settings.ColorIncPath, linked));
    bool started =
        WriteRenderFiles(PaletteFramesFor(palettes).finalFrame, lead, declarations.declarations);
    if (started) {
        wanted_ = WantedSources(palettes, lead, declarations);
        record_ = ReadPaletteRecord(host_.programFolder).record;
        // Compared against the record before ForgetPalettes thins it out. The forgetting comes
        // before the start, so a render cut short leaves its palettes unrecorded and they count as
        // changed next time.
        std::vector<int> changed = PalettesToRender(host_.programFolder, record_, wanted_);
        ForgetPalettes(changed);
        started = StartRenderer(palettes, std::move(changed), boxFollows);
    }
    host_.takeFocus();
    return started;
}

bool UpdateCycle::WriteRenderFiles(int finalFrame, const std::string& headerLead,
                                   const OtherDeclarations& declarations) {
    if (!WriteRenderIni(host_.programFolder, finalFrame)) {
        CannotWrite(kRenderIniName);
        return false;
    }
    if (!WriteRenderHeader(host_.programFolder,
                           headerLead + RenderHeaderEntries(host_.table(), declarations))) {
        CannotWrite(kRenderHeaderName);
        return false;
    }
    if (platform::kRendererIsWatched && !PrepareRenderFolder(host_.programFolder)) {
        CannotWrite(kRenderFolderName);
        return false;
    }
    return true;
}

std::vector<PaletteSource> UpdateCycle::WantedSources(int paletteCount,
                                                      const std::string& headerLead,
                                                      const KnownDeclarations& declarations) {
    const SettingsValues& settings = host_.settings();
    // A scene that cannot be read counts as empty text, so it does not stop the render.
    const std::string scene =
        ReadWholeFile(InFolder(host_.programFolder, kSampleSceneName), kLongestScene)
            .value_or(std::string());
    const std::string renderer =
        FileIdentity(ProgramPathOf(settings.PovExePath).value_or(settings.PovExePath));
    // The entries' lines of the header and the sample include follow from the entries and from
    // what else the colour file declares.
    const std::string shared =
        FieldsDigest({scene, headerLead, renderer, settings.ColorIncPath, declarations.digest});
    std::vector<PaletteSource> sources;
    for (int palette = 1; palette <= paletteCount; ++palette)
        sources.push_back(
            {PaletteEntriesDigest(host_.table(), palette, paletteCount, LookName(settings.Look)),
             shared});
    return sources;
}

bool UpdateCycle::StartRenderer(int paletteCount, std::vector<int> palettes, bool boxFollows) {
    std::optional<RenderCommand> command =
        MakeRenderCommand(host_.settings().PovExePath, host_.programFolder, host_.settings().Look);
    bool started = false;
    if (command && platform::kRendererIsWatched) {
        const int processes =
            RendererProcesses(static_cast<int>(palettes.size()), AvailableMemory());
        auto job = std::make_unique<RenderJob>(host_.programFolder, paletteCount,
                                               std::move(palettes), host_.settings().ColorIncPath);
        // Emptied before the job starts, so that the verdict records only the palettes this render
        // has moved into place.
        installed_.clear();
        job->OnInstalled([this](int palette) { installed_.push_back(palette); });
        // The verdict comes for a failed render too, so the palettes that did come in are
        // recorded. A job ended early gives none, and its palettes stay forgotten.
        job->OnVerdict([this] { RecordPalettes(installed_); });
        started = job->Start(*command, processes);
        // With no box to report that it has painted, the remaining processes are released here
        // instead of waiting for the job's timer.
        if (started && !boxFollows)
            job->StartTheRest();
        if (started)
            job_ = std::move(job);
    } else if (command) {
        // The renderer started through the platform renders every palette by the settings file.
        unwatchedStart_ = fs::file_time_type::clock::now() - kFileTimeSlack;
        started = host_.platform.StartProgram(command->program, command->arguments,
                                              command->workingFolder);
        if (!started)
            unwatchedStart_.reset();
    }
    // Also reached when no command could be made from the settings.
    if (!started)
        CannotStart();
    return started;
}

// Keeps the entries of palettes that are not about to be rendered: with 3 palettes and {2} given,
// those of 1 and 3 stay. Names belonging to another palette count are never looked up and so drop
// out. The binary search needs palettes in ascending order.
void UpdateCycle::ForgetPalettes(const std::vector<int>& palettes) {
    const int paletteCount = static_cast<int>(wanted_.size());
    PaletteRecord kept;
    for (int palette = 1; palette <= paletteCount; ++palette) {
        const std::string bitmap = PaletteBitmapName(palette, paletteCount);
        auto found = record_.find(bitmap);
        if (found != record_.end() && !std::ranges::binary_search(palettes, palette))
            kept.insert(*found);
    }
    // An unchanged record is not written again.
    if (kept == record_)
        return;
    record_ = std::move(kept);
    WriteRecord();
}

void UpdateCycle::RecordPalettes(const std::vector<int>& palettes) {
    if (palettes.empty())
        return;
    const int paletteCount = static_cast<int>(wanted_.size());
    // Palettes count from 1 and wanted_ from 0, so palette 1 takes wanted_[0].
    for (int palette : palettes)
        record_[PaletteBitmapName(palette, paletteCount)] = wanted_[palette - 1];
    WriteRecord();
}

void UpdateCycle::WriteRecord() {
    // A record that cannot be brought up to date must not speak for the bitmaps.
    if (!WritePaletteRecord(host_.programFolder, record_)) {
        std::error_code error;
        fs::remove(InFolder(host_.programFolder, kPaletteStampName), error);
    }
}

void UpdateCycle::RecordWrittenSince(fs::file_time_type started) {
    const int paletteCount = static_cast<int>(wanted_.size());
    std::vector<int> written;
    for (int palette = 1; palette <= paletteCount; ++palette) {
        const std::string path =
            InFolder(host_.programFolder, PaletteBitmapName(palette, paletteCount));
        std::error_code error;
        const fs::file_time_type time = fs::last_write_time(path, error);
        // The error is tested first, as the time means nothing for a missing file. The start was
        // set back by 50 ms, so a bitmap stamped 10 ms before the real start still counts, while
        // one from an earlier render is left out.
        if (!error && time >= started && BitmapFileComplete(path))
            written.push_back(palette);
    }
    RecordPalettes(written);
}

void UpdateCycle::WaitForRender() {
    // The job serves as the box's source of status, and its Shown lets the processes after the
    // first start.
    if (job_)
        host_.platform.ShowWaitMessage({kWaitText}, *job_);
    else
        host_.platform.ShowMessage({kWaitText});
}

void UpdateCycle::CannotWrite(const std::string& name) {
    host_.platform.ShowMessage({CannotWriteMessage(InFolder(host_.programFolder, name))});
}

// With no path set, the message names the settings key instead of a blank; CannotStart does the
// same.
void UpdateCycle::CannotRead() {
    const std::string& colorInc = host_.settings().ColorIncPath;
    host_.platform.ShowMessage({CannotReadMessage(colorInc.empty() ? kPovColorIncKey : colorInc)});
}

void UpdateCycle::CannotStart() {
    const std::string& povExe = host_.settings().PovExePath;
    host_.platform.ShowMessage({CannotStartMessage(povExe.empty() ? kPovExeKey : povExe)});
}

void UpdateCycle::NothingToRender() { host_.platform.ShowMessage({kNothingToRenderText}); }

} // namespace orvanel
