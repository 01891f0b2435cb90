// Programs started with their exact bytes, and watched ones that end with the program.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "base/childexec.h"
#include "support/tempfolder.h"

namespace orvanel {
namespace {

// Whether the process still runs: neither gone nor a zombie waiting to be reaped.
bool Runs(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string id, name, state;
    return stat >> id >> name >> state && state != "Z";
}

#ifdef __linux__
// A program that starts a long renderer stand-in and is then killed, as by the system: the
// stand-in ends with it only when asked to.
TEST(ChildExec, AWatchedProgramEndsWhenItsParentIsKilled) {
    for (bool endsWithParent : {true, false}) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t program = ::fork();
        if (program == 0) {
            const ChildExec exec("/bin/sleep", {"60"}, "", endsWithParent);
            const pid_t renderer = ::fork();
            if (renderer == 0) {
                (void)exec.RunInChild();
                ::_exit(127);
            }
            (void)!::write(report[1], &renderer, sizeof renderer);
            ::pause();
            ::_exit(0);
        }
        pid_t renderer = 0;
        ASSERT_EQ(::read(report[0], &renderer, sizeof renderer), ssize_t(sizeof renderer));
        ::close(report[0]);
        ::close(report[1]);
        // Running sleep, not this test's copy that is about to become it.
        for (int i = 0; i < 500 && Runs(renderer) &&
                        std::ifstream("/proc/" + std::to_string(renderer) + "/comm").peek() != 's';
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::kill(program, SIGKILL);
        ::waitpid(program, nullptr, 0);
        // One that should end is given every chance to; one that should not, a moment.
        for (int i = 0; i < (endsWithParent ? 500 : 30) && Runs(renderer); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(Runs(renderer), !endsWithParent) << endsWithParent;
        ::kill(renderer, SIGKILL);
    }
}
#endif

TEST(StartDetached, ArgumentsAndFolderKeepTheirBytes) {
    test::TempFolder folder;
    const std::string odd = folder.File("data\xE9");
    ASSERT_EQ(::mkdir(odd.c_str(), 0700), 0);
    const ChildExec exec("/bin/sh", {"-c", "printf '%s|%s' \"$PWD\" \"$1\" > out", "sh", "\xEF x"},
                         odd, false);
    ASSERT_TRUE(StartDetached(exec));
    const std::string out = odd + "/out";
    for (int i = 0; i < 500 && test::ReadBytes(out).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(test::ReadBytes(out), odd + "|\xEF x");
    EXPECT_FALSE(StartDetached(ChildExec(folder.File("none"), {}, "", false)));
    EXPECT_FALSE(StartDetached(ChildExec("/bin/sh", {}, folder.File("none"), false)));
}

} // namespace
} // namespace orvanel
