#include "renderjob.h"

#include <QStringList>

#include <algorithm>

#include "base/ui/processstart.h"
#include "render/renderermessage.h"
#include "render/renderfolder.h"
#include "render/renderframes.h"
#include "render/renderoutput.h"
#include "table/palettebitmap.h"

namespace orvanel {

namespace {

// A process that does not end when told to is not waited for longer than this.
constexpr int kStopWaitMs = 3000;

std::unique_ptr<QProcess> MakeProcess(const RenderCommand& command) {
    auto process = std::make_unique<QProcess>();
    SetUpProcess(*process, command.program, command.arguments, command.workingFolder, true);
    process->setProcessChannelMode(QProcess::MergedChannels);
    return process;
}

std::string ExitReason(int exitCode, QProcess::ExitStatus exitStatus) {
    if (exitStatus == QProcess::CrashExit)
        return "The renderer crashed.";
    return "The renderer ended with exit code " + std::to_string(exitCode) + ".";
}

} // namespace

RenderJob::RenderJob(std::string programFolder, int paletteCount, std::string colorIncPath)
    : programFolder_(std::move(programFolder)), paletteCount_(paletteCount),
      colorIncPath_(std::move(colorIncPath)) {
    status_.palettes = PaletteFramesFor(paletteCount).rendered;
}

RenderJob::~RenderJob() { Stop(); }

bool RenderJob::Start(const RenderCommand& command, int workers) {
    std::vector<FrameShare> shares = ShareFrames(status_.palettes, workers);
    const int threads = std::max(1, workers / static_cast<int>(shares.size()));
    for (FrameShare share : shares) {
        auto worker = std::make_unique<Worker>();
        worker->share = share;
        worker->process = MakeProcess(ForFrameShare(command, share, threads));
        Worker& w = *worker;
        connect(w.process.get(), &QProcess::readyRead, this, [this, &w] { ReadOutput(w); });
        connect(w.process.get(), &QProcess::finished, this,
                [this, &w](int code, QProcess::ExitStatus exit) { Finished(w, code, exit); });
        workers_.push_back(std::move(worker));
        w.process->start();
        if (!w.process->waitForStarted()) {
            Stop();
            return false;
        }
    }
    return true;
}

void RenderJob::Stop() {
    for (const std::unique_ptr<Worker>& worker : workers_) {
        QProcess& process = *worker->process;
        process.disconnect(this);
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kStopWaitMs);
        }
    }
    workers_.clear();
}

bool RenderJob::Running() const {
    return std::any_of(workers_.begin(), workers_.end(), [](const std::unique_ptr<Worker>& w) {
        return w->process->state() != QProcess::NotRunning;
    });
}

std::string RenderJob::StatusText() const { return RenderStatusText(status_); }

void RenderJob::OnStatusChange(std::function<void()> listener) { listener_ = std::move(listener); }

void RenderJob::ReadOutput(Worker& worker) {
    const QByteArray bytes = worker.process->readAll();
    worker.output.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // A frame is complete once the process has begun the next one.
    Install(worker, FramesBegun(worker.output) - 1);
}

void RenderJob::Finished(Worker& worker, int exitCode, QProcess::ExitStatus exitStatus) {
    ReadOutput(worker);
    const bool succeeded = exitStatus == QProcess::NormalExit && exitCode == 0;
    if (succeeded) {
        Install(worker, worker.share.last - worker.share.first + 1);
    } else if (!failed_) {
        failed_ = true;
        std::string reason = NamingColorFile(FailureReason(worker.output), colorIncPath_);
        status_.reason = reason.empty() ? ExitReason(exitCode, exitStatus) : reason;
    }
    if (!Running())
        status_.verdict = failed_ ? RenderVerdict::Failed : RenderVerdict::Finished;
    Changed();
}

void RenderJob::Install(Worker& worker, int complete) {
    bool any = false;
    for (; worker.installed < complete; ++worker.installed) {
        const int frame = worker.share.first + worker.installed;
        if (InstallRenderedBitmap(programFolder_, PaletteBitmapName(frame, paletteCount_))) {
            ++status_.rendered;
            any = true;
        }
    }
    if (any)
        Changed();
}

void RenderJob::Changed() {
    if (listener_)
        listener_();
}

} // namespace orvanel
