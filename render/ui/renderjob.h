#pragma once

#include <QObject>
#include <QProcess>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/platform.h"
#include "render/rendercommand.h"
#include "render/renderstatus.h"

namespace orvanel {

// One render of the palettes: the renderer in several processes side by side, each on a share
// of the frames. Each bitmap a process completes is moved into the program folder as a whole;
// the status counts them and, once every process has ended, gives the verdict. Ending the job,
// or destroying it, ends every process it started.
class RenderJob final : public QObject, public StatusSource {
    Q_OBJECT
public:
    // paletteCount: the palettes of the table, which fix the frames rendered and the bitmaps'
    // names; colorIncPath: the colour file, as a reason names it.
    RenderJob(std::string programFolder, int paletteCount, std::string colorIncPath);
    ~RenderJob() override;

    // Starts a process for each share; false, with none left running, when one cannot start.
    [[nodiscard]] bool Start(const RenderCommand& command, int workers);
    void Stop();
    [[nodiscard]] bool Running() const;
    [[nodiscard]] const RenderStatus& Status() const { return status_; }

    std::string StatusText() const override;
    void OnStatusChange(std::function<void()> listener) override;

private:
    struct Worker {
        std::unique_ptr<QProcess> process;
        FrameShare share;
        std::string output;
        int installed = 0;
    };

    void ReadOutput(Worker& worker);
    void Finished(Worker& worker, int exitCode, QProcess::ExitStatus exitStatus);
    // Moves the first `complete` frames of the share into the program folder, once each.
    void Install(Worker& worker, int complete);
    void Changed();

    std::string programFolder_;
    int paletteCount_;
    std::string colorIncPath_;
    std::vector<std::unique_ptr<Worker>> workers_;
    RenderStatus status_;
    bool failed_ = false;
    std::function<void()> listener_;
};

} // namespace orvanel
