// The settings file, the profile routines and the file and path helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include <sys/stat.h>

#include "base/filewrite.h"
#include "base/lineends.h"
#include "base/paths.h"
#include "base/platformchoices.h"
#include "base/systemfile.h"
#include "settings/profilefile.h"
#include "settings/settings.h"
#include "support/tempfolder.h"

namespace orvanel {
namespace {

using test::NamesByShortPath;
using test::PermissionsAreIgnored;
using test::ReadBytes;
using test::ReadOnly;
using test::TempFolder;
using test::WriteBytes;

TEST(ProfileValue, ReadsAsTheWindowsRoutinesDo) {
    struct Case {
        const char* file;
        const char* key;
        // No value means the key was not found; an empty string means it was found with nothing
        // after the equals sign.
        std::optional<std::string> value;
    };
    // Section and key match without regard to case, and spaces around key and value are dropped. A
    // pair of quotes is taken off, but a single one stays. Comment lines and lines without an
    // equals sign are passed over. The first matching key wins, and the search ends with the first
    // section of that name, even when a second one holds the key.
    const Case cases[] = {
        {"[ORVANEL]\r\nPOVExe=/usr/bin/povray\r\n", "POVExe", "/usr/bin/povray"},
        {"[orvanel]\r\n  povexe  =  a b  \r\n", "POVExe", "a b"},
        {"[ORVANEL]\r\nPOVExe=\"quoted\"\r\n", "POVExe", "quoted"},
        {"[ORVANEL]\r\nPOVExe=\"half\r\n", "POVExe", "\"half"},
        {"[ORVANEL]\r\n;POVExe=commented\r\n", "POVExe", std::nullopt},
        {"[ORVANEL]\r\nPOVExe\r\nPOVExe=second\r\n", "POVExe", "second"},
        {"[ORVANEL]\r\nPOVExe=first\r\nPOVExe=second\r\n", "POVExe", "first"},
        {"[OTHER]\r\nPOVExe=other\r\n[ORVANEL]\r\nX=1\r\n", "POVExe", std::nullopt},
        {"[ORVANEL]\r\nX=1\r\n[ORVANEL]\r\nPOVExe=in second\r\n", "POVExe", std::nullopt},
        {"\xEF\xBB\xBF[ORVANEL]\nPOVExe=bom\n", "POVExe", "bom"},
        {"[ORVANEL]\nPOVExe=\n", "POVExe", ""},
        {"", "POVExe", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProfileValue(c.file, "ORVANEL", c.key), c.value) << c.file;
}

TEST(WithProfileValue, TouchesOnlyTheKeysLine) {
    struct Case {
        const char* before;
        const char* after;
    };
    // A replaced line keeps the file's spelling of the key and its line end, or the lack of one,
    // but loses the spaces around the key and the equals sign. A new key goes after the section's
    // last filled line, ahead of the blank line before [X]. A missing section is added at the end
    // of the text.
    const Case cases[] = {
        {"", "[ORVANEL]\r\nLastPalette=3\r\n"},
        {"; mine\n[ORVANEL]\nPOVExe=p\nlastpalette = 1\n\n[X]\na=b\n",
         "; mine\n[ORVANEL]\nPOVExe=p\nlastpalette=3\n\n[X]\na=b\n"},
        {"[ORVANEL]\r\nlastpalette=4\r\n", "[ORVANEL]\r\nlastpalette=3\r\n"},
        {"[orvanel]\r\n LASTPALETTE=4", "[orvanel]\r\nLASTPALETTE=3"},
        // An appended line ends with CR LF, and a last line without an end is ended first.
        {"[ORVANEL]\nPOVExe=p", "[ORVANEL]\nPOVExe=p\r\nLastPalette=3\r\n"},
        {"[ORVANEL]\nPOVExe=p\n", "[ORVANEL]\nPOVExe=p\nLastPalette=3\r\n"},
        {"[ORVANEL]", "[ORVANEL]\r\nLastPalette=3\r\n"},
        {"[ORVANEL]\r\nPOVExe=p\r\n\r\n[X]\r\na=b",
         "[ORVANEL]\r\nPOVExe=p\r\nLastPalette=3\r\n\r\n[X]\r\na=b"},
        {"[X]\r\na=b", "[X]\r\na=b\r\n[ORVANEL]\r\nLastPalette=3\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithProfileValue(c.before, "ORVANEL", "LastPalette", "3"), c.after) << c.before;
}

TEST(ReadIniValue, CutsAt254CharactersAndDropsTrailingSpaces) {
    TempFolder folder;
    std::string long300(300, 'x');
    // The quotes come off before the trailing spaces are dropped, so "a b   " reads as a b.
    std::string file = folder.Write("Orvanel.ini", "[ORVANEL]\r\nPovColorInc=" + long300 +
                                                       "\r\nPOVExe=\"a b   \"\r\n");
    EXPECT_EQ(ReadIniValue(file, "ORVANEL", "PovColorInc"), std::string(254, 'x'));
    EXPECT_EQ(ReadIniValue(file, "ORVANEL", "POVExe"), "a b");
    // A missing key and a missing file both read as an empty string, so callers cannot tell them
    // from an empty value.
    EXPECT_EQ(ReadIniValue(file, "ORVANEL", "LastPalette"), "");
    EXPECT_EQ(ReadIniValue(folder.File("none.ini"), "ORVANEL", "POVExe"), "");
}

TEST(ReadSettings, NamesTheFilesOfTheProgramFolder) {
    TempFolder folder;
    // SettingsText takes the colour file first and the program second; the two different paths
    // would show a mix-up.
    folder.Write("Orvanel.ini", test::SettingsText("/c/colors.inc", "/usr/bin/povray"));
    SettingsValues values = ReadSettings(folder.Path());
    EXPECT_EQ(values.IniPath, folder.File("Orvanel.ini"));
    EXPECT_EQ(values.IniSection, "ORVANEL");
    EXPECT_EQ(values.PovExePath, "/usr/bin/povray");
    EXPECT_EQ(values.ColorIncPath, "/c/colors.inc");
}

TEST(WriteIniValue, CreatesTheFileAndKeepsEveryOtherByte) {
    TempFolder folder;
    std::string file = folder.File("Orvanel.ini");
    // An empty value still writes the key's line, and the missing file and section are made along
    // with it.
    WriteIniValue(file, "ORVANEL", "LastPalette", "");
    EXPECT_EQ(ReadBytes(file), "[ORVANEL]\r\nLastPalette=\r\n");
    // The spaces around the first equals sign and the bare LF ends show whether lines other than
    // LastPalette are rewritten.
    std::string mine = "; my settings\n[ORVANEL]\nPOVExe = /opt/pov\nLastPalette=1\n";
    WriteBytes(file, mine);
    WriteIniValue(file, "ORVANEL", "LastPalette", "3");
    // Searching backwards from position 0 can match at the start alone, so the check below asks
    // whether the file begins with these lines.
    if (platform::kIsWindows) {
        // Windows' own routine writes the file in its own form: each line as it reads it.
        EXPECT_EQ(ReadBytes(file).rfind("; my settings\r\n[ORVANEL]\r\n", 0), 0u);
        EXPECT_EQ(ReadIniValue(file, "ORVANEL", "POVExe"), "/opt/pov");
        EXPECT_EQ(ReadIniValue(file, "ORVANEL", "LastPalette"), "3");
        return;
    }
    EXPECT_EQ(ReadBytes(file), "; my settings\n[ORVANEL]\nPOVExe = /opt/pov\nLastPalette=3\n");
}

TEST(WriteIniValue, LeavesAnUnreadableFileAlone) {
    // Without permission checks the file would be readable after all, and the write would rightly
    // change it.
    if (test::PermissionsAreIgnored())
        GTEST_SKIP() << "root reads every file";
    if (platform::kIsWindows)
        GTEST_SKIP() << "no permission makes a file unreadable here";
    TempFolder folder;
    std::string file = folder.Write("Orvanel.ini", "[ORVANEL]\r\nPOVExe=x\r\n");
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // Taking an unreadable file for an empty one would replace it with a lone LastPalette line and
    // lose POVExe.
    WriteIniValue(file, "ORVANEL", "LastPalette", "3");
    // The permissions have to come back before the test itself can read the bytes.
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadBytes(file), "[ORVANEL]\r\nPOVExe=x\r\n");
}

TEST(ShortPathOf, CreatesAMissingFileEmptyAndGivesItsAbsolutePath) {
    TempFolder folder;
    std::string missing = folder.File("Colors02.bmp");
    // value_or turns a missing result into an empty name, so a failure shows as a failed check and
    // no empty optional is read.
    EXPECT_TRUE(NamesByShortPath(ShortPathOf(missing).value_or(""), missing));
    EXPECT_TRUE(FileExists(missing));
    EXPECT_EQ(std::filesystem::file_size(missing), 0u);

    // The folder's name holds a space, which the short form leaves out on Windows.
    std::string existing = folder.Write("kept colours.bmp", "bytes");
    // The detour through "/./" has to come out as the same file, and a file that exists keeps its
    // bytes.
    EXPECT_TRUE(NamesByShortPath(ShortPathOf(folder.Path() + "/./kept colours.bmp").value_or(""),
                                 existing));
    EXPECT_EQ(ReadBytes(existing), "bytes");

    // The file is made, but not the folders above it: where they are missing there is no path and
    // nothing is left behind.
    EXPECT_FALSE(ShortPathOf(folder.File("no/such/file.bmp")));
    EXPECT_FALSE(FileExists(folder.File("no/such/file.bmp")));
    // A path below a regular file counts as absent, while a folder counts as existing.
    EXPECT_FALSE(FileExists(existing + "/below"));
    EXPECT_TRUE(FileExists(folder.Path()));
}

TEST(CutAtNul, EndsAtTheFirstNul) {
    // The length is passed because a string built from the literal alone would already end at the
    // NUL.
    EXPECT_EQ(CutAtNul(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(CutAtNul("abc"), "abc");
}

TEST(AppendToFile, AppendsAfterTheLastByteOrSaysWhy) {
    TempFolder folder;
    std::string file = folder.Write("colors.inc", "keep");
    EXPECT_EQ(AppendToFile(file, "+more"), AppendResult::Written);
    // The old last line had no end, so CR LF is put in before the new text. A file that did not
    // exist starts with the text itself.
    EXPECT_EQ(ReadBytes(file), "keep\r\n+more");
    EXPECT_EQ(AppendToFile(folder.File("new.inc"), "x"), AppendResult::Written);
    EXPECT_EQ(ReadBytes(folder.File("new.inc")), "x");
    // A missing parent folder has a result of its own; a folder given as the file, or an empty
    // path, is a plain failure.
    EXPECT_EQ(AppendToFile(folder.File("none/x.inc"), "x"), AppendResult::FolderNotFound);
    EXPECT_EQ(AppendToFile(folder.Path(), "x"), AppendResult::Failed);
    EXPECT_EQ(AppendToFile("", "x"), AppendResult::Failed);
}

TEST(AppendToFile, StartsALineOfItsOwnWhateverTheFileEndsWith) {
    const std::string line = "#declare Sky = color red 0.5 green 0.25 blue 1.0;";
    struct Case {
        std::string start;
        // Not empty where the file's last line is unfinished and has to be ended before the new
        // line.
        std::string end;
        // The line end the file's last line has, which appended lines take where they follow it.
        std::string lineEnd;
    };
    // An empty file falls back to CR LF. With mixed ends the last one counts: "a\r\nb\nc" is
    // continued with LF and "a\nb\r\nc" with CR LF. A NUL at the end is an ordinary byte, so that
    // line needs ending too.
    const Case cases[] = {
        {"", "", "\r\n"},          {"a\r\n", "", "\r\n"},
        {"a\n", "", "\n"},         {"a\r", "", "\r"},
        {"a/", "\r\n", "\r\n"},    {std::string("a\0", 2), "\r\n", "\r\n"},
        {"a\r\nb\nc", "\n", "\n"}, {"a\nb\r\nc", "\r\n", "\r\n"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const std::string file = folder.Write("colors.inc", c.start);
        // The text is passed with CR LF throughout; where appended lines follow the file, that end
        // is expected to be changed to the file's own.
        EXPECT_EQ(AppendToFile(file, line + "\r\n"), AppendResult::Written);
        const std::string lineEnd = platform::kAppendedLinesFollowFile ? c.lineEnd : "\r\n";
        // Here c.end tells just whether an end is put in; which one it is comes from lineEnd. For
        // "a\r\nb\nc" the file becomes the start, LF, the line, LF.
        const std::string end = c.end.empty() ? "" : lineEnd;
        EXPECT_EQ(ReadBytes(file), c.start + end + line + lineEnd) << c.start;
    }
}

TEST(LastLineEndIn, TheLastLineEndEvenWhenItIsSplitBetweenPieces) {
    TempFolder folder;
    // 131072 bytes, so a search from either end of the text has a long way to go before it meets a
    // line end.
    const std::string big(1 << 17, 'x');
    struct Case {
        std::string text;
        const char* lineEnd;
    };
    // With 65535 letters in front, CR is byte 65535 and LF byte 65536, on either side of a 64 KiB
    // boundary. With 65536 letters the pair starts right after that boundary. Looking at one piece
    // alone could report a bare LF or CR.
    const Case cases[] = {
        {"", ""},
        {"no end", ""},
        {"a\r\nb", "\r\n"},
        {"a\nb\r", "\r"},
        {"a\rb\n", "\n"},
        // Pieces of the read end anywhere: a CR LF across two of them is still one line end.
        {big.substr(0, 65535) + "\r\n" + big, "\r\n"},
        {big.substr(0, 65536) + "\r\n" + big, "\r\n"},
        {big + "\n" + big, "\n"},
    };
    for (const Case& c : cases) {
        SystemFile file = SystemFile::OpenForReading(folder.Write("f.inc", c.text));
        // The search needs an open file, so the test stops here if there is none.
        ASSERT_TRUE(file.IsOpen());
        EXPECT_EQ(LastLineEndIn(file, c.text.size()), c.lineEnd) << c.text.size();
    }
}

TEST(AppendToFile, AFailedWriteTakesTheLineEndOutWithTheBytes) {
    TempFolder folder;
    const std::string file = folder.Write("colors.inc", "keep");
    AppendCalls partWay;
    // Writes all but the last byte and passes on the result of that shorter write, as a disk that
    // fills up part way might.
    partWay.write = [](SystemFile& open, std::string_view bytes) {
        return open.Write(bytes.substr(0, bytes.size() - 1));
    };
    EXPECT_EQ(AppendToFile(file, "#declare X = color red 1 green 0 blue 0;\r\n", partWay),
              AppendResult::Failed);
    // The CR LF put in after "keep" has to go as well, or a failed append would still have changed
    // the file.
    EXPECT_EQ(ReadBytes(file), "keep");
}

TEST(ReplaceFile, ReplacesTheWholeFileAndKeepsItsPermissions) {
    TempFolder folder;
    // The old text is longer than the new, so writing over it without cutting the file would leave
    // a tail behind.
    std::string file = folder.Write("Orvanel.inc", "a much longer old content");
    // The group bit makes the mode differ from one that gives access to the owner alone, so a new
    // file that did not take over the old mode could show.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    ASSERT_TRUE(ReplaceFile(file, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
    // Windows keeps no owner, group or other bits.
    if (!platform::kIsWindows) {
        // The mask keeps the owner, group and other bits and leaves out the set-id and sticky
        // bits.
        EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                      std::filesystem::perms::group_read);
    }
    EXPECT_FALSE(ReplaceFile(folder.Path(), "x"));
    EXPECT_FALSE(ReplaceFile(folder.File("none/x"), "x"));
    EXPECT_FALSE(folder.Exists("Orvanel.inc.tmp~"));
}

// The file's node, which a rename over it would change.
std::uint64_t NodeOf(const std::string& path) {
    // The keyword struct is needed because the function stat hides the type of the same name. A
    // failed call gives 0, and links are followed, so a link gives the node of its target.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_ino) : 0;
}

// The names a folder holds, to see that no temporary is left behind.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A folder is listed in no set order, so the names are sorted to compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReplaceFile, AFullDiskLeavesTheOldBytes) {
    TempFolder folder;
    test::TinyDisk disk(folder, 8);
    // Mounting may not be possible for this user or system, and then there is nothing to test.
    if (!disk.Held())
        GTEST_SKIP() << "no small file system can be mounted here";
    // The old file fills the disk to its last byte.
    std::string old = "[ORVANEL]\r\nLastPalette=1\r\n;";
    // Fills up to 8192 bytes in all, the last two being CR LF. The letters follow a semicolon, so
    // they are a comment line to the settings reader.
    old += std::string(8192 - old.size() - 2, 'x') + "\r\n";
    std::string file = disk.File("Orvanel.ini");
    WriteBytes(file, old);
    // Shows that the old file fitted on the disk, without which the later checks would mean
    // nothing. Comparing inside ASSERT_TRUE also keeps 8192 bytes out of the failure message.
    ASSERT_TRUE(ReadBytes(file) == old);
    // The new text is just as long as the old, but there is no room for a second copy beside it.
    // Emptying the old file first would lose it.
    WriteIniValue(file, "ORVANEL", "LastPalette", "2");
    EXPECT_TRUE(ReadBytes(file) == old);
    EXPECT_FALSE(ReplaceFile(disk.File("Orvanel.inc"), std::string(16384, 'y')));
    // A temporary left behind would show here as a second name.
    EXPECT_EQ(NamesIn(disk.File("")), std::vector<std::string>{"Orvanel.ini"});
}

// A link planted under the settings file's name with ".tmp~" added, pointing at a file of the
// user's.
TEST(ReplaceFile, NeverWritesThroughAPlantedLink) {
    TempFolder folder;
    std::string theirs = folder.Write("theirs.txt", "their bytes");
    std::string file = folder.Write("Orvanel.ini", "[ORVANEL]\r\nLastPalette=1\r\n");
    std::error_code error;
    // The error_code form reports a refusal instead of throwing, so the test can be skipped.
    std::filesystem::create_symlink(theirs, file + ".tmp~", error);
    if (error)
        GTEST_SKIP() << "no links here";
    WriteIniValue(file, "ORVANEL", "LastPalette", "2");
    // The taken name must not stop the update: the settings change, the link stays in place and
    // its target keeps its bytes.
    EXPECT_EQ(ReadBytes(file), "[ORVANEL]\r\nLastPalette=2\r\n");
    EXPECT_EQ(ReadBytes(theirs), "their bytes");
    EXPECT_EQ(NamesIn(folder.Path()),
              (std::vector<std::string>{"Orvanel.ini", "Orvanel.ini.tmp~", "theirs.txt"}));
}

TEST(ReplaceFile, ALinkIsWrittenThrough) {
    TempFolder folder;
    std::filesystem::create_directory(folder.File("real"));
    std::string real = folder.Write("real/Orvanel.ini", "[ORVANEL]\r\nLastPalette=1\r\n");
    std::filesystem::permissions(real, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write);
    std::string link = folder.File("Orvanel.ini");
    std::string chained = folder.File("chained.ini");
    std::error_code error;
    // A relative target is resolved from the folder that holds the link, so chained.ini leads to
    // Orvanel.ini and from there to real/Orvanel.ini.
    std::filesystem::create_symlink("real/Orvanel.ini", link, error);
    std::filesystem::create_symlink("Orvanel.ini", chained, error);
    if (error)
        GTEST_SKIP() << "no links here";
    WriteIniValue(link, "ORVANEL", "LastPalette", "2");
    EXPECT_EQ(ReadBytes(real), "[ORVANEL]\r\nLastPalette=2\r\n");
    ASSERT_TRUE(ReplaceFile(chained, "include"));
    EXPECT_EQ(ReadBytes(real), "include");
    // Renaming a new file over the link would turn it into a regular file and leave the real one
    // unchanged.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_symlink(chained));
    EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The work next to the real file must leave no temporary there either.
    EXPECT_EQ(NamesIn(folder.File("real")), std::vector<std::string>{"Orvanel.ini"});
}

// What the user kept from being written stays as it was, the very file: by its permissions (a
// file nobody may write holds for the superuser as well), or as root by the immutable flag.
TEST(ReplaceFile, AFileTheUserProtectedIsNeverReplaced) {
    namespace fs = std::filesystem;
    const std::string before = "[ORVANEL]\r\nLastPalette=1\r\n";
    for (const bool immutable : {false, true}) {
        TempFolder folder;
        const std::string file = folder.Write("Orvanel.ini", before);
        // Declared after the folder, so it is destroyed first and lets go of the file before the
        // folder is cleared away, once in each round.
        std::optional<ReadOnly> held;
        if (immutable) {
            // The flag round is for a user whom permissions do not bind; for others the first
            // round covers the case.
            if (!PermissionsAreIgnored())
                continue;
            held.emplace(file);
            if (!held->Held())
                continue;
        } else {
            fs::permissions(file,
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            // Wine run as root writes a file marked read-only.
            if (test::StillWritable(file))
                continue;
        }
        // Equal bytes alone would not tell the old file from a copy renamed into its place, so the
        // node is compared too.
        const auto inode = NodeOf(file);
        WriteIniValue(file, "ORVANEL", "LastPalette", "2");
        // WriteIniValue gives no result to check here, while ReplaceFile has to report the
        // refusal.
        EXPECT_FALSE(ReplaceFile(file, "new")) << immutable;
        EXPECT_EQ(ReadBytes(file), before) << immutable;
        EXPECT_EQ(NodeOf(file), inode) << "the file was renamed over";
        EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Orvanel.ini"});
    }
}

TEST(SettingsFile, OnlyARegularFileOfSensibleSizeIsRead) {
    TempFolder folder;
    std::string fifo = folder.File("fifo.ini");
    // 2 << 20 is 2 MiB of semicolons after a valid key. The key stands at the very front, so
    // reading an empty value shows that the file was refused as a whole.
    const std::string hugeText = "[ORVANEL]\r\nPOVExe=x\r\n" + std::string(2 << 20, ';');
    std::string huge = folder.Write("huge.ini", hugeText);
    if (platform::kIsWindows) {
        // Windows' own routine decides what it reads: the whole file, with no limit of ours.
        EXPECT_EQ(ReadIniValue(huge, "ORVANEL", "POVExe"), "x");
        WriteIniValue(huge, "ORVANEL", "LastPalette", "2");
        EXPECT_EQ(ReadIniValue(huge, "ORVANEL", "LastPalette"), "2");
        return;
    }
    // The pipe comes last so that pop_back can drop it where none can be made.
    std::vector<std::string> paths = {"/dev/zero", huge, fifo};
    if (!test::MakeFifo(fifo))
        paths.pop_back();
    for (const std::string& path : paths) {
        // The device never ends and the pipe has no writer, so reading either as an ordinary file
        // would hang the test.
        EXPECT_EQ(ReadIniValue(path, "ORVANEL", "POVExe"), "") << path;
        WriteIniValue(path, "ORVANEL", "LastPalette", "2");
    }
    // The write must not have put a regular file in the pipe's place; two paths mean that no pipe
    // was made.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo) || paths.size() == 2);
    EXPECT_TRUE(ReadBytes(huge) == hugeText);
}

// What a planted name can be: a link to a file outside the folder, a link to nothing, a named pipe
// or a folder. Each is made at path; false where this system cannot make it.
enum class Planted { LinkOut, DanglingLink, Fifo, Folder };

struct PlantedCase {
    // Names the case in failure messages.
    const char* what;
    Planted planted;
};
constexpr PlantedCase kPlanted[] = {{"a link to an outside file", Planted::LinkOut},
                                    {"a dangling link", Planted::DanglingLink},
                                    {"a named pipe", Planted::Fifo},
                                    {"a folder", Planted::Folder}};

bool Plant(Planted planted, const std::string& path, const TempFolder& outside) {
    // The calls below report errors through this instead of throwing, so a system that refuses
    // gives false.
    std::error_code error;
    switch (planted) {
    case Planted::LinkOut:
        std::filesystem::create_symlink(outside.File("theirs.txt"), path, error);
        return !error;
    case Planted::DanglingLink:
        // Nothing stands at made.txt, so a write through this link would create it, and the
        // callers would see a second name in the outside folder.
        std::filesystem::create_symlink(outside.File("made.txt"), path, error);
        return !error;
    case Planted::Fifo:
        return test::MakeFifo(path);
    case Planted::Folder:
        return std::filesystem::create_directory(path, error);
    }
    // No enumerator gets here; the function still needs a result after the switch.
    return false;
}

TEST(ReplaceGeneratedFile, ReplacesWhatStandsAtTheNameAndNeverWritesThroughIt) {
    for (const PlantedCase& c : kPlanted) {
        // Fresh folders for each case, so nothing planted earlier is in the way.
        TempFolder folder, outside;
        outside.Write("theirs.txt", "their bytes");
        const std::string file = folder.File("Orvanel.inc");
        const std::string link = folder.File("OrvanelColors.inc");
        if (!Plant(c.planted, file, outside) || !Plant(c.planted, link, outside))
            continue;
        // Links and pipes are replaced by name, but a folder stays and the call reports failure.
        const bool replaceable = c.planted != Planted::Folder;
        EXPECT_EQ(ReplaceGeneratedFile(file, "generated"), replaceable) << c.what;
        // Nothing is ever written at colors.inc, so the link is made without its target existing.
        EXPECT_EQ(ReplaceWithLink(link, folder.File("colors.inc")), replaceable) << c.what;
        if (replaceable) {
            // Read only once it is a regular file: a pipe left there would wait for a writer.
            ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)))
                << c.what;
            EXPECT_EQ(ReadBytes(file), "generated") << c.what;
            // Reads the link itself, as opening it would fail with no target there.
            EXPECT_EQ(std::filesystem::read_symlink(link), folder.File("colors.inc")) << c.what;
        } else {
            EXPECT_TRUE(std::filesystem::is_empty(file)) << c.what;
            EXPECT_TRUE(std::filesystem::is_empty(link)) << c.what;
        }
        // Catches both ways of writing through a link: a new made.txt here, or changed bytes in
        // theirs.txt below.
        EXPECT_EQ(NamesIn(outside.Path()), std::vector<std::string>{"theirs.txt"}) << c.what;
        EXPECT_EQ(outside.Read("theirs.txt"), "their bytes") << c.what;
        EXPECT_EQ(NamesIn(folder.Path()),
                  (std::vector<std::string>{"Orvanel.inc", "OrvanelColors.inc"}))
            << c.what;
    }
}

TEST(ShortPathOf, CreatesAFileOnlyWhereNothingStands) {
    for (const PlantedCase& c : kPlanted) {
        TempFolder folder, outside;
        outside.Write("theirs.txt", "their bytes");
        const std::string bitmap = folder.File("Colors01.bmp");
        if (!Plant(c.planted, bitmap, outside))
            continue;
        // A link to an existing file, a pipe and a folder are already there and get a path. The
        // dangling link gets none, since creating the file would make its target in the outside
        // folder.
        const bool named = c.planted != Planted::DanglingLink;
        EXPECT_EQ(ShortPathOf(bitmap).has_value(), named) << c.what;
        EXPECT_EQ(NamesIn(outside.Path()), std::vector<std::string>{"theirs.txt"}) << c.what;
        EXPECT_EQ(outside.Read("theirs.txt"), "their bytes") << c.what;
    }
}

TEST(ProgramPathOf, ABareNameIsLookedUpOnThePathAndNothingIsCreated) {
    if (platform::kIsWindows)
        GTEST_SKIP() << "Windows names a program by its path";
    TempFolder folder;
    const std::string tools = folder.File("tools");
    std::filesystem::create_directory(tools);
    const std::string povray = folder.Write("tools/povray", "#!/bin/sh\n");
    // Gives the script the execute permission that a program on the path needs.
    std::filesystem::permissions(povray, std::filesystem::perms::owner_all);
    const std::filesystem::path before = std::filesystem::current_path();
    // Lets the relative settings below resolve from the test's folder. The current folder belongs
    // to the whole process, so it is put back after the loop.
    std::filesystem::current_path(folder.Path());
    struct Case {
        std::string setting;
        std::optional<std::string> program;
    };
    // A bare name is searched for on the path, and a name with a slash is resolved from the
    // current folder and tidied, so "tools/../tools/povray" gives the plain path. A name that
    // starts with a dash, an empty setting and a missing file give no program.
    const Case cases[] = {
        {"povray", povray},
        {"-povray", std::nullopt},
        {"missing", std::nullopt},
        {povray, povray},
        {"tools/povray", povray},
        {"tools/../tools/povray", povray},
        {folder.File("none/povray"), std::nullopt},
        {folder.File("absent"), std::nullopt},
        {"", std::nullopt},
    };
    // The first folder on the search path does not exist and has to be passed over. EXPECT lets
    // the loop run on after a failure, so the current folder is still restored.
    for (const Case& c : cases)
        EXPECT_EQ(ProgramPathOf(c.setting, "/nonexistent:" + tools), c.program) << c.setting;
    std::filesystem::current_path(before);
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"tools"});
}

} // namespace
} // namespace orvanel
