#include "childexec.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace orvanel {

namespace {

// An outside program's console output must not spill into ours.
void SilenceOutput() noexcept {
    int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0)
        return;
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::close(null);
}

} // namespace

ChildExec::ChildExec(std::string program, std::vector<std::string> arguments,
                     std::string workingFolder, bool endsWithParent)
    : program_(std::move(program)), arguments_(std::move(arguments)),
      workingFolder_(std::move(workingFolder)), endsWithParent_(endsWithParent),
      parent_(static_cast<long>(::getpid())) {
    argv_.push_back(program_.data());
    for (std::string& argument : arguments_)
        argv_.push_back(argument.data());
    argv_.push_back(nullptr);
}

ChildExec::Failure ChildExec::RunInChild() const noexcept {
#ifdef __linux__
    if (endsWithParent_) {
        // A group of its own, so that what it starts in turn (a wrapper's renderer) is ended
        // with it.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have ended before the request was made.
        if (static_cast<long>(::getppid()) != parent_)
            ::_exit(127);
    }
#else
    // No such request elsewhere: the program ends its renderers itself when it ends normally.
    (void)endsWithParent_;
    (void)parent_;
#endif
    if (!workingFolder_.empty() && ::chdir(workingFolder_.c_str()) != 0)
        return Failure::Folder;
    ::execv(program_.c_str(), argv_.data());
    return Failure::Program;
}

bool StartDetached(const ChildExec& exec) {
    // The started program's errno comes back through the pipe; its end closes on a start.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t middle = ::fork();
    if (middle == 0) {
        ::close(report[0]);
        ::setsid();
        const pid_t started = ::fork();
        if (started == 0) {
            SilenceOutput();
            (void)exec.RunInChild();
        }
        if (started <= 0) {
            const int error = errno;
            (void)!::write(report[1], &error, sizeof error);
        }
        ::_exit(started > 0 ? 0 : 127);
    }
    ::close(report[1]);
    if (middle < 0) {
        ::close(report[0]);
        return false;
    }
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t n;
    do {
        n = ::read(report[0], &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    return n == 0;
}

} // namespace orvanel
