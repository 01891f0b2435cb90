// A render is done when its bitmaps are: a renderer that takes its time to end after its last
// frame delays neither the bitmaps nor the verdict.
#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <fstream>

#include "base/platformchoices.h"
#include "render/renderfolder.h"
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
    // Both stand-ins are still ending when the verdict comes.
    ASSERT_EQ(Pids().size(), 2u);
    for (int pid : Pids())
        EXPECT_TRUE(Alive(pid)) << pid;
    job.Stop();
    for (int pid : Pids())
        EXPECT_FALSE(Alive(pid)) << pid;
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

} // namespace
} // namespace orvanel
