// The update cycle: the table reloaded, the sample include and render settings written, the
// renderer started, and everything reloaded once the user says rendering has finished.
#include "mainwindow/ui/frmcolor.h"
#include "render/rendercommand.h"
#include "render/renderini.h"
#include "render/sampleinclude.h"
#include "settings/paths.h"

namespace orvanel {

namespace {

std::string CannotWrite(const std::string& path) { return "Cannot Write to " + path + "."; }

} // namespace

void FrmColor::cmdUpdateSamples_Click() { UpdateSamples(); }

void FrmColor::cmdRenderSamples_Click() { StartRender(); }

bool FrmColor::StartRender() {
    const int frames = FrameCount(state_.table->ColorCount);
    if (!WriteRenderIni(programFolder_, frames)) {
        platform_.ShowMessage({CannotWrite(InFolder(programFolder_, kRenderIniName))});
        return false;
    }
    const SettingsValues& settings = state_.settings;
    std::optional<RenderCommand> command =
        MakeRenderCommand(settings.PovExePath, settings.ColorIncPath, programFolder_);
    bool started = command && platform_.StartProgram(command->program, command->arguments,
                                                     command->workingFolder);
    if (!started) {
        const std::string& program = settings.PovExePath.empty() ? "POVExe" : settings.PovExePath;
        platform_.ShowMessage({"Cannot Start " + program + "."});
    }
    activateWindow();
    return started;
}

void FrmColor::UpdateSamples() {
    StartupSequence();
    if (!WriteSampleInclude(*state_.table, programFolder_)) {
        platform_.ShowMessage({CannotWrite(InFolder(programFolder_, kSampleIncludeName))});
    } else if (StartRender()) {
        platform_.ShowMessage({"Wait for render to finish and click OK."});
        activateWindow();
    }
    StartupSequence();
}

} // namespace orvanel
