#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/platform.h"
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
// the renderer started, and everything reloaded once the user says rendering has finished; a
// colour file that cannot be read is named to the user and nothing is rendered. It owns the
// render it started: a new one, or its own end, ends the one before.
class UpdateCycle {
public:
    explicit UpdateCycle(UpdateHost host);
    ~UpdateCycle();
    UpdateCycle(const UpdateCycle&) = delete;
    UpdateCycle& operator=(const UpdateCycle&) = delete;

    void UpdateSamples();
    // False when the renderer was not started; the reason has been shown.
    bool StartRender();

private:
    [[nodiscard]] bool WriteRenderFiles(int finalFrame);
    [[nodiscard]] bool StartRenderer(int paletteCount);
    void WaitForRender();
    void CannotWrite(const std::string& name);
    void CannotStart();
    void CannotRead();

    UpdateHost host_;
    std::unique_ptr<RenderJob> job_;
};

} // namespace orvanel
