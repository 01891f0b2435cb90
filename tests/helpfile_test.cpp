/*
 * Lays out small install and build trees in temporary folders and checks which README the search
 * from the program's folder finds, then checks the sentence that tells the user where the help is,
 * with and without a path.
 */
#include <gtest/gtest.h>

#include "mainwindow/helpfile.h"
#include "support/tempfolder.h"

namespace orvanel::test {
namespace {

TEST(HelpFile, FoundInstalledBesideTheProgramOrAboveItsBuildFolder) {
    struct Case {
        const char* readme;
        const char* executableFolder;
    };
    for (Case c : {Case{"share/doc/orvanel/README.md", "bin"}, Case{"app/README.md", "app"},
                   Case{"README.md", "build"}}) {
        // A new folder for each case keeps one layout's README from answering for the next.
        SCOPED_TRACE(c.readme);
        TempFolder folder;
        std::filesystem::create_directories(folder.File(c.executableFolder));
        std::filesystem::create_directories(
            std::filesystem::path(folder.File(c.readme)).parent_path());
        folder.Write(c.readme, "# Orvanel\n");
        // The paths are compared as written, so a result such as bin/../share/doc would not match.
        EXPECT_EQ(FindHelpFile(folder.File(c.executableFolder)), folder.File(c.readme));
    }
    TempFolder empty;
    EXPECT_EQ(FindHelpFile(empty.Path()), std::nullopt);
}

TEST(HelpFile, WhereItIsNamesTheSectionAndThePathOrWhereAnInstallPutsIt) {
    EXPECT_EQ(HelpWhereText(std::string("/usr/share/doc/orvanel/README.md")),
              "The help is under \"Using Orvanel\" in /usr/share/doc/orvanel/README.md.");
    EXPECT_EQ(HelpWhereText(std::nullopt),
              "The help is under \"Using Orvanel\" in README.md, "
              "which an install of Orvanel puts in share/doc/orvanel.");
}

} // namespace
} // namespace orvanel::test
