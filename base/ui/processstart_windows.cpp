#include "processstart.h"

#include <QStringList>

#include "localtext.h"

namespace orvanel {

namespace {

void SetUp(QProcess& process, const std::string& program, const std::vector<std::string>& arguments,
           const std::string& workingFolder) {
    process.setProgram(FromLocal(program));
    QStringList list;
    for (const std::string& argument : arguments)
        list << FromLocal(argument);
    process.setArguments(list);
    if (!workingFolder.empty())
        process.setWorkingDirectory(FromLocal(workingFolder));
}

} // namespace

bool StartDetachedProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& workingFolder) {
    QProcess process;
    SetUp(process, program, arguments, workingFolder);
    // An outside program's console output must not spill into ours.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

void SetUpProcess(QProcess& process, const std::string& program,
                  const std::vector<std::string>& arguments, const std::string& workingFolder,
                  bool) {
    SetUp(process, program, arguments, workingFolder);
}

void EndProcess(QProcess& process) { process.kill(); }

} // namespace orvanel
