#pragma once

#include <string>
#include <vector>

namespace orvanel {

// A program's start made ready before the fork, so that the child has only calls left that are
// safe there. The program, its arguments and its folder keep the bytes they hold: a path that is
// not valid in the system's encoding reaches the program as it stands.
class ChildExec {
public:
    // program: a path to the program itself (a bare name is not looked up); workingFolder: where
    // it runs, or empty for the parent's own folder; endsWithParent: the child is ended when the
    // parent ends, even when the parent is killed, and leads a process group of its own, which
    // EndProcess ends whole.
    ChildExec(std::string program, std::vector<std::string> arguments, std::string workingFolder,
              bool endsWithParent);
    ChildExec(const ChildExec&) = delete;
    ChildExec& operator=(const ChildExec&) = delete;

    enum class Failure { Folder, Program };
    // In the child: enters the folder and starts the program in place of the child. Returns only
    // when that fails, saying which step did, with errno telling why.
    [[nodiscard]] Failure RunInChild() const noexcept;

private:
    std::string program_;
    std::vector<std::string> arguments_;
    std::string workingFolder_;
    std::vector<char*> argv_;
    bool endsWithParent_;
    long parent_;
};

// Starts the program as a process of its own, with its output going nowhere, and does not wait
// for it: it is nobody's child once started. False when it cannot be started.
[[nodiscard]] bool StartDetached(const ChildExec& exec);

} // namespace orvanel
