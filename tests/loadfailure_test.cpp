// Why a load of the colour file was abandoned, as the user is told it.
#include <gtest/gtest.h>

#include "mainwindow/loadfailure.h"
#include "support/tempfolder.h"
#include "table/colorloader.h"

namespace orvanel {
namespace {

using test::TempFolder;

TEST(LoadFailure, CountsLinesAsTheLoaderSplitsThem) {
    TempFolder folder;
    std::string path = folder.Write("my colors.inc", "one\rtwo\r\n\n#declare A = color red 1 green "
                                                     "0 blue 0;\r#declare B = color red 1\r");
    ColorTable table;
    LoadFailure failure;
    ASSERT_EQ(LoadColorTable(table, path, &failure), LoadResult::Abandoned);
    EXPECT_EQ(failure.problem, LoadProblem::NoSemicolon);
    EXPECT_EQ(failure.line, 5);
    EXPECT_EQ(LoadFailureText(failure, path),
              "Line 5 of the colour file my colors.inc declares a colour without \";\".");

    // One declaration more than the limit. The same failure object is used again, so each load
    // must replace the problem left by the one before.
    ASSERT_EQ(
        LoadColorTableFromText(table, test::GeneratedColorFile(kMaxDeclarations + 1), &failure),
        LoadResult::Abandoned);
    EXPECT_EQ(failure.problem, LoadProblem::TooManyDeclarations);
    ASSERT_EQ(LoadColorTable(table, folder.File("missing.inc"), &failure), LoadResult::Abandoned);
    EXPECT_EQ(failure.problem, LoadProblem::Unreadable);
    EXPECT_EQ(LoadFailureText(failure, ""),
              "No colour file is named: set PovColorInc in Orvanel.ini.");
}

} // namespace
} // namespace orvanel
