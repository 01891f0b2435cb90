/*
 * Carries out platform requests through Qt: starting an outside program, asking or telling the
 * user something, beeping and ending the application. Text arrives as local 8-bit bytes and is
 * converted before Qt gets it. A message holds its caller until it is answered, while a started
 * program runs on detached from this one.
 */
#include "desktopplatform.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>

#include "localtext.h"

namespace orvanel {

bool DesktopPlatform::StartProgram(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const std::string& workingFolder) {
    QProcess process;
    process.setProgram(FromLocal(program));
    QStringList list;
    for (const std::string& argument : arguments)
        list << FromLocal(argument);
    process.setArguments(list);
    if (!workingFolder.empty())
        process.setWorkingDirectory(FromLocal(workingFolder));
    // An outside program's console output must not spill into ours.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

MessageAnswer DesktopPlatform::ShowMessage(const MessageRequest& request) {
    QMessageBox box(request.icon == MessageIcon::Exclamation ? QMessageBox::Warning
                                                             : QMessageBox::NoIcon,
                    FromLocal(request.title), MessageBoxText(request.text));
    box.setWindowModality(Qt::ApplicationModal);
    if (request.buttons == MessageButtons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // Escape or closing the box answers Cancel where that button is shown; a lone OK button is
    // also Qt's escape button, so the answer is then Ok.
    return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

void DesktopPlatform::Beep() { QApplication::beep(); }

void DesktopPlatform::EndProgram() {
    QApplication::closeAllWindows();
    // This tells the event loop to stop; control still returns to the caller.
    QCoreApplication::exit(0);
}

} // namespace orvanel
