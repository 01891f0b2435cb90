// Where the program keeps its files: beside the executable, or, installed, in the user's data
// folder, seeded at the first start.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "base/filewrite.h"
#include "base/paths.h"
#include "base/platformchoices.h"
#include "settings/programfolder.h"
#include "settings/seeding.h"
#include "settings/settings.h"
#include "support/tempfolder.h"

namespace orvanel {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

using Snapshot = std::map<std::string, std::string>;

// Every file below the folder, by its path relative to it, with its bytes.
Snapshot SnapshotOf(const std::string& folder) {
    // A folder that does not exist gives an empty map, because the error goes into the code
    // instead of being thrown. Empty folders leave no trace in the result, so a test that cares
    // about them must look for itself.
    Snapshot files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path().string());
    }
    return files;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    WriteBytes(path, bytes);
}

// Replaces the permissions with read, write and execute for the owner; the execute bit is what
// sets this file apart from a plain one in a search of PATH.
void WriteExecutable(const std::string& path) {
    WriteFile(path, "#!/bin/sh\n");
    fs::permissions(path, fs::perms::owner_all);
}

constexpr const char* kStock = "#declare Red = color red 1 green 0 blue 0;\n";
constexpr const char* kScene = "// the sample scene\n";

// A prefix holding the installed program and the renderer's include files, a folder with the
// renderer on PATH, and a home.
class InstalledLayout : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test's body from running. The home is made without a .local
    // folder, so whatever turns up there was made by the start under test.
    void SetUp() override {
        if (!platform::kUsesUserDataFolder)
            GTEST_SKIP() << "the program folder is the user's own here";
        WriteExecutable(prefix + "/bin/orvanel");
        WriteFile(prefix + "/share/orvanel/Orvanel.pov", kScene);
        WriteFile(stock, kStock);
        // As the system's own file is: not the user's to write.
        fs::permissions(stock,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        WriteExecutable(tools + "/povray");
        fs::create_directories(home);
    }

    // Hands over the environment as it stands at the call, so a test changes that member first and
    // then starts.
    ProgramFolder Start() const { return PrepareProgramFolder(prefix + "/bin", environment); }

    // Has to stay the first member: the initialisers below build their paths from it, and members
    // are initialised in the order of their declaration.
    TempFolder folder;
    const std::string prefix = folder.File("usr local");
    const std::string stock = prefix + "/share/povray-3.7/include/colors.inc";
    const std::string tools = folder.File("tools");
    const std::string home = folder.File("home");
    const std::string data = home + "/.local/share/orvanel";
    // The values are XDG_DATA_HOME, the home and PATH, in that order. With the first one empty the
    // data folder falls under the home, and the search for the renderer has to get past a folder
    // that does not exist.
    StartEnvironment environment{"", home, "/nonexistent:" + tools};
};

