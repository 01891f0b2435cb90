#include <QApplication>

#include <filesystem>

#include "fontwarmup.h"
#include "frmcolor.h"
#include "settings/ui/desktopplatform.h"
#include "settings/ui/localtext.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orvanel::StartFontWarmup();
    // Everything the program reads and writes lies in the folder that holds the executable.
    const std::string programFolder = orvanel::ToLocal(QCoreApplication::applicationDirPath());
    orvanel::DesktopPlatform platform;
    orvanel::FrmColor window(programFolder, platform);
    window.show();
    return QApplication::exec();
}
