#include "desktopplatform.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <vector>

#include "base/platformchoices.h"
#include "localtext.h"
#include "processstart.h"

namespace orvanel {

bool DesktopPlatform::StartProgram(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const std::string& workingFolder) {
    return StartDetachedProgram(program, arguments, workingFolder);
}

void DesktopPlatform::StartWatchedProgram(const std::string& program,
                                          const std::vector<std::string>& arguments,
                                          const std::string& workingFolder,
                                          std::function<void(const ProgramEnd&)> ended) {
    if (platform::kProgramsStartUnwatched) {
        const bool started = StartDetachedProgram(program, arguments, workingFolder);
        // Later, as a watched program's end is heard.
        QTimer::singleShot(0, [started, ended = std::move(ended)] {
            if (ended)
                ended(started ? ProgramEnd{} : ProgramEnd{ProgramEnd::Kind::NotStarted, 0, {}});
        });
        return;
    }
    // Owned by nothing: a process object destroyed at our end would end the program with it,
    // and one that ends first deletes itself.
    auto* process = new QProcess;
    SetUpProcess(*process, program, arguments, workingFolder, false);
    // An outside program's console output must not spill into ours.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto report = [process, ended = std::move(ended)](const ProgramEnd& end) {
        process->disconnect();
        process->deleteLater();
        if (ended)
            ended(end);
    };
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [process, report](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                report({ProgramEnd::Kind::NotStarted, 0, ToLocal(process->errorString())});
        });
    QObject::connect(process, &QProcess::finished, process,
                     [report](int exitCode, QProcess::ExitStatus status) {
                         report({status == QProcess::CrashExit ? ProgramEnd::Kind::Crashed
                                                               : ProgramEnd::Kind::Exited,
                                 exitCode,
                                 {}});
                     });
    process->start();
}

namespace {

void SetUp(QMessageBox& box, const MessageRequest& request) {
    box.setIcon(request.icon == MessageIcon::Exclamation ? QMessageBox::Warning
                                                         : QMessageBox::NoIcon);
    box.setWindowTitle(FromLocal(request.title));
    // A path or name in a message is shown as the characters it holds, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(MessageBoxText(request.text));
    // A path the box names can be selected and copied, to open the file by hand.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setWindowModality(Qt::ApplicationModal);
    if (request.buttons == MessageButtons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
}

// The wait box paints before the windows behind it, which the step that asks for it has just
// changed: theirs is the larger paint, and the box is what the user waits for. They paint once
// the box has, and the status is told then, after the paint has reached the screen.
class BoxPaintsFirst final : public QObject {
public:
    BoxPaintsFirst(QWidget& box, StatusSource& status) : status_(status) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &box && window->isVisible() && window->updatesEnabled()) {
                window->setUpdatesEnabled(false);
                held_.emplace_back(window);
            }
        }
        box.installEventFilter(this);
    }
    ~BoxPaintsFirst() override { Release(); }
    BoxPaintsFirst(const BoxPaintsFirst&) = delete;
    BoxPaintsFirst& operator=(const BoxPaintsFirst&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                Release();
                status_.Shown();
            });
        }
        return false;
    }

private:
    void Release() {
        for (const QPointer<QWidget>& window : held_) {
            if (!window)
                continue;
            window->setUpdatesEnabled(true);
            // The update asked for while it was held is dropped by then: it paints now.
            window->repaint();
        }
        held_.clear();
    }

    StatusSource& status_;
    std::vector<QPointer<QWidget>> held_;
};

MessageAnswer AnswerOf(int button) {
    return button == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

} // namespace

MessageAnswer DesktopPlatform::ShowMessage(const MessageRequest& request) {
    QMessageBox box;
    SetUp(box, request);
    return AnswerOf(box.exec());
}

MessageAnswer DesktopPlatform::ShowWaitMessage(const MessageRequest& request,
                                               StatusSource& status) {
    QMessageBox box;
    SetUp(box, request);
    auto show = [&] { box.setInformativeText(MessageBoxText(status.StatusText())); };
    show();
    // The renderer's reason may quote anything: its label, made by the first text, shows it as
    // the characters it holds.
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    // The box's own event loop delivers what changes the status while it is open.
    status.OnStatusChange(show);
    BoxPaintsFirst paintsFirst(box, status);
    const int button = box.exec();
    status.OnStatusChange({});
    return AnswerOf(button);
}

void DesktopPlatform::Beep() { QApplication::beep(); }

void DesktopPlatform::EndProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace orvanel
