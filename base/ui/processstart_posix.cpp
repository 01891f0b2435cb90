#include "processstart.h"

#include <QFile>
#include <QStringList>

#include <csignal>
#include <memory>
#include <optional>
#include <unistd.h>

#include "base/childexec.h"
#include "base/paths.h"

namespace orvanel {

namespace {

QString PathText(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

} // namespace

bool StartDetachedProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& workingFolder) {
    std::optional<std::string> found = ProgramPathOf(program);
    if (!found)
        return false;
    const ChildExec exec(*found, arguments, workingFolder, false);
    return StartDetached(exec);
}

void SetUpProcess(QProcess& process, const std::string& program,
                  const std::vector<std::string>& arguments, const std::string& workingFolder,
                  bool endsWithProgram) {
    process.setProgram(PathText(program));
    QStringList texts;
    for (const std::string& argument : arguments)
        texts << PathText(argument);
    process.setArguments(texts);
    std::optional<std::string> found = ProgramPathOf(program);
    // Not found: the toolkit's own start fails and says so.
    if (!found)
        return;
    // The process starts the program itself with the exact bytes; the toolkit's own start, with
    // the texts above, is tried only when the program cannot be started, and fails alike.
    auto exec =
        std::make_shared<const ChildExec>(*found, arguments, workingFolder, endsWithProgram);
    process.setChildProcessModifier([exec] {
        // Run anywhere else, the program would miss its files.
        if (exec->RunInChild() == ChildExec::Failure::Folder)
            ::_exit(127);
    });
}

void EndProcess(QProcess& process) {
    const qint64 pid = process.processId();
    if (pid > 0)
        ::kill(-static_cast<pid_t>(pid), SIGKILL);
    process.kill();
}

} // namespace orvanel
