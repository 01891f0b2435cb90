// A render is done when its bitmaps are: a renderer that takes its time to end after its last
// frame delays neither the bitmaps nor the verdict, and is ended with the verdict.
#include <gtest/gtest.h>

#include <QTest>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "base/platformchoices.h"
#include "render/renderfolder.h"
#include "render/renderframes.h"
#include "render/ui/renderjob.h"
#include "support/tempfolder.h"
#include "table/palettebitmap.h"

namespace orvanel {
namespace {

using test::TempFolder;

// A renderer's statistics for a frame, which it prints as it writes the frame's bitmap.
constexpr const char* kStatistics = "printf 'Render Statistics\\nImage Resolution 245 x 245\\n"
                                    "Render Time:\\n  Photon Time:      No photons\\n' >&2\n";

struct ShutdownCase {
    const char* name;
    // Shell lines that write "$bitmap" from source.bmp and print what the renderer prints.
    std::string frame;
    // How the stand-in goes on after its last frame.
    std::string end;
};

void PrintTo(const ShutdownCase& c, std::ostream* out) { *out << c.name; }

// Prints and writes what the renderer does for each frame of its share, then ends as the case
// says; notes its process id, which an exec keeps.
std::string StandInRenderer(const ShutdownCase& c) {
    return "#!/bin/sh\n"
           "for arg; do case $arg in +SF*) first=${arg#+SF};; +EF*) last=${arg#+EF};;\n"
           "  +O*) out=${arg#+O};; esac; done\n"
           "echo $$ >> pids.log\n"
           "frame=$first\n"
           "while [ $frame -le $last ]; do\n"
           "  printf '\\nRendering frame %d of %d\\n' $((frame - first + 1)) "
           "$((last - first + 1)) >&2\n"
           "  printf '==== [Parsing...] ====\\n==== [Rendering...] ====\\n' >&2\n"
           "  bitmap=$out$frame.bmp\n" +
           c.frame + "  frame=$((frame + 1))\ndone\n" + c.end;
}

bool Alive(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string id, name, state;
    return stat >> id >> name >> state && state != "Z";
}

class RenderShutdownTest : public ::testing::TestWithParam<ShutdownCase> {
protected:
    void SetUp() override {
        if (!platform::kRendererIsWatched || !std::filesystem::exists("/proc/self/stat"))
            GTEST_SKIP() << "the renderer's processes are not watched here";
    }

    std::vector<int> Pids() const {
        std::vector<int> pids;
        std::ifstream log(folder.File("pids.log"));
        for (int pid; log >> pid;)
            pids.push_back(pid);
        return pids;
    }

    TempFolder folder;
};

TEST_P(RenderShutdownTest, TheVerdictComesWhenTheBitmapsAreComplete) {
    const ShutdownCase& c = GetParam();
    // A bitmap of 64 bytes: "BM", its length lowest byte first, the rest of it.
    const std::string bitmap = std::string("BM\x40\0\0\0", 6) + std::string(58, '\x7f');
    folder.Write("source.bmp", bitmap);
    const std::string renderer = folder.Write("povray", StandInRenderer(c));
    std::filesystem::permissions(renderer, std::filesystem::perms::owner_all);
    ASSERT_TRUE(PrepareRenderFolder(folder.Path()));

    const int palettes = 2;
    RenderJob job(folder.Path(), palettes, {1, 2}, "colors.inc");
    ASSERT_TRUE(job.Start(RenderCommand{renderer, {}, folder.Path()}, 2));
    for (int i = 0; i < 3000 && job.Status().verdict == RenderVerdict::Running; ++i)
        QTest::qWait(10);

    ASSERT_EQ(job.StatusText(), "2 of 2 palettes rendered.\rRendering finished.");
    for (int palette = 1; palette <= palettes; ++palette)
        EXPECT_EQ(folder.Read(PaletteBitmapName(palette, palettes)), bitmap) << palette;
    // Both stand-ins would sleep for minutes after their frame: the verdict has ended them, and
    // they end without the job being stopped.
    ASSERT_EQ(Pids().size(), 2u);
    for (int pid : Pids()) {
        for (int i = 0; i < 300 && Alive(pid); ++i)
            QTest::qWait(10);
        EXPECT_FALSE(Alive(pid)) << pid;
    }
}

INSTANTIATE_TEST_SUITE_P(
    StandInRenderers, RenderShutdownTest,
    ::testing::Values(ShutdownCase{"StatisticsThenASlowEnd",
                                   std::string("  cp source.bmp $bitmap\n") + kStatistics,
                                   "exec sleep 300\n"},
                      // The statistics can come a moment before the bitmap's last bytes.
                      ShutdownCase{"StatisticsBeforeTheLastBytes",
                                   std::string("  head -c 40 source.bmp > $bitmap\n") +
                                       kStatistics +
                                       "  sleep 0.2\n  tail -c +41 source.bmp >> $bitmap\n",
                                   "exec sleep 300\n"}),
    [](const ::testing::TestParamInfo<ShutdownCase>& row) { return row.param.name; });

TEST(RenderShutdown, ARendererFailingAfterItsLastFrameCostsNothing) {
    if (!platform::kRendererIsWatched)
        GTEST_SKIP() << "the renderer's processes are not watched here";
    TempFolder folder;
    const std::string bitmap = std::string("BM\x40\0\0\0", 6) + std::string(58, '\x7f');
    folder.Write("source.bmp", bitmap);
    const std::string renderer = folder.Write(
        "povray", StandInRenderer({"", std::string("  cp source.bmp $bitmap\n") + kStatistics,
                                   "printf 'Fatal error: at exit\\n' >&2\nexit 3\n"}));
    std::filesystem::permissions(renderer, std::filesystem::perms::owner_all);
    ASSERT_TRUE(PrepareRenderFolder(folder.Path()));
    RenderJob job(folder.Path(), 1, {1}, "colors.inc");
    ASSERT_TRUE(job.Start(RenderCommand{renderer, {}, folder.Path()}, 1));
    for (int i = 0; i < 3000 && job.Running(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(job.StatusText(), "1 of 1 palettes rendered.\rRendering finished.");
}

// The first process starts at once, to say whether the renderer starts at all; the others wait
// for the box that shows the render to paint, or start from the event loop in a moment should
// none paint.
TEST(RenderShutdown, TheOtherProcessesWaitForTheBox) {
    if (!platform::kRendererIsWatched || !std::filesystem::exists("/proc/self/stat"))
        GTEST_SKIP() << "the renderer's processes are not watched here";
    TempFolder folder;
    const std::string renderer = folder.Write("povray", "#!/bin/sh\nexec sleep 300\n");
    std::filesystem::permissions(renderer, std::filesystem::perms::owner_all);
    ASSERT_TRUE(PrepareRenderFolder(folder.Path()));
    // This process's children that still run.
    const auto children = [] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::ifstream stat(entry.path() / "stat");
            std::string pid, name, state;
            int parent = 0;
            if (stat >> pid >> name >> state >> parent && parent == ::getpid() && state != "Z")
                ++count;
        }
        return count;
    };
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "the box painted" : "no box");
        RenderJob job(folder.Path(), 3, {1, 2, 3}, "colors.inc");
        ASSERT_TRUE(job.Start(RenderCommand{renderer, {}, folder.Path()}, 3));
        EXPECT_EQ(children(), 1);
        if (shown)
            job.Shown();
        EXPECT_TRUE(QTest::qWaitFor([&] { return children() == 3; }, 5000));
        job.Stop();
    }
}