TEST_F(InstalledLayout, TheFirstStartSeedsTheDataFolderWithExactlyThreeFiles) {
    struct Case {
        const char* name;
        std::string path;
        std::string povExe;
    };
    const Case cases[] = {
        {"the renderer on PATH", environment.path, tools + "/povray"},
        {"no renderer on PATH", "/nonexistent", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes each case a first start again; otherwise the second would find the files the first
        // one seeded.
        fs::remove_all(home + "/.local");
        environment.path = c.path;
        const Snapshot prefixBefore = SnapshotOf(prefix);

        ProgramFolder chosen = Start();

        EXPECT_EQ(chosen.path, data);
        EXPECT_FALSE(chosen.unwritable);
        // Compared as a whole map, so a leftover temporary file would fail the test as surely as a
        // missing seed. Without a renderer the POVExe line is still written, with nothing after
        // the equals sign.
        const Snapshot expected = {
            {"colors.inc", kStock},
            {"Orvanel.pov", kScene},
            {"Orvanel.ini",
             "[ORVANEL]\r\nPOVExe=" + c.povExe + "\r\nPovColorInc=" + data + "/colors.inc\r\n"},
        };
        EXPECT_EQ(SnapshotOf(data), expected);
        EXPECT_EQ(SnapshotOf(prefix), prefixBefore);
        SettingsValues settings = ReadSettings(chosen.path);
        EXPECT_EQ(settings.PovExePath, c.povExe);
        EXPECT_EQ(settings.ColorIncPath, data + "/colors.inc");
        // Add appends to the copy, so it must be the user's to write, whatever the stock file's
        // permissions are.
        EXPECT_NE(fs::status(settings.ColorIncPath).permissions() & fs::perms::owner_write,
                  fs::perms::none);
    }
}

// Between two starts the test does what a user would: adds a colour, changes settings and saves a
// bitmap. The second start must then leave every byte alone.
TEST_F(InstalledLayout, ALaterStartChangesNothingTheUserHasMade) {
    ASSERT_FALSE(Start().unwritable);
    ASSERT_EQ(AppendToFile(data + "/colors.inc", "#declare Mine = color red 0.5;\r\n"),
              AppendResult::Written);
    WriteIniValue(data + "/Orvanel.ini", kIniSectionName, "LastPalette", "3");
    WriteIniValue(data + "/Orvanel.ini", kIniSectionName, "POVExe", "/opt/pov/bin/povray");
    WriteBytes(data + "/Colors01.bmp", "BM");
    const Snapshot before = SnapshotOf(data);
    // The snapshot compares bytes only; the time also catches a settings file rewritten with the
    // same content.
    const auto iniTime = fs::last_write_time(data + "/Orvanel.ini");

    ProgramFolder chosen = Start();

    EXPECT_EQ(chosen.path, data);
    EXPECT_FALSE(chosen.unwritable);
    EXPECT_EQ(SnapshotOf(data), before);
    EXPECT_EQ(fs::last_write_time(data + "/Orvanel.ini"), iniTime);

    // A seed file that went missing comes back; the others stay as the user left them.
    fs::remove(data + "/Orvanel.pov");
    // The scene comes back from the shared copy with its first content, so the whole folder equals
    // the earlier snapshot again.
    EXPECT_FALSE(Start().unwritable);
    EXPECT_EQ(SnapshotOf(data), before);
}

TEST_F(InstalledLayout, AFolderThatHoldsTheProgramsFilesStaysTheProgramFolder) {
    struct Case {
        const char* name;
        std::string executableFolder;
        std::vector<std::string> files;
    };
    const std::string bin = prefix + "/bin";
    // Settings or a sample scene beside the executable are enough to keep that folder, even in the
    // installed bin. The last two cases hold neither, but have no ../share/orvanel/Orvanel.pov
    // either, so they do not count as installed; a README in that shared folder is not enough.
    const Case cases[] = {
        {"settings beside the installed executable", bin, {bin + "/Orvanel.ini"}},
        {"the sample scene beside the installed executable", bin, {bin + "/Orvanel.pov"}},
        {"a build folder", folder.File("build"), {folder.File("build/Orvanel.pov")}},
        {"the app folder run.sh makes",
         folder.File("app"),
         {folder.File("app/Orvanel.pov"), folder.File("app/Orvanel.ini"),
          folder.File("app/colors.inc")}},
        {"a copied folder without settings", folder.File("copy"), {folder.File("copy/orvanel")}},
        {"a bin folder without the shared scene",
         folder.File("opt/bin"),
         {folder.File("opt/bin/orvanel"), folder.File("opt/share/orvanel/README")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& file : c.files)
            WriteFile(file, "x");
        const Snapshot before = SnapshotOf(folder.Path());

        ProgramFolder chosen = PrepareProgramFolder(c.executableFolder, environment);

        EXPECT_EQ(chosen.path, c.executableFolder);
        EXPECT_FALSE(chosen.unwritable);
        EXPECT_EQ(SnapshotOf(folder.Path()), before);
        // The snapshot does not see empty folders, so a data folder made but left empty has to be
        // looked for separately.
        EXPECT_FALSE(fs::exists(home + "/.local"));
        // The first two cases share the installed bin folder, so a file left by one would decide
        // the next.
        for (const std::string& file : c.files)
            fs::remove(file);
    }
}

TEST(UserDataFolder, FollowsTheBaseDirectoryRules) {
    if (!platform::kUsesUserDataFolder)
        GTEST_SKIP() << "the program folder is the user's own here";
    struct Case {
        const char* name;
        StartEnvironment environment;
        std::optional<std::string> folder;
    };
    // An absolute XDG_DATA_HOME wins, and a slash at its end is not doubled. A relative one is
    // passed over in favour of the home, and a home that is empty or relative gives no folder at
    // all.
    const Case cases[] = {
        {"XDG_DATA_HOME", {"/data", "/home/u", ""}, "/data/orvanel"},
        {"XDG_DATA_HOME without a home", {"/data/", "", ""}, "/data/orvanel"},
        {"unset", {"", "/home/u", ""}, "/home/u/.local/share/orvanel"},
        {"relative, so ignored", {"data", "/home/u", ""}, "/home/u/.local/share/orvanel"},
        {"no home", {"", "", ""}, std::nullopt},
        {"a relative home", {"data", "home/u", ""}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserDataFolder(c.environment), c.folder) << c.name;
}

TEST(FindOnPath, TakesTheFirstExecutableFileInAnAbsoluteFolder) {
    if (!platform::kUsesUserDataFolder)
        GTEST_SKIP() << "the program folder is the user's own here";
    TempFolder folder;
    const std::string tools = folder.File("tools");
    WriteExecutable(tools + "/povray");
    // Neither of these two may be found: the file has no execute bit, and the folder bears the
    // right name but is no file.
    WriteFile(folder.File("plain/povray"), "not executable");
    fs::create_directories(folder.File("folder/povray"));
    WriteExecutable(folder.File("later/povray"));
    // Relative entries would find tools/povray from here.
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process, so it is put back at the end. The checks in
    // between are EXPECTs, which do not leave the test early.
    fs::current_path(folder.Path());
    struct Case {
        const char* name;
        std::string path;
        std::optional<std::string> found;
    };
    // In "::tools:." the empty entries and the dot would mean the current folder to a shell, and
    // "tools" would lead to an executable from there; the search must still find nothing.
    const Case cases[] = {
        {"first of two", tools + ":" + folder.File("later"), tools + "/povray"},
        {"past a plain file and a folder",
         folder.File("plain") + ":" + folder.File("folder") + ":" + tools, tools + "/povray"},
        {"a trailing separator in the folder", tools + "/", tools + "/povray"},
        {"empty and relative entries are not the current folder", "::tools:.", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindOnPath("povray", c.path), c.found) << c.name;
    fs::current_path(before);
}

TEST(FindStockColorFile, TakesTheFirstShareFolderAndThereTheNewestVersion) {
    if (!platform::kUsesUserDataFolder)
        GTEST_SKIP() << "the program folder is the user's own here";
    TempFolder folder;
    const std::string own = folder.File("own"), system = folder.File("system");
    WriteFile(own + "/povray-3.6/include/colors.inc", "3.6");
    WriteFile(own + "/povray-3.7/include/colors.inc", "3.7");
    // The newest version folder, but without a colors.inc in it, so the answer has to fall back to
    // 3.7.
    fs::create_directories(own + "/povray-3.8/include");
    WriteFile(own + "/other/include/colors.inc", "not the renderer's");
    WriteFile(system + "/povray/include/colors.inc", "bare");
    WriteFile(folder.File("empty/README"), "");
    struct Case {
        const char* name;
        std::vector<std::string> shares;
        std::optional<std::string> found;
    };
    // The order of the share folders counts before any version, and a folder named just "povray"
    // serves as well as one with a version in its name.
    const Case cases[] = {
        {"own first", {own, system}, own + "/povray-3.7/include/colors.inc"},
        {"past a folder without one",
         {folder.File("empty"), folder.File("missing"), system},
         system + "/povray/include/colors.inc"},
        {"none", {folder.File("empty")}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindStockColorFile(c.shares), c.found) << c.name;
}

TEST(SeedProgramFolder, WithoutAStockFileTheSettingsNameTheCopyALaterStartMakes) {
    TempFolder folder;
    const std::string scene = folder.Write("Orvanel.pov", kScene);
    const std::string data = folder.File("data");
    // No stock file is no failure: the seeding succeeds and leaves colors.inc out, while the
    // settings already name the path where it will be.
    ASSERT_TRUE(SeedProgramFolder(data, {std::nullopt, scene, ""}));
    const std::string settings = SeedSettingsText("", InFolder(data, "colors.inc"));
    EXPECT_EQ(SnapshotOf(data), (Snapshot{{"Orvanel.pov", kScene}, {"Orvanel.ini", settings}}));

    const std::string stock = folder.Write("stock.inc", kStock);
    // The second seeding adds only the missing colors.inc. It is given a renderer this time, yet
    // the settings keep their first text with an empty POVExe, because a file already there is not
    // written again.
    ASSERT_TRUE(SeedProgramFolder(data, {stock, scene, "/usr/bin/povray"}));
    EXPECT_EQ(
        SnapshotOf(data),
        (Snapshot{{"Orvanel.pov", kScene}, {"Orvanel.ini", settings}, {"colors.inc", kStock}}));
}

// A check that follows links takes a dangling one for a missing file, and a plain write would then
// create its target in the other folder. The seeding must treat the link itself as the name being
// taken.
TEST(SeedProgramFolder, ADanglingLinkAtASeedsNameIsLeftAndNothingIsWrittenThroughIt) {
    TempFolder folder, outside;
    const std::string scene = folder.Write("Orvanel.pov", kScene);
    const std::string stock = folder.Write("stock.inc", kStock);
    const std::string data = folder.File("data");
    fs::create_directories(data);
    std::error_code error;
    for (const char* name : {"colors.inc", "Orvanel.pov", "Orvanel.ini"})
        fs::create_symlink(outside.File(name), InFolder(data, name), error);
    if (error)
        GTEST_SKIP() << "no links here";
    EXPECT_TRUE(SeedProgramFolder(data, {stock, scene, "/usr/bin/povray"}));
    EXPECT_TRUE(fs::is_empty(outside.Path()));
    for (const char* name : {"colors.inc", "Orvanel.pov", "Orvanel.ini"})
        EXPECT_TRUE(fs::is_symlink(InFolder(data, name))) << name;
}

TEST_F(InstalledLayout, AnUnwritableDataFolderIsNamedAndNothingIsHalfSeeded) {
    fs::create_directories(home + "/.local/share");
    test::ReadOnly readOnly(home + "/.local/share");
    if (!readOnly.Held())
        GTEST_SKIP() << "no way to make a folder read-only here";
    const Snapshot before = SnapshotOf(folder.Path());

    ProgramFolder chosen = Start();

    EXPECT_EQ(chosen.unwritable, data);
    EXPECT_EQ(chosen.path, data);
    EXPECT_EQ(SnapshotOf(folder.Path()), before);
}

TEST_F(InstalledLayout, AReadOnlyDataFolderKeepsWhatItHoldsAndIsNamed) {
    WriteFile(data + "/colors.inc", "the user's own colours\n");
    test::ReadOnly readOnly(data);
    if (!readOnly.Held())
        GTEST_SKIP() << "no way to make a folder read-only here";

    ProgramFolder chosen = Start();

    EXPECT_EQ(chosen.unwritable, data);
    EXPECT_EQ(chosen.path, data);
    // No temporary left behind, no file half written.
    EXPECT_EQ(SnapshotOf(data), (Snapshot{{"colors.inc", "the user's own colours\n"}}));
}

TEST_F(InstalledLayout, AFileInThePlaceOfTheDataFolderIsNamed) {
    // A regular file at the data folder's path, so no folder can be made there and the file must
    // survive the attempt.
    WriteFile(data, "in the way");
    ProgramFolder chosen = Start();
    EXPECT_EQ(chosen.unwritable, data);
    EXPECT_EQ(ReadBytes(data), "in the way");
}

TEST_F(InstalledLayout, WithoutAHomeTheSharedFolderIsOnlyRead) {
    environment.home = "";
    const Snapshot before = SnapshotOf(folder.Path());

    ProgramFolder chosen = Start();

    // With neither a home nor XDG_DATA_HOME there is no data folder to seed, so the shared folder
    // is used for reading. The unwritable folder is named with a tilde, as there is no home to
    // spell out.
    EXPECT_EQ(chosen.path, prefix + "/share/orvanel");
    EXPECT_EQ(chosen.unwritable, "~/.local/share/orvanel");
    EXPECT_EQ(SnapshotOf(folder.Path()), before);
}

} // namespace
} // namespace orvanel
