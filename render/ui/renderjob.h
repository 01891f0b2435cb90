#pragma once

#include <QObject>
#include <QProcess>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/platform.h"
#include "render/outputtail.h"
#include "render/rendercommand.h"
#include "render/renderoutput.h"

namespace orvanel {

// One render of the palettes: the renderer in several processes side by side, each on a share
// of the frames. Each bitmap is moved into the program folder as a whole as soon as it is
// complete, and the verdict comes once every frame is in: a process still shutting down after
// its last frame delays nothing, and is ended then. Ending the job, or destroying it, ends every
// process it started.
class RenderJob final : public QObject, public StatusSource {
    Q_OBJECT
public:
    // paletteCount: the palettes of the table, which fix the bitmaps' names; frames: the
    // palettes to render, ascending; colorIncPath: the colour file, as a reason names it.
    RenderJob(std::string programFolder, int paletteCount, std::vector<int> frames,
              std::string colorIncPath);
    ~RenderJob() override;

    // Starts that many processes, each on a share of the frames with one render thread: the first
    // at once, false, with none left running, when it cannot start; the others from the event
    // loop once the box that shows the render has painted (Shown), or StartTheRest is called,
    // where one that cannot start fails the render.
    [[nodiscard]] bool Start(const RenderCommand& command, int processes);
    void StartTheRest();
    // Tells every process to end and returns at once; nothing more of the render is done. Stop,
    // or destroying the job, then waits for what has not yet ended.
    void EndProcesses();
    void Stop();
    [[nodiscard]] bool Running() const;
    [[nodiscard]] const RenderStatus& Status() const { return status_; }

    // Told of each palette whose bitmap has been moved into place, as soon as it is, and of the
    // verdict once every frame is in.
    void OnInstalled(std::function<void(int palette)> listener);
    void OnVerdict(std::function<void()> listener);

    std::string StatusText() const override;
    void OnStatusChange(std::function<void()> listener) override;
    void Shown() override { StartTheRest(); }

private:
    struct Worker {
        std::unique_ptr<QProcess> process;
        FrameShare share;
        OutputTail output;
        // Frames of the share moved into place, or found missing, first to last.
        int installed = 0;
        bool ended = false;
    };

    void StartNext();
    void ReadOutput(Worker& worker);
    void Finished(Worker& worker, int exitCode, QProcess::ExitStatus exitStatus);
    void FailedToStart(Worker& worker);
    // Moves the share's frames that are complete into the program folder, once each, in order;
    // a frame the renderer has reported but whose bitmap is still being written is looked at
    // again shortly.
    void InstallComplete(Worker& worker);
    [[nodiscard]] bool FrameComplete(const Worker& worker, int index) const;
    void InstallNext(Worker& worker);
    void CheckWritten();
    void GiveVerdictWhenAllIn();
    void Changed();

    std::string programFolder_;
    int paletteCount_;
    std::vector<int> frames_;
    std::string colorIncPath_;
    std::vector<std::unique_ptr<Worker>> workers_;
    RenderStatus status_;
    bool failed_ = false;
    QTimer writtenCheck_;
    // The processes still to start, from nextStart_ on; begun at the latest when othersDue_ ends,
    // should no box say it has painted.
    QTimer startNext_;
    QTimer othersDue_;
    std::size_t nextStart_ = 0;
    std::function<void()> listener_;
    std::function<void(int)> installed_;
    std::function<void()> verdictGiven_;
};

} // namespace orvanel
