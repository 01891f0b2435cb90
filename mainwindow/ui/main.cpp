#include <QApplication>

#include <filesystem>
#include <system_error>

#include "base/failuremessage.h"
#include "base/oneheap.h"
#include "base/ui/desktopplatform.h"
#include "base/ui/localtext.h"
#include "fontwarmup.h"
#include "frmcolor.h"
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

} // namespace

int main(int argc, char* argv[]) {
    orvanel::UseOneHeap();
    // First, so that the font configuration is read beside everything else start-up does, the
    // toolkit's own start included.
    orvanel::StartFontWarmup();
    QApplication app(argc, argv);
    orvanel::FontWarmupApplicationReady();
    // The desktop matches the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANEL_DESKTOP_ID));
    // Everything the program reads and writes lies in its program folder: the executable's own,
    // or, installed for all users, the user's data folder.
    const orvanel::ProgramFolder folder = orvanel::PrepareProgramFolder(
        ExecutableFolder(), {Variable("XDG_DATA_HOME"), Variable("HOME"), Variable("PATH")});
    orvanel::DesktopPlatform platform;
    orvanel::FrmColor window(folder.path, platform);
    window.show();
    if (folder.unwritable)
        platform.ShowMessage({orvanel::CannotWriteMessage(*folder.unwritable)});
    return QApplication::exec();
}
