#pragma once

#include <QProcess>

#include <string>
#include <vector>

namespace orvanel {

// Starts the program (a bare name is looked up on PATH) with its arguments in the working folder,
// or the current one when that is empty, and does not wait for it; false when it cannot start.
// Every path keeps its bytes on the way, where the system passes bytes. Windows starts it through
// its shell, in a normal window that gets the focus, and no handle on it is kept.
[[nodiscard]] bool StartDetachedProgram(const std::string& program,
                                        const std::vector<std::string>& arguments,
                                        const std::string& workingFolder);

// Sets up a process the program watches to start the program (a bare name is looked up on PATH)
// with its arguments in the working folder, or the current one when that is empty, each keeping
// its bytes where the system passes bytes; endsWithProgram: it is ended when this program ends,
// even when this one is killed.
void SetUpProcess(QProcess& process, const std::string& program,
                  const std::vector<std::string>& arguments, const std::string& workingFolder,
                  bool endsWithProgram);

// Ends a process set up with endsWithProgram at once, and with it what it started and left in its
// group: the renderer a wrapper script started without handing over its own process.
void EndProcess(QProcess& process);

} // namespace orvanel
