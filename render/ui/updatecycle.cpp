#include "updatecycle.h"

#include "base/filewrite.h"
#include "base/paths.h"
#include "base/platformchoices.h"
#include "colour/palettelook.h"
#include "render/colorfilelink.h"
#include "render/includepath.h"
#include "render/palettestamp.h"
#include "render/rendercommand.h"
#include "render/renderfolder.h"
#include "render/renderframes.h"
#include "render/renderheader.h"
#include "render/renderini.h"
#include "render/renderprocesses.h"
#include "render/sampleinclude.h"
#include "renderjob.h"
#include "scene/otherdeclarations.h"
#include "settings/settingskeys.h"
#include "table/palettebitmap.h"

namespace orvanel {

namespace {

constexpr const char* kWaitText = "Wait for render to finish and click OK.";

} // namespace

UpdateCycle::UpdateCycle(UpdateHost host) : host_(std::move(host)) {}

UpdateCycle::~UpdateCycle() = default;

void UpdateCycle::UpdateSamples() {
    // An earlier render still running (its box answered early) ends before anything is written.
    job_.reset();
    host_.runStartupSequence();
    if (host_.colorFileUnreadable()) {
        CannotRead();
        return;
    }
    if (!WriteSampleInclude(host_.table(), host_.programFolder,
                            OtherDeclarationsOf(host_.settings().ColorIncPath))) {
        CannotWrite(kSampleIncludeName);
    } else if (StartRender()) {
        WaitForRender();
        // Bitmaps the renderer failed to make show no table it was asked for.
        if (job_ && job_->Status().verdict == RenderVerdict::Failed)
            RemovePaletteStamp(host_.programFolder);
        host_.takeFocus();
    }
    host_.runStartupSequence();
}

bool UpdateCycle::StartRender() {
    // One render at a time: a new one must not write beside the one before.
    job_.reset();
    const int palettes = ComputePaletteCount(host_.table().ColorCount);
    const bool started =
        WriteRenderFiles(PaletteFramesFor(palettes).finalFrame) && StartRenderer(palettes);
    // The record beside the bitmaps of the table they are being rendered from, in today's look.
    if (started &&
        !WritePaletteStamp(host_.programFolder,
                           PaletteDigest(host_.table(), LookName(host_.settings().Look))))
        RemovePaletteStamp(host_.programFolder);
    host_.takeFocus();
    return started;
}

bool UpdateCycle::WriteRenderFiles(int finalFrame) {
    if (!WriteRenderIni(host_.programFolder, finalFrame)) {
        CannotWrite(kRenderIniName);
        return false;
    }
    const SettingsValues& settings = host_.settings();
    const bool linked = LinkColorFile(host_.programFolder, settings.ColorIncPath);
    const std::string header = RenderHeaderText(host_.table(), StockColorsOf(settings.PovExePath),
                                                ColorFileInclude(settings.ColorIncPath, linked),
                                                OtherDeclarationsOf(settings.ColorIncPath));
    if (!WriteRenderHeader(host_.programFolder, header)) {
        CannotWrite(kRenderHeaderName);
        return false;
    }
    if (platform::kRendererIsWatched && !PrepareRenderFolder(host_.programFolder)) {
        CannotWrite(kRenderFolderName);
        return false;
    }
    return true;
}

bool UpdateCycle::StartRenderer(int paletteCount) {
    std::optional<RenderCommand> command =
        MakeRenderCommand(host_.settings().PovExePath, host_.programFolder, host_.settings().Look);
    bool started = false;
    if (command && platform::kRendererIsWatched) {
        auto job = std::make_unique<RenderJob>(host_.programFolder, paletteCount,
                                               host_.settings().ColorIncPath);
        started = job->Start(*command, RendererProcesses(PaletteFramesFor(paletteCount).rendered,
                                                         AvailableMemory()));
        if (started)
            job_ = std::move(job);
    } else if (command) {
        started = host_.platform.StartProgram(command->program, command->arguments,
                                              command->workingFolder);
    }
    if (!started)
        CannotStart();
    return started;
}

void UpdateCycle::WaitForRender() {
    if (job_)
        host_.platform.ShowWaitMessage({kWaitText}, *job_);
    else
        host_.platform.ShowMessage({kWaitText});
}

void UpdateCycle::CannotWrite(const std::string& name) {
    host_.platform.ShowMessage({CannotWriteMessage(InFolder(host_.programFolder, name))});
}

void UpdateCycle::CannotRead() {
    const std::string& colorInc = host_.settings().ColorIncPath;
    host_.platform.ShowMessage(
        {"Cannot Read " + (colorInc.empty() ? "PovColorInc" : colorInc) + "."});
}

void UpdateCycle::CannotStart() {
    const std::string& povExe = host_.settings().PovExePath;
    host_.platform.ShowMessage({"Cannot Start " + (povExe.empty() ? kPovExeKey : povExe) + "."});
}

} // namespace orvanel
