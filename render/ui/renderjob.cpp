#include "renderjob.h"

#include <QStringList>

#include <algorithm>

#include "base/ui/processstart.h"
#include "render/renderfolder.h"
#include "render/renderframes.h"
#include "render/renderoutput.h"
#include "table/palettebitmap.h"

namespace orvanel {

namespace {

// A process that does not end when told to is not waited for longer than this.
constexpr int kStopWaitMs = 3000;
// How soon a bitmap the renderer has reported, but not yet finished writing, is looked at again.
constexpr int kWrittenCheckMs = 5;
// The longest the processes after the first wait for the box to paint.
constexpr int kOthersDueMs = 100;

// Both ends belong to the share: frames 4 to 6 are three.
int ShareLength(FrameShare share) { return share.last - share.first + 1; }

std::unique_ptr<QProcess> MakeProcess(const RenderCommand& command) {
    auto process = std::make_unique<QProcess>();
    SetUpProcess(*process, command.program, command.arguments, command.workingFolder, true);
    // Progress lines and error messages must land in one text, since frames and the failure reason
    // are both read from Worker::output.
    process->setProcessChannelMode(QProcess::MergedChannels);
    return process;
}

std::string ExitReason(int exitCode, QProcess::ExitStatus exitStatus) {
    if (exitStatus == QProcess::CrashExit)
        return "The renderer crashed.";
    return "The renderer ended with exit code " + std::to_string(exitCode) + ".";
}

} // namespace

RenderJob::RenderJob(std::string programFolder, int paletteCount, std::vector<int> frames,
                     std::string colorIncPath)
    : programFolder_(std::move(programFolder)), paletteCount_(paletteCount),
      frames_(std::move(frames)), colorIncPath_(std::move(colorIncPath)) {
    writtenCheck_.setSingleShot(true);
    writtenCheck_.setInterval(kWrittenCheckMs);
    connect(&writtenCheck_, &QTimer::timeout, this, &RenderJob::CheckWritten);
    startNext_.setInterval(0);
    connect(&startNext_, &QTimer::timeout, this, &RenderJob::StartNext);
    othersDue_.setSingleShot(true);
    othersDue_.setInterval(kOthersDueMs);
    connect(&othersDue_, &QTimer::timeout, this, &RenderJob::StartTheRest);
}

RenderJob::~RenderJob() { Stop(); }

bool RenderJob::Start(const RenderCommand& command, int processes) {
    const std::vector<FrameShare> shares = ShareFrames(frames_, processes);
    status_.palettes = 0;
    for (FrameShare share : shares)
        status_.palettes += ShareLength(share);
    for (FrameShare share : shares) {
        auto worker = std::make_unique<Worker>();
        worker->share = share;
        // One render thread each: a frame is mostly parsing, which one thread does anyway.
        worker->process = MakeProcess(ForFrameShare(command, share, 1));
        Worker& w = *worker;
        connect(w.process.get(), &QProcess::readyRead, this, [this, &w] { ReadOutput(w); });
        connect(w.process.get(), &QProcess::finished, this,
                [this, &w](int code, QProcess::ExitStatus exit) { Finished(w, code, exit); });
        connect(w.process.get(), &QProcess::errorOccurred, this,
                [this, &w](QProcess::ProcessError e) {
                    if (e == QProcess::FailedToStart)
                        FailedToStart(w);
                });
        workers_.push_back(std::move(worker));
    }
    if (workers_.empty())
        return true;
    // The first start says whether the renderer starts at all. The others start from the event
    // loop, one at a time, once the box is painted: each start costs the window's thread a fork.
    // One that fails then fails the render.
    QProcess& first = *workers_.front()->process;
    first.start();
    if (!first.waitForStarted()) {
        Stop();
        return false;
    }
    nextStart_ = 1;
    if (workers_.size() > 1)
        othersDue_.start();
    return true;
}

void RenderJob::StartTheRest() {
    othersDue_.stop();
    if (nextStart_ > 0 && nextStart_ < workers_.size())
        startNext_.start();
}

void RenderJob::StartNext() {
    if (nextStart_ < workers_.size())
        workers_[nextStart_++]->process->start();
    if (nextStart_ >= workers_.size())
        startNext_.stop();
}

void RenderJob::EndProcesses() {
    writtenCheck_.stop();
    startNext_.stop();
    othersDue_.stop();
    nextStart_ = workers_.size();
    // Every process is told first, so that they end side by side rather than one after another.
    for (const std::unique_ptr<Worker>& worker : workers_) {
        QProcess& process = *worker->process;
        process.disconnect(this);
        if (process.state() != QProcess::NotRunning)
            EndProcess(process);
    }
}

void RenderJob::Stop() {
    EndProcesses();
    for (const std::unique_ptr<Worker>& worker : workers_) {
        if (worker->process->state() != QProcess::NotRunning)
            worker->process->waitForFinished(kStopWaitMs);
    }
    workers_.clear();
}

bool RenderJob::Running() const {
    return std::any_of(workers_.begin(), workers_.end(), [](const std::unique_ptr<Worker>& w) {
        return w->process->state() != QProcess::NotRunning;
    });
}

void RenderJob::OnInstalled(std::function<void(int)> listener) { installed_ = std::move(listener); }

void RenderJob::OnVerdict(std::function<void()> listener) { verdictGiven_ = std::move(listener); }

std::string RenderJob::StatusText() const { return RenderStatusText(status_); }

void RenderJob::OnStatusChange(std::function<void()> listener) { listener_ = std::move(listener); }

void RenderJob::ReadOutput(Worker& worker) {
    const QByteArray bytes = worker.process->readAll();
    worker.output.Add(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    InstallComplete(worker);
}

void RenderJob::Finished(Worker& worker, int exitCode, QProcess::ExitStatus exitStatus) {
    ReadOutput(worker);
    worker.ended = true;
    const bool succeeded = exitStatus == QProcess::NormalExit && exitCode == 0;
    if (succeeded) {
        while (worker.installed < ShareLength(worker.share))
            InstallNext(worker);
    } else if (worker.installed < ShareLength(worker.share) && !failed_) {
        // A process that fails after its last frame is in has cost nothing.
        failed_ = true;
        std::string reason = NamingColorFile(worker.output.FailureReason(), colorIncPath_);
        status_.reason = reason.empty() ? ExitReason(exitCode, exitStatus) : reason;
    }
    GiveVerdictWhenAllIn();
    Changed();
}

void RenderJob::FailedToStart(Worker& worker) {
    if (worker.ended)
        return;
    worker.ended = true;
    if (!failed_) {
        failed_ = true;
        status_.reason = "The renderer could not be started.";
    }
    GiveVerdictWhenAllIn();
    Changed();
}

void RenderJob::InstallComplete(Worker& worker) {
    const int before = status_.rendered;
    const RenderVerdict verdict = status_.verdict;
    const int length = ShareLength(worker.share);
    while (worker.installed < length && FrameComplete(worker, worker.installed))
        InstallNext(worker);
    if (worker.installed < std::min(length, worker.output.FramesWritten()))
        writtenCheck_.start();
    GiveVerdictWhenAllIn();
    if (status_.rendered != before || status_.verdict != verdict)
        Changed();
}

bool RenderJob::FrameComplete(const Worker& worker, int index) const {
    // The renderer begins a frame only once the one before is written.
    if (index < worker.output.FramesBegun() - 1)
        return true;
    // It prints a frame's statistics as it writes the bitmap, sometimes just before the end.
    return index < worker.output.FramesWritten() &&
           RenderedBitmapComplete(programFolder_,
                                  PaletteBitmapName(worker.share.first + index, paletteCount_));
}

void RenderJob::InstallNext(Worker& worker) {
    const int frame = worker.share.first + worker.installed;
    ++worker.installed;
    if (!InstallRenderedBitmap(programFolder_, PaletteBitmapName(frame, paletteCount_)))
        return;
    ++status_.rendered;
    if (installed_)
        installed_(frame);
}

// An ended process is passed over: its bitmaps will not grow any more, and a cut-off one would
// keep the timer starting again for good.
void RenderJob::CheckWritten() {
    for (const std::unique_ptr<Worker>& worker : workers_)
        if (!worker->ended)
            InstallComplete(*worker);
}

void RenderJob::GiveVerdictWhenAllIn() {
    if (status_.verdict != RenderVerdict::Running)
        return;
    const bool allIn =
        std::all_of(workers_.begin(), workers_.end(), [](const std::unique_ptr<Worker>& w) {
            return w->ended || w->installed == ShareLength(w->share);
        });
    if (!allIn)
        return;
    status_.verdict = failed_ ? RenderVerdict::Failed : RenderVerdict::Finished;
    // Every frame is in: a process still shutting down has nothing left to give, and is not left
    // to take the machine from the next Update.
    EndProcesses();
    if (verdictGiven_)
        verdictGiven_();
}

void RenderJob::Changed() {
    if (listener_)
        listener_();
}

} // namespace orvanel