// A one-palette job on a stand-in renderer script, in the folder.
class StandInJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!platform::kRendererIsWatched || !std::filesystem::exists("/proc/self/stat"))
            GTEST_SKIP() << "the renderer's processes are not watched here";
        ASSERT_TRUE(PrepareRenderFolder(folder.Path()));
    }
    RenderJob& Start(const std::string& script) {
        const std::string renderer = folder.Write("povray", "#!/bin/sh\n" + script);
        std::filesystem::permissions(renderer, std::filesystem::perms::owner_all);
        job = std::make_unique<RenderJob>(folder.Path(), 1, std::vector<int>{1}, "colors.inc");
        EXPECT_TRUE(job->Start(RenderCommand{renderer, {}, folder.Path()}, 1));
        return *job;
    }
    // Runs the window's events until the file is there.
    bool AwaitFile(const std::string& name) {
        for (int i = 0; i < 3000 && !folder.Exists(name); ++i)
            QTest::qWait(10);
        return folder.Exists(name);
    }

    TempFolder folder;
    std::unique_ptr<RenderJob> job;
};

#ifndef _WIN32
// Named pipes are the POSIX file system's own.
// A renderer that puts a pipe where its bitmap goes and reports the frame written: the window
// never opens the pipe, so it never waits on it. A pipe can be opened for writing without waiting
// only while a reader waits on it, so the watch below sees any such wait, and ends it.
TEST_F(StandInJobTest, APipeInPlaceOfABitmapNeverHoldsTheWindow) {
    const std::string pipe = folder.File(std::string(kRenderFolderName) + "/Colors01.bmp");
    RenderJob& started =
        Start(std::string("mkfifo ") + kRenderFolderName + "/Colors01.bmp\n" + kStatistics +
              "touch reported\n"
              "exec sleep 300\n");
    std::atomic<bool> watching = true;
    std::atomic<bool> readerWaited = false;
    std::thread watch([&] {
        while (watching) {
            const int end = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (end >= 0) {
                readerWaited = true;
                ::close(end);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    const bool reported = AwaitFile("reported");
    // Several of the job's looks at the frame it was told of.
    QTest::qWait(100);
    watching = false;
    watch.join();
    ASSERT_TRUE(reported);
    EXPECT_FALSE(readerWaited);
    EXPECT_EQ(started.StatusText(), "0 of 1 palettes rendered.");
}
#endif

// A renderer that prints megabytes before it fails is told by its own reason all the same.
TEST_F(StandInJobTest, AChattyRenderersReasonIsItsLastMessage) {
    RenderJob& started =
        Start("yes 'Possible Parse Error: a debug line of the scene' | "
              "head -n 200000 >&2\n"
              "printf \"File 'x.inc' line 3: Parse Error: No.\\nRender failed\\n\" >&2\n"
              "exit 1\n");
    for (int i = 0; i < 3000 && started.Status().verdict == RenderVerdict::Running; ++i)
        QTest::qWait(10);
    EXPECT_EQ(
        started.StatusText(),
        "0 of 1 palettes rendered.\rRendering failed:\rFile 'x.inc' line 3: Parse Error: No.");
}

// A wrapper script that starts the renderer without handing it its own process: ending the job
// ends the renderer too.
TEST_F(StandInJobTest, EndingTheJobEndsWhatAWrapperStarted) {
    Start("sleep 300 &\necho $! > child.pid\nwait\n");
    ASSERT_TRUE(AwaitFile("child.pid"));
    int child = 0;
    std::ifstream(folder.File("child.pid")) >> child;
    ASSERT_GT(child, 0);
    ASSERT_TRUE(Alive(child));
    job->Stop();
    for (int i = 0; i < 300 && Alive(child); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(Alive(child));
}

} // namespace
} // namespace orvanel
