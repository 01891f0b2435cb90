// The start-up sequence's memo of the colour file: an unchanged file is not read again, and
// every change a reader could see is read.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "mainwindow/colorfileload.h"
#include "support/tempfolder.h"
#include "table/normalize.h"

namespace orvanel::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRed = "#declare Aa = color red 1.0 green 0.0 blue 0.0;\r\n";
// As long as kRed, with another name and value.
constexpr const char* kBlue = "#declare Bb = color red 0.0 green 0.0 blue 1.0;\r\n";

class ColorFileMemoTest : public ::testing::Test {
protected:
    void SetUp() override { settings.ColorIncPath = folder.Write("colors.inc", kRed); }

    // The file as if written a while ago, as a colour file mostly is.
    void Settle(const std::string& path) {
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(1));
    }

    std::string LastName() {
        ColorTable table;
        EXPECT_EQ(LoadColorFile(table, settings, nullptr, &memo), LoadResult::Completed);
        return table.ColorName[table.ColorCount];
    }

    TempFolder folder;
    SettingsValues settings;
    ColorFileMemo memo;
};

TEST_F(ColorFileMemoTest, ASettledFileChangedToTheSameSizeIsReadAgain) {
    Settle(settings.ColorIncPath);
    EXPECT_EQ(LastName(), "Aa");
    folder.Write("colors.inc", kBlue);
    EXPECT_EQ(LastName(), "Bb");
}

// Written just before it was read, the file could change again within the same tick of the
// file clock: what was read is not kept.
TEST_F(ColorFileMemoTest, AFileWrittenJustBeforeItsReadIsReadEveryTime) {
    const fs::file_time_type written = fs::last_write_time(settings.ColorIncPath);
    EXPECT_EQ(LastName(), "Aa");
    folder.Write("colors.inc", kBlue);
    fs::last_write_time(settings.ColorIncPath, written);
    EXPECT_EQ(LastName(), "Bb");
}

TEST_F(ColorFileMemoTest, AnUnchangedSettledFileIsTakenFromTheMemo) {
    Settle(settings.ColorIncPath);
    const fs::file_time_type settled = fs::last_write_time(settings.ColorIncPath);
    EXPECT_EQ(LastName(), "Aa");
    // Bytes no change of the file's size or time shows: the memo answers for it.
    folder.Write("colors.inc", kBlue);
    fs::last_write_time(settings.ColorIncPath, settled);
    EXPECT_EQ(LastName(), "Aa");
}

// The start-up sequence hands back the table it normalised: a later load of the file left alone
// gives that table, said to be normalised, and a changed file is read and normalised afresh.
TEST_F(ColorFileMemoTest, TheNormalisedTableIsGivenBackForAFileLeftAlone) {
    Settle(settings.ColorIncPath);
    auto table = std::make_unique<ColorTable>();
    ASSERT_EQ(LoadColorFile(*table, settings, nullptr, &memo), LoadResult::Completed);
    EXPECT_FALSE(memo.GaveNormalized());
    NormalizeComponents(*table);
    memo.TakeNormalized(*table);
    auto again = std::make_unique<ColorTable>();
    ASSERT_EQ(LoadColorFile(*again, settings, nullptr, &memo), LoadResult::Completed);
    EXPECT_TRUE(memo.GaveNormalized());
    EXPECT_EQ(again->ColorRed[again->ColorCount], table->ColorRed[table->ColorCount]);
    EXPECT_EQ(again->ColorName[again->ColorCount], "Aa");

    folder.Write("colors.inc", kBlue);
    ASSERT_EQ(LoadColorFile(*again, settings, nullptr, &memo), LoadResult::Completed);
    EXPECT_FALSE(memo.GaveNormalized());
    EXPECT_EQ(again->ColorName[again->ColorCount], "Bb");
}

TEST_F(ColorFileMemoTest, AFileGoneOrEveryColourFormReadIsReadAsItStands) {
    Settle(settings.ColorIncPath);
    EXPECT_EQ(LastName(), "Aa");
    fs::remove(settings.ColorIncPath);
    ColorTable table;
    LoadFailure failure;
    EXPECT_EQ(LoadColorFile(table, settings, &failure, &memo), LoadResult::Abandoned);
    EXPECT_EQ(failure.problem, LoadProblem::Unreadable);

    folder.Write("colors.inc", kRed);
    Settle(settings.ColorIncPath);
    EXPECT_EQ(LastName(), "Aa");
    settings.AllColorForms = true;
    const fs::file_time_type settled = fs::last_write_time(settings.ColorIncPath);
    folder.Write("colors.inc", kBlue);
    fs::last_write_time(settings.ColorIncPath, settled);
    EXPECT_EQ(LastName(), "Bb");
}

} // namespace
} // namespace orvanel::test
