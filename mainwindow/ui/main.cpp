#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "base/failuremessage.h"
#include "base/oneheap.h"
#include "base/platformchoices.h"
#include "base/ui/desktopplatform.h"
#include "base/ui/localtext.h"
#include "fontwarmup.h"
#include "frmcolor.h"
#include "mainwindow/commandline.h"
#include "settings/programfolder.h"

namespace {

std::string Variable(const char* name) { return qgetenv(name).toStdString(); }

// The executable's folder as the bytes of its path: the toolkit's own answer is text, which
// loses bytes that are not valid in the system's encoding. Where the system names the running
// executable by a link, that is read.
std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && executable.is_absolute())
        return executable.parent_path().string();
    return orvanel::ToLocal(QCoreApplication::applicationDirPath());
}

// Help and version are printed, and a wrong argument refused, before the toolkit starts: it
// needs a display, which these need not.
std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    const orvanel::CommandLine line =
        orvanel::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc), ORVANEL_VERSION);
    if (line.action == orvanel::CommandLine::Action::Run)
        return std::nullopt;
    std::fputs(line.text.c_str(),
               line.action == orvanel::CommandLine::Action::Unknown ? stderr : stdout);
    return line.exitStatus;
}

} // namespace

int main(int argc, char* argv[]) {
    if (std::optional<int> status = AnswerCommandLine(argc, argv))
        return *status;
    orvanel::UseOneHeap();
    // First, so that the font configuration is read beside everything else start-up does, the
    // toolkit's own start included.
    orvanel::StartFontWarmup();
    QApplication app(argc, argv);
    orvanel::FontWarmupApplicationReady();
    // The toolkit takes its own options out; anything left is no argument of ours.
    if (argc > 1) {
        std::fputs(orvanel::UnknownArgumentText(argv[1]).c_str(), stderr);
        return 2;
    }
    // The desktop matches the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANEL_DESKTOP_ID));
    // Everything the program reads and writes lies in its program folder: the executable's own,
    // or, installed for all users, the user's data folder.
    const orvanel::ProgramFolder folder =
        orvanel::platform::kIsWindows
            ? orvanel::PrepareWindowsProgramFolder(
                  ExecutableFolder(),
                  {Variable("LOCALAPPDATA"), Variable("ProgramFiles"), Variable("USERPROFILE")})
            : orvanel::PrepareProgramFolder(
                  ExecutableFolder(),
                  {Variable("XDG_DATA_HOME"), Variable("HOME"), Variable("PATH")});
    orvanel::DesktopPlatform platform;
    orvanel::FrmColor window(folder.path, platform);
    window.show();
    if (folder.unwritable)
        platform.ShowMessage({orvanel::CannotWriteMessage(*folder.unwritable)});
    return QApplication::exec();
}
