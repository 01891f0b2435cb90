/*
 * Renders the strips of the colour maps in one background process, from the scene text to the
 * bitmap put in place. Start writes the scene and launches the renderer; what it prints gathers in
 * output_, from which both the progress and a failure's reason are drawn. The verdict leaves
 * Running once the process has ended, or when Start itself fails. Every new piece of output and
 * every verdict emits changed, upon which a listener reads StatusText again.
 */
#include "stripsjob.h"

#include <filesystem>

#include "base/filewrite.h"
#include "base/paths.h"
#include "base/ui/processstart.h"
#include "render/renderfolder.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

// A renderer that does not end when told to is not waited for longer than this.
constexpr int kStopWaitMs = 3000;

} // namespace

StripsJob::StripsJob(std::string programFolder, StripFiles files, std::vector<ColorMap> maps,
                     PaletteLook look)
    : programFolder_(std::move(programFolder)), files_(std::move(files)), maps_(std::move(maps)),
      look_(look) {
    // Both streams land in output_, so progress and error text are found there whichever one the
    // renderer prints them to.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    connect(&process_, &QProcess::readyRead, this, &StripsJob::ReadOutput);
    connect(&process_, &QProcess::finished, this, &StripsJob::Finished);
}

// The signals are cut first: waitForFinished would otherwise deliver the end of the killed process
// to Finished, which would call the listener of a job being destroyed.
StripsJob::~StripsJob() {
    process_.disconnect(this);
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(kStopWaitMs);
    }
}

bool StripsJob::Start(const RenderCommand& command) {
    std::error_code error;
    // A picture left by an earlier run must not pass in Finished for this run's. That there is
    // none to remove is no error.
    fs::remove(fs::path(programFolder_) / files_.rendering, error);
    const std::string scene = InFolder(programFolder_, files_.scene);
    if (!ReplaceGeneratedFile(scene, StripsSceneText(maps_))) {
        Fail(CannotWriteMessage(scene));
        return false;
    }
    SetUpProcess(process_, command.program, command.arguments, command.workingFolder, true);
    process_.start();
    if (!process_.waitForStarted()) {
        Fail("The renderer " + command.program + " cannot be started.");
        return false;
    }
    return true;
}

std::string StripsJob::StatusText() const {
    switch (verdict_) {
    case RenderVerdict::Finished:
        return "Rendering finished.";
    case RenderVerdict::Failed:
        return "Rendering failed:\r" + reason_;
    case RenderVerdict::Running:
        break;
    }
    // With 12 maps and 40 percent read this gives "Rendering the strips of 12 colour maps: 40 %";
    // until a percentage can be read, the line ends in an ellipsis.
    const std::optional<int> percent = RenderedPercent(output_);
    return "Rendering the strips of " + std::to_string(maps_.size()) + " colour maps" +
           (percent ? ": " + std::to_string(*percent) + " %" : "…");
}

void StripsJob::ReadOutput() {
    const QByteArray bytes = process_.readAll();
    output_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    emit changed();
}

void StripsJob::Finished(int exitCode, QProcess::ExitStatus exitStatus) {
    // Takes in what is still buffered, since the failure reason below is searched for in output_.
    ReadOutput();
    const fs::path rendered = fs::path(programFolder_) / files_.rendering;
    if (exitStatus != QProcess::NormalExit || exitCode != 0) {
        std::string reason = FailureReason(output_);
        Fail(reason.empty() ? "The renderer ended with exit code " + std::to_string(exitCode) + "."
                            : reason);
        return;
    }
    std::error_code error;
    // Only a complete picture is put in place, and the record that says what it shows with it.
    if (!BitmapFileComplete(rendered.string())) {
        Fail("The renderer wrote no complete picture.");
        return;
    }
    const fs::path bitmap = fs::path(programFolder_) / files_.bitmap;
    fs::rename(rendered, bitmap, error);
    const std::string stamp = InFolder(programFolder_, files_.stamp);
    // The record is written only after the rename has succeeded, so it never describes a picture
    // that is not yet in place.
    if (error || !ReplaceGeneratedFile(stamp, StripsStampText(maps_, look_))) {
        // A picture without its record would be taken for another one.
        fs::remove(bitmap, error);
        Fail(CannotWriteMessage(stamp));
        return;
    }
    verdict_ = RenderVerdict::Finished;
    emit changed();
}

std::unique_ptr<StripsJob> StartStripsJob(const std::string& programFolder, const std::string& stem,
                                          std::vector<ColorMap> maps,
                                          const SettingsValues& settings,
                                          std::function<void()> changed) {
    const StripFiles files = StripFilesOf(stem);
    std::optional<RenderCommand> command = MakeStripsCommand(
        settings.PovExePath, programFolder, files, static_cast<int>(maps.size()), settings.Look);
    if (!command)
        return nullptr;
    auto job = std::make_unique<StripsJob>(programFolder, files, std::move(maps), settings.Look);
    // Connected before Start, so that a failure inside it is heard too; changed can therefore run
    // before the caller holds the returned pointer.
    QObject::connect(job.get(), &StripsJob::changed, job.get(), std::move(changed));
    // A job that fails to start is still returned, with its verdict Failed and the reason in
    // StatusText.
    job->Start(*command);
    return job;
}

void StripsJob::Fail(std::string reason) {
    verdict_ = RenderVerdict::Failed;
    reason_ = std::move(reason);
    emit changed();
}

} // namespace orvanel
