// The commit of a new colour driven without the dialog or the main window: what reaches the
// colour file, and what a failed write leaves there.
#include <gtest/gtest.h>

#include "addcolor/commit.h"
#include "base/trim.h"
#include "support/recordingplatform.h"
#include "support/tempfolder.h"
#include "table/colorloader.h"
#include "table/declarationline.h"
#include "table/normalize.h"

namespace orvanel::test {
namespace {

// One colour on top of the 28 entries the table has without it, so a load gives a ColorCount of 29
// and the next free entry is 30.
const char* const kFileStart = "#declare Mine = color red 0.1 green 0.2 blue 0.3;\r\n";

class CommitCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        colorInc = folder.Write("colors.inc", kFileStart);
        ASSERT_EQ(Load(), LoadResult::Completed);
    }
    // Loading and normalising go together, so a table read back from the file can be compared with
    // the entry a commit has just added.
    LoadResult Load() {
        LoadResult result = LoadColorTable(table, colorInc);
        NormalizeComponents(table);
        return result;
    }
    // Steps left empty in calls keep their usual behaviour; a test replaces only the one it wants
    // to fail. Adding the bool counts the switches to busy and not those back.
    ColorCommit MakeCommit(AppendCalls calls = {}) {
        return ColorCommit({table, colorInc, platform, [this](bool busy) { busyCalls += busy; }},
                           std::move(calls));
    }

    TempFolder folder;
    RecordingPlatform platform;
    ColorTable table;
    std::string colorInc;
    int busyCalls = 0;
};

// Several names contain words a declaration line uses itself, such as RED, Reddish and
// GREEN_Blue2, so a loader that looked for those words anywhere would misread them. The file grows
// from row to row, so each new line is also read behind the earlier ones.
TEST_F(CommitCoreTest, EveryAcceptedNameReadsBackAsWritten) {
    struct Case {
        const char* name;
        const char* red;
        const char* green;
        const char* blue;
    };
    const Case cases[] = {
        {"Sky", "128", "64", "255"},    {"RED", "255", "0", "1"},
        {"Reddish", "200", "10", "10"}, {"GREEN_Blue2", "1", "2", "3"},
        {"_dark", "12.5", "0", "0"},    {"Gray5", "13", "13", "14"},
        {"colors", "0", "0", "0.5"},    {"image_widths", "9", "8", "7"},
        {"Sky ", "4", "5", "6"},
    };
    for (const Case& c : cases) {
        platform.ClearMessages();
        ColorCommit commit = MakeCommit();
        ASSERT_TRUE(commit.Commit({c.name, c.red, c.green, c.blue})) << c.name;
        const int written = table.ColorCount;
        // Copied out before Load() fills the same table again, or the new values would be compared
        // with themselves.
        const std::string name = table.ColorName[written];
        const std::string red = table.ColorRed[written];
        const std::string green = table.ColorGreen[written];
        const std::string blue = table.ColorBlue[written];
        ASSERT_EQ(Load(), LoadResult::Completed) << c.name;
        ASSERT_EQ(table.ColorCount, written) << c.name;
        // Spaces around a name are written, and the loader trims them as it reads.
        EXPECT_EQ(table.ColorName[written], std::string(TrimSpaces(name))) << c.name;
        EXPECT_EQ(table.ColorRed[written], red) << c.name;
        EXPECT_EQ(table.ColorGreen[written], green) << c.name;
        EXPECT_EQ(table.ColorBlue[written], blue) << c.name;
    }
}

TEST_F(CommitCoreTest, AWriteThatFailsPartWayIsTakenBackOut) {
    struct Case {
        const char* what;
        bool cutBackWorks;
        std::string message;
    };
    const Case cases[] = {
        {"cut back", true, "Cannot Write to " + colorInc + "."},
        {"not cut back", false, "Cannot Write to " + colorInc + ".\rThe file may be damaged."},
    };
    for (const Case& c : cases) {
        // Written afresh for each case, because a commit that is not cut back leaves half a line
        // behind.
        WriteBytes(colorInc, kFileStart);
        platform.ClearMessages();
        AppendCalls halfThenFull;
        // Half of the line really goes into the file, so the commit has something to take out
        // again.
        halfThenFull.write = [](SystemFile& file, std::string_view bytes) {
            return file.Write(bytes.substr(0, bytes.size() / 2));
        };
        if (!c.cutBackWorks)
            halfThenFull.cutBack = [](SystemFile&, std::uint64_t) { return false; };
        ColorCommit commit = MakeCommit(halfThenFull);
        EXPECT_FALSE(commit.Commit({"Sky", "1", "2", "3"})) << c.what;
        EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{c.message}) << c.what;
        // A failed commit must leave the table alone too: the count stays 29 and entry 30 stays
        // empty.
        EXPECT_EQ(table.ColorCount, 29) << c.what;
        EXPECT_TRUE(table.ColorName[30].empty()) << c.what;
        if (c.cutBackWorks) {
            EXPECT_EQ(ReadBytes(colorInc), kFileStart);
            EXPECT_EQ(Load(), LoadResult::Completed);
        } else {
            EXPECT_EQ(ReadBytes(colorInc).substr(0, std::string(kFileStart).size()), kFileStart);
        }
    }
    // Each of the two commits turns busy on once, even though it fails.
    EXPECT_EQ(busyCalls, 2);
}

TEST_F(CommitCoreTest, AFullDiskLeavesTheColourFileAsItWas) {
    TinyDisk disk(folder, 8);
    if (!disk.Held())
        GTEST_SKIP() << "no small file system can be mounted here";
    // The file ends 20 bytes before the disk is full, so the line goes in only part way.
    std::string text = kFileStart;
    // Start, "//", filler and line end add up to 8192 - 20 = 8172 bytes. The filler is a comment
    // line, so the loader still finds just one colour.
    text += "//" + std::string(8192 - 20 - text.size() - 4, 'x') + "\r\n";
    struct Case {
        const char* what;
        bool cutBackWorks;
        std::string message;
    };
    const std::string path = disk.File("colors.inc");
    const Case cases[] = {
        {"cut back", true, "Cannot Write to " + path + "."},
        {"not cut back", false, "Cannot Write to " + path + ".\rThe file may be damaged."},
    };
    for (const Case& c : cases) {
        // Load() and MakeCommit() both work on colorInc, so it is pointed at the small disk before
        // either runs.
        colorInc = path;
        WriteBytes(colorInc, text);
        ASSERT_TRUE(ReadBytes(colorInc) == text);
        ASSERT_EQ(Load(), LoadResult::Completed);
        platform.ClearMessages();
        // The write step stays the real one here, and the full disk makes it fail; only the cut
        // back is replaced, in the second case.
        AppendCalls calls;
        if (!c.cutBackWorks)
            calls.cutBack = [](SystemFile&, std::uint64_t) { return false; };
        ColorCommit commit = MakeCommit(calls);
        EXPECT_FALSE(commit.Commit({"Sky", "1", "2", "3"})) << c.what;
        EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{c.message}) << c.what;
        EXPECT_EQ(table.ColorCount, 29) << c.what;
        if (c.cutBackWorks) {
            EXPECT_TRUE(ReadBytes(colorInc) == text);
            EXPECT_EQ(Load(), LoadResult::Completed);
            EXPECT_EQ(table.ColorCount, 29);
        } else {
            // The disk really did take part of the line, which the cut back takes out again.
            EXPECT_GT(ReadBytes(colorInc).size(), text.size());
        }
    }
}

} // namespace
} // namespace orvanel::test
