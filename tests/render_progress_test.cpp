// What the renderer's output says of its frames and of a failure, a bitmap's completeness, and
// how many renderers a render starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "render/outputtail.h"
#include "render/renderfolder.h"
#include "render/renderframes.h"
#include "render/renderoutput.h"
#include "render/renderprocesses.h"
#include "support/tempfolder.h"

namespace orvanel {
namespace {

using test::TempFolder;

// The reason starts after these lines: each case's output opens with them and no expected text
// holds them.
constexpr const char* kOptionsEnd = "Information Output Options\n"
                                    "  Statistics Stream to console....On \n"
                                    "  Warning Stream to console.......On \n";
constexpr const char* kBanner =
    "==== [Parsing...] ==========================================================\n";
// One message the renderer wrapped over three lines. A following line begins with a blank, so the
// line end goes and that one blank stays: "vector," and " and color" join to "vector, and color".
constexpr const char* kFileLines =
    "File 'OrvanelColors.inc' line 2: Parse Error: All #declares of float, vector,\n"
    " and color require semi-colon ';' at end if the language version is set to 3.5\n"
    " or higher.\n";
constexpr const char* kFatal = "Fatal error in parser: Cannot parse input.\n";
constexpr const char* kFailed = "Render failed\n";

struct ReasonCase {
    const char* name;
    std::string output;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name for the parameter,
// not its raw bytes.
void PrintTo(const ReasonCase& c, std::ostream* out) { *out << c.name; }

class FailureReasonTest : public ::testing::TestWithParam<ReasonCase> {};

// The renderer prints its stage banner and frame lines whenever its main loop wakes, so under
// load they land anywhere among its messages; the reason is the same wherever they fall.
TEST_P(FailureReasonTest, TheWholeMessageWhereverTheBannerFalls) {
    // All rows share this one expected text. The wrapped lines are joined, the fatal message
    // follows after a carriage return, and banner, frame line and "Render failed" are left out.
    EXPECT_EQ(FailureReason(GetParam().output),
              "File 'OrvanelColors.inc' line 2: Parse Error: All #declares of float, vector, and "
              "color require semi-colon ';' at end if the language version is set to 3.5 or "
              "higher.\rFatal error in parser: Cannot parse input.");
}

// The last argument turns each row's name into part of the test's name, so a name must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    RendererOutput, FailureReasonTest,
    ::testing::Values(ReasonCase{"InOrder", std::string(kOptionsEnd) + kBanner + kFileLines +
                                                kFatal + kFailed},
                      ReasonCase{"BannerInsideTheMessage", std::string(kOptionsEnd) + kFileLines +
                                                               kBanner + kFatal + kFailed},
                      ReasonCase{"BannerAfterTheVerdict", std::string(kOptionsEnd) + kFileLines +
                                                              kFatal + kFailed + kBanner},
                      ReasonCase{"FrameLineInsideTheMessage",
                                 std::string(kOptionsEnd) + kBanner + kFileLines +
                                     "\nRendering frame 1 of 1 (#1)\n" + kFatal + kFailed}),
    [](const ::testing::TestParamInfo<ReasonCase>& row) { return row.param.name; });

// A renderer that prints without end (a scene's #debug in a loop): what is kept stays bounded,
// and the counts and the reason are what the whole output gives, however the bytes are cut into
// reads.
TEST(OutputTail, KeepsABoundedTailAndCountsAsTheWholeOutput) {
    // Two frames begun but one "Render Time:" line, so the two counts differ and one can't pass
    // for the other. Both kinds of line end occur, and all of it comes ahead of the chatter, so it
    // must be counted as it passes.
    const std::string frame = "\nRendering frame 1 of 2\r==== [Rendering...] ====\n"
                              "Render Statistics\nRender Time:\n"
                              "\nRendering frame 2 of 2\n";
    std::string chatter;
    // About 3.2 million bytes, and the output holds them twice.
    for (int i = 0; i < 100000; ++i)
        chatter += "debug line " + std::to_string(i) + " from the scene\n";
    // The 100000 x's make a single line, so the bound must hold within a line as well as over
    // many. The failure comes last, after the second run of chatter.
    const std::string whole = std::string(kOptionsEnd) + frame + chatter +
                              std::string(100000, 'x') + "\n" + chatter + kBanner + kFileLines +
                              kFatal + kFailed;
    // Reads of one byte cut every word and line end apart, while the largest take about a million
    // bytes at a time, so the whole output goes in with seven of them.
    for (std::size_t read :
         {std::size_t{1}, std::size_t{7}, std::size_t{4096}, std::size_t{1} << 20}) {
        OutputTail tail;
        std::size_t most = 0;
        for (std::size_t at = 0; at < whole.size(); at += read) {
            tail.Add(std::string_view(whole).substr(at, read));
            // Measured after each read, since the size at the end would not show a peak on the
            // way.
            most = std::max(most, tail.KeptBytes());
        }
        // The limit is built from the class's own constants alone, so neither the read size nor
        // the output's length may raise it.
        EXPECT_LE(most, 2 * OutputTail::kTailBytes + OutputTail::kLineBytes) << read;
        EXPECT_EQ(tail.FramesBegun(), FramesBegun(whole)) << read;
        EXPECT_EQ(tail.FramesWritten(), FramesWritten(whole)) << read;
        EXPECT_EQ(tail.FailureReason(), FailureReason(whole)) << read;
    }
}

// A frame line not yet ended counts already, as it does in the whole output.
TEST(OutputTail, ALineUnderWayCounts) {
    OutputTail tail;
    tail.Add("\nRendering frame 3 of 4");
    // The count is the number in the frame line, not how many such lines came: one line gives 3.
    EXPECT_EQ(tail.FramesBegun(), 3);
    // The carriage return ends the frame line, so "Render Time:" starts a line of its own and
    // counts before its end arrives.
    tail.Add("\rRender Time:");
    EXPECT_EQ(tail.FramesWritten(), 1);
    // Ending a line that was counted while under way must not count it a second time.
    tail.Add("\n");
    EXPECT_EQ(tail.FramesWritten(), 1);
}

TEST(RenderOutput, AReasonWithoutAFileLineStopsAtTheOptionListing) {
    EXPECT_EQ(FailureReason(std::string(kOptionsEnd) + "Fatal error: Out of memory.\n" + kBanner +
                            kFailed),
              "Fatal error: Out of memory.");
}

TEST(RenderOutput, FramesWrittenCountsEachFramesStatistics) {
    // "Photon Time:" stands in the same block and must not add to the count, which goes by the
    // "Render Time:" line.
    const std::string frame = "Render Statistics\nImage Resolution 245 x 245\n"
                              "Render Time:\n  Photon Time:      No photons\n";
    EXPECT_EQ(FramesWritten(""), 0);
    EXPECT_EQ(FramesWritten("\nRendering frame 1 of 2\r" + frame), 1);
    EXPECT_EQ(FramesWritten("\nRendering frame 1 of 2\r" + frame + "Rendering frame 2 of 2\n" +
                            frame + "POV-Ray finished\n"),
              2);
    // Not a line of its own: not the statistics.
    EXPECT_EQ(FramesWritten("Parse Error: Render Time: x\n"), 0);
}

TEST(RenderFolder, ABitmapIsCompleteWhenItIsAsLongAsItsHeaderSays) {
    TempFolder folder;
    ASSERT_TRUE(PrepareRenderFolder(folder.Path()));
    // The files go inside the render folder, while RenderedBitmapComplete is given the program
    // folder and the bare name.
    const std::string in = std::string(kRenderFolderName) + "/";
    // "BM", then the length 64 lowest byte first, then the rest of a header and pixels.
    std::string bitmap = std::string("BM\x40\0\0\0", 6) + std::string(58, '\x7f');
    folder.Write(in + "Colors01.bmp", bitmap);
    // 40 bytes under a header that says 64.
    folder.Write(in + "Colors02.bmp", bitmap.substr(0, 40));
    folder.Write(in + "Colors03.bmp", "");
    // The right length, but without the "BM" at the start.
    folder.Write(in + "Colors04.bmp", "XY" + bitmap.substr(2));
    EXPECT_TRUE(RenderedBitmapComplete(folder.Path(), "Colors01.bmp"));
    EXPECT_FALSE(RenderedBitmapComplete(folder.Path(), "Colors02.bmp"));
    EXPECT_FALSE(RenderedBitmapComplete(folder.Path(), "Colors03.bmp"));
    EXPECT_FALSE(RenderedBitmapComplete(folder.Path(), "Colors04.bmp"));
    // A file that was not written counts as incomplete.
    EXPECT_FALSE(RenderedBitmapComplete(folder.Path(), "Colors05.bmp"));
}

TEST(RendererProcesses, OnePerFrameAsFarAsHalfTheFreeMemoryHolds) {
    struct Case {
        int frames;
        std::optional<std::uint64_t> memory;
        int processes;
    };
    const std::uint64_t peak = kRendererPeakBytes;
    // Unknown memory sets no limit, and no frames still give one process. With 11 peaks free, half
    // is 5.5 and rounds down to 5; with one peak free, half holds none, yet one process starts.
    // With 64 peaks, half would hold 32, so the 12 or 3 frames decide.
    const Case cases[] = {
        {12, std::nullopt, 12},  {1, std::nullopt, 1},
        {0, std::nullopt, 1},    {12, 64 * peak, 12},
        {12, 2 * (5 * peak), 5}, {12, 2 * (5 * peak) + peak, 5},
        {12, peak, 1},           {12, 0, 1},
        {3, 64 * peak, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RendererProcesses(c.frames, c.memory), c.processes)
            << c.frames << " frames, " << (c.memory ? *c.memory : 0) << " bytes";
}

TEST(RendererProcesses, TheSystemSaysHowMuchMemoryIsFree) {
    if (!std::filesystem::exists("/proc/meminfo"))
        GTEST_SKIP() << "no memory figures here";
    std::optional<std::uint64_t> memory = AvailableMemory();
    // Asserted, because the next line reads the value and an empty optional has none.
    ASSERT_TRUE(memory);
    // This needs a machine with more free memory than one renderer's peak.
    EXPECT_GT(*memory, kRendererPeakBytes);
}

} // namespace
} // namespace orvanel
