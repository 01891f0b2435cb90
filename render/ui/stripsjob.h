#pragma once

#include <QObject>
#include <QProcess>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/mapstrips.h"
#include "render/rendercommand.h"
#include "render/renderoutput.h"
#include "scene/colormaps.h"
#include "settings/settings.h"

namespace orvanel {

// One render of the colour maps' strips in the background: the scene written, the renderer
// started on it, its progress read as it prints, and the picture put in place with its record
// only once it is complete. Destroying the job ends the renderer.
class StripsJob final : public QObject {
    Q_OBJECT
public:
    StripsJob(std::string programFolder, StripFiles files, std::vector<ColorMap> maps,
              PaletteLook look);
    ~StripsJob() override;

    // False, with the reason in the status, when the scene cannot be written or the renderer
    // cannot start.
    bool Start(const RenderCommand& command);
    [[nodiscard]] RenderVerdict Verdict() const { return verdict_; }
    // The line the window shows: progress, then the verdict and, on failure, the renderer's
    // reason after a CR.
    [[nodiscard]] std::string StatusText() const;

signals:
    void changed();

private:
    void ReadOutput();
    void Finished(int exitCode, QProcess::ExitStatus exitStatus);
    void Fail(std::string reason);

    std::string programFolder_;
    StripFiles files_;
    std::vector<ColorMap> maps_;
    PaletteLook look_;
    QProcess process_;
    std::string output_;
    RenderVerdict verdict_ = RenderVerdict::Running;
    std::string reason_;
};

// A render of the maps' strips into the files of stem, started on the settings' renderer in
// their look, its status changes going to changed; null when the settings name no renderer.
[[nodiscard]] std::unique_ptr<StripsJob> StartStripsJob(const std::string& programFolder,
                                                        const std::string& stem,
                                                        std::vector<ColorMap> maps,
                                                        const SettingsValues& settings,
                                                        std::function<void()> changed);

} // namespace orvanel
