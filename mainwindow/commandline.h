#pragma once

#include <string>
#include <vector>

namespace orvanel {

// What the program's arguments ask for, read before the toolkit needs a display.
struct CommandLine {
    enum class Action { Run, Help, Version, Unknown };
    Action action = Action::Run;
    // What to print: the help or the version on standard output, the usage line and the
    // argument that was not understood on standard error; empty for Run.
    std::string text;
    // The program's exit status for every action but Run.
    int exitStatus = 0;
};

// The first of --help, -h, --version or an argument that is no option of ours nor of the
// toolkit decides; the toolkit's own options (-platform NAME, -style NAME, ...) run the program.
// `arguments` leaves out the program's name.
[[nodiscard]] CommandLine ReadCommandLine(const std::vector<std::string>& arguments,
                                          const std::string& version);

// What is said of an argument the program does not take: the argument, then the usage line.
[[nodiscard]] std::string UnknownArgumentText(const std::string& argument);

} // namespace orvanel
