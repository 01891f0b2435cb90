// The folder an installed Windows program keeps each user's files in, and the portable folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "settings/programfolder.h"
#include "settings/settings.h"
#include "support/tempfolder.h"

namespace orvanel {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Each test gets a fresh imitation of a Windows disk in a temporary folder: a program folder
// holding the executable and scene, plus an empty local data folder. A test adds the files its
// case needs, calls PrepareWindowsProgramFolder, then checks the folder it chose and what was
// written there.
class WindowsLayout : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(program);
        fs::create_directories(local);
        WriteFile(program + "/orvanel.exe", "exe");
        WriteFile(program + "/Orvanel.pov", "scene");
    }
    static void WriteFile(const std::string& path, std::string_view bytes) {
        fs::create_directories(fs::path(path).parent_path());
        test::WriteBytes(path, bytes);
    }
    std::string Setting(const std::string& data, const char* key) const {
        return ReadIniValue(data + "/Orvanel.ini", "ORVANEL", key);
    }
    // Compares the file system entries, not the spelling, so differing separators still match. A
    // missing path sets the error code and gives false instead of throwing, so a true result also
    // proves that the path exists.
    static bool Same(const std::string& a, const std::string& b) {
        std::error_code error;
        return fs::equivalent(a, b, error);
    }

    // Must stay the first member: members initialise in declaration order, and the paths below are
    // built from it.
    TempFolder folder;
    const std::string program = folder.File("Program Files/Orvanel");
    const std::string local = folder.File("AppData/Local");
    const std::string programFiles = folder.File("Program Files");
    const std::string profile = folder.File("Users/me");
    // Not const, so that a test can take a folder away before the call.
    WindowsEnvironment environment{local, programFiles, profile};
};

TEST_F(WindowsLayout, TheFirstStartSeedsTheUsersFolderWithTheRendererAndItsColourFile) {
    const std::string renderer = programFiles + "/POV-Ray/v3.7/bin/pvengine64.exe";
    WriteFile(renderer, "pov");
    WriteFile(programFiles + "/POV-Ray/v3.7/include/colors.inc", "installed colours");
    // The two colour files differ in content, so the bytes read back show which one was copied.
    WriteFile(profile + "/Documents/POV-Ray/v3.7/include/colors.inc", "the user's colours");

    const ProgramFolder chosen = PrepareWindowsProgramFolder(program, environment);

    ASSERT_TRUE(Same(chosen.path, local + "/Orvanel")) << chosen.path;
    EXPECT_FALSE(chosen.unwritable);
    EXPECT_EQ(test::ReadBytes(chosen.path + "/colors.inc"), "the user's colours");
    EXPECT_EQ(test::ReadBytes(chosen.path + "/Orvanel.pov"), "scene");
    EXPECT_TRUE(Same(Setting(chosen.path, "POVExe"), renderer)) << Setting(chosen.path, "POVExe");
    EXPECT_TRUE(Same(Setting(chosen.path, "PovColorInc"), chosen.path + "/colors.inc"));
    // Settings left here would make the program folder the chosen one at the next start.
    EXPECT_FALSE(fs::exists(program + "/Orvanel.ini"));

    // A later start finds the folder seeded and leaves what the user made of it.
    test::WriteBytes(chosen.path + "/colors.inc", "edited");
    // With this source gone, seeding again would have only the installed colours to copy, so
    // "edited" can survive only if the file is left alone.
    fs::remove(profile + "/Documents/POV-Ray/v3.7/include/colors.inc");
    EXPECT_TRUE(Same(PrepareWindowsProgramFolder(program, environment).path, chosen.path));
    EXPECT_EQ(test::ReadBytes(chosen.path + "/colors.inc"), "edited");
}

TEST_F(WindowsLayout, WithoutTheUsersCopyTheInstalledColoursAndWithoutARendererNone) {
    WriteFile(programFiles + "/POV-Ray/v3.7/include/colors.inc", "installed colours");
    const ProgramFolder chosen = PrepareWindowsProgramFolder(program, environment);
    EXPECT_EQ(test::ReadBytes(chosen.path + "/colors.inc"), "installed colours");
    EXPECT_EQ(Setting(chosen.path, "POVExe"), "");
}

TEST_F(WindowsLayout, AFolderHoldingTheSettingsStaysTheProgramFolder) {
    // A section header without keys is enough to keep the program folder.
    WriteFile(program + "/Orvanel.ini", "[ORVANEL]\r\n");
    const ProgramFolder chosen = PrepareWindowsProgramFolder(program, environment);
    EXPECT_EQ(chosen.path, program);
    EXPECT_FALSE(chosen.unwritable);
    EXPECT_TRUE(fs::is_empty(local));
}

TEST_F(WindowsLayout, WithoutAUserFolderTheProgramsOwnIsUsedAndTheUserIsTold) {
    // The directory itself stays on disk, so the last check can show that nothing was put there.
    environment.localAppData.clear();
    const ProgramFolder chosen = PrepareWindowsProgramFolder(program, environment);
    EXPECT_EQ(chosen.path, program);
    // The variable's name is reported unexpanded, as there is no value to put in its place.
    EXPECT_EQ(chosen.unwritable, "%LOCALAPPDATA%\\Orvanel");
    EXPECT_TRUE(fs::is_empty(local));
}

} // namespace
} // namespace orvanel
