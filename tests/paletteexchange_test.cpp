// GIMP palettes in and out of the colour table: the file's bytes both ways, what an import adds
// and skips and says, and a colour file that stays as it was when the write fails.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "addcolor/nameidentifier.h"
#include "addcolor/paletteimport.h"
#include "base/platformchoices.h"
#include "mainwindow/paletteexport.h"
#include "support/recordingplatform.h"
#include "support/tempfolder.h"
#include "table/colorloader.h"
#include "table/normalize.h"

namespace orvanel::test {
namespace {

// Runs palette imports and exports against real files in a temporary folder and compares the
// resulting bytes, the table and the one message box. A test first loads a colour file into the
// fixture's table, then imports a palette text or exports the table; the recording platform keeps
// the messages for Summary(). Table and colour file must agree before an import, except where a
// test parts them on purpose. Expected counts start from the 28 built-in entries, whose exported
// lines stand here in table order, so a file's first own colour is entry 29.
const char* const kBuiltInLines = "255 0 0\tRed\n"
                                  "0 255 0\tGreen\n"
                                  "0 0 255\tBlue\n"
                                  "255 255 0\tYellow\n"
                                  "0 255 255\tCyan\n"
                                  "255 0 255\tMagenta\n"
                                  "255 255 255\tClear\n"
                                  "255 255 255\tWhite\n"
                                  "0 0 0\tBlack\n"
                                  "13 13 13\tGray05\n"
                                  "26 26 26\tGray10\n"
                                  "38 38 38\tGray15\n"
                                  "51 51 51\tGray20\n"
                                  "64 64 64\tGray25\n"
                                  "77 77 77\tGray30\n"
                                  "89 89 89\tGray35\n"
                                  "102 102 102\tGray40\n"
                                  "115 115 115\tGray45\n"
                                  "128 128 128\tGray50\n"
                                  "140 140 140\tGray55\n"
                                  "153 153 153\tGray60\n"
                                  "166 166 166\tGray65\n"
                                  "179 179 179\tGray70\n"
                                  "191 191 191\tGray75\n"
                                  "204 204 204\tGray80\n"
                                  "217 217 217\tGray85\n"
                                  "230 230 230\tGray90\n"
                                  "242 242 242\tGray95\n";

// Returns the full path, so that callers can write a file and collect its path in one step.
std::string WriteFileIn(const std::string& folder, const std::string& name,
                        std::string_view bytes) {
    std::string path = folder + "/" + name;
    WriteBytes(path, bytes);
    return path;
}

class PaletteExchangeTest : public ::testing::Test {
protected:
    // Writes the file and loads it afresh in place of the table's earlier contents. The ASSERT
    // leaves only this helper: after a failed load the calling test still goes on, with its
    // failure recorded.
    void UseColorFile(const std::string& path, std::string_view text) {
        colorInc = path;
        WriteBytes(colorInc, text);
        ASSERT_EQ(LoadColorTable(table, colorInc), LoadResult::Completed);
        NormalizeComponents(table);
    }
    // Takes the palette through a real file, in.gpl, and clears the earlier messages first so that
    // Summary() sees this import's box alone. The result tells whether colours were added: a
    // well-formed palette without any gives false as well.
    bool Import(std::string_view palette, const AppendCalls& calls = {}) {
        platform.ClearMessages();
        std::string path = folder.Write("in.gpl", palette);
        return ImportPalette({table, colorInc, platform, [this](bool busy) { busyCalls += busy; }},
                             path, calls);
    }
    // Insists on exactly one box, so a second message fails the test even if the first is right.
    // ADD_FAILURE is used because ASSERT cannot stand in a function that returns a value.
    std::string Summary() const {
        std::vector<std::string> texts = platform.MessageTexts();
        if (texts.size() != 1) {
            ADD_FAILURE() << texts.size() << " boxes instead of one";
            return {};
        }
        return texts.front();
    }

    TempFolder folder;
    RecordingPlatform platform;
    ColorTable table;
    std::string colorInc;
    // Counts only the calls that turn the busy state on: true adds 1, false adds 0.
    int busyCalls = 0;
};

TEST_F(PaletteExchangeTest, AnExportedTableImportsIntoAnotherColourFile) {
    // Hot has one component above 1 and one below 0, which gives the two clamped values in the
    // export. The others round to bytes: 0.1 * 255 = 25.5 becomes 26, and 0.5 * 255 = 127.5
    // becomes 128.
    UseColorFile(folder.File("mine.inc"), "// mine\r\n"
                                          "#declare Mine = color red 0.1 green 0.2 blue 0.3;\r\n"
                                          "#declare Hot = color red 1.5 green -0.1 blue 0.5;\r\n");
    const std::string gpl = folder.File("mine.gpl");
    ASSERT_EQ(ExportPalette(table, colorInc, "", gpl), ExportResult::Written);
    EXPECT_EQ(ReadBytes(gpl), std::string("GIMP Palette\nName: mine.inc\nColumns: 12\n#\n"
                                          "# 2 values were clamped to 0..255\n") +
                                  kBuiltInLines + "26 51 77\tMine\n255 0 128\tHot\n");

    // A last line without its end gets one before the first new line.
    const std::string theirs = "#declare Theirs = color red 0.0 green 0.0 blue 1.0;";
    UseColorFile(folder.File("theirs.inc"), theirs);
    ASSERT_TRUE(Import(ReadBytes(gpl)));
    // The trip through bytes changes the components: 0.1 left as 26 and returns as 26 / 255 =
    // 0.101961. Trailing zeros are dropped, though one decimal stays, as in 0.2 and 1.0.
    EXPECT_EQ(ReadBytes(colorInc), theirs + "\r\n"
                                            "#declare Mine = color red 0.101961 green 0.2 blue "
                                            "0.301961;\r\n"
                                            "#declare Hot = color red 1.0 green 0.0 blue "
                                            "0.501961;\r\n");
    // 28 built-in entries, Theirs, Mine and Hot. The table counts from 1, so Mine is at index 30
    // and Hot at 31.
    ASSERT_EQ(table.ColorCount, 31);
    EXPECT_EQ(table.ColorName[30], "Mine");
    EXPECT_EQ(table.ColorBlue[31], "0.501961");
    std::string skipped;
    for (int line = 6; line <= 25; ++line) {
        skipped += "\r" + table.ColorName[line - 5] + " (line " + std::to_string(line) +
                   "): already defined";
    }
    EXPECT_EQ(Summary(), "2 colours added, 28 skipped\r\rWritten to " + colorInc +
                             "\rUpdate samples to refresh colors.\r\rSkipped:" + skipped +
                             "\rand 8 more");
    EXPECT_EQ(busyCalls, 1);

    // What the import wrote reads back as the table holds it.
    ColorTable imported = table;
    // The file's bytes are read before the call begins, so writing them back to the same path
    // loses nothing. The copy made above is needed because this call reloads the table.
    UseColorFile(colorInc, ReadBytes(colorInc));
    for (int i = 29; i <= 31; ++i) {
        EXPECT_EQ(table.ColorName[i], imported.ColorName[i]);
        EXPECT_EQ(table.ColorRed[i], imported.ColorRed[i]);
        EXPECT_EQ(table.ColorGreen[i], imported.ColorGreen[i]);
        EXPECT_EQ(table.ColorBlue[i], imported.ColorBlue[i]);
    }
}

TEST_F(PaletteExchangeTest, GoodAndBadLinesGiveOneSummary) {
    const std::string palette = "GIMP Palette\r\n"
                                "Name: Test\r\n"
                                "Columns: 4\r\n"
                                "# a comment\r\n"
                                "\r\n"
                                "255 250 200\tButter 1\r\n"
                                " 200  150 160  Dusty Rose  \r\n"
                                "111 78 55\tCaf\xC3\xA9\r\n"
                                "10 20 30\tUntitled\r\n"
                                "40 50 60\r\n"
                                "300 0 0\tHot\r\n"
                                "-1 0 0\tCold\r\n"
                                "1 2\tShort\r\n"
                                "red green blue\r\n"
                                "255 0 0\tRed\r\n"
                                "1 1 1\timage_width\r\n"
                                "2 2 2\t1st Choice\r\n"
                                "255 0 0\tFire Engine\r\n"
                                "200 150 160\tdusty rose\r\n"
                                "4 4 4\tnavy\r\n"
                                "5 5 5\tCH2RGB\r\n"
                                "6 6 6\t" +
                                std::string(256, 'L');
    // A macro of the stock colour file's: a colour of its name would stop every scene.
    const std::string start = "#declare Mine = color red 0.1 green 0.2 blue 0.3;\n"
                              "#macro CH2RGB(H) rgb H #end\n";
    // Every line of the one write ends as the file's last line does, where appends follow it.
    const std::string end = platform::kAppendedLinesFollowFile ? "\n" : "\r\n";
    // Components are the byte over 255 to six decimals: 250 / 255 = 0.980392 and 4 / 255 =
    // 0.015686.
    const std::string added =
        "#declare Butter1 = color red 1.0 green 0.980392 blue 0.784314;" + end +
        "#declare DustyRose = color red 0.784314 green 0.588235 blue 0.627451;" + end +
        "#declare Cafe = color red 0.435294 green 0.305882 blue 0.215686;" + end +
        "#declare FireEngine = color red 1.0 green 0.0 blue 0.0;" + end +
        "#declare navy = color red 0.015686 green 0.015686 blue 0.015686;" + end;
    struct LineEnds {
        const char* what;
        const char* end;
    };
    // The three line ends must give the same summary, line numbers included; the empty fifth line
    // shows whether blank lines are counted alike.
    for (LineEnds ends : {LineEnds{"CR LF", "\r\n"}, LineEnds{"LF", "\n"}, LineEnds{"CR", "\r"}}) {
        std::string text = palette;
        // The search resumes one character further on. With CR LF as the replacement that steps
        // past the CR just written, so the loop ends; with a single character it still finds the
        // line end that follows directly at the empty line.
        for (std::size_t at = text.find("\r\n"); at != std::string::npos;
             at = text.find("\r\n", at + 1))
            text.replace(at, 2, ends.end);
        // The colour file is put back for each round, since the names added in the round before
        // would otherwise all be skipped as already defined.
        UseColorFile(folder.File("colors.inc"), start);
        ASSERT_TRUE(Import(text)) << ends.what;
        EXPECT_EQ(ReadBytes(colorInc), start + added) << ends.what;
        EXPECT_EQ(table.ColorCount, 34) << ends.what;
        EXPECT_EQ(Summary(), "5 colours added, 12 skipped\r\rWritten to " + colorInc +
                                 "\rUpdate samples to refresh colors."
                                 "\r\rSkipped:"
                                 "\rUntitled (line 9): no name"
                                 "\rline 10: no name"
                                 "\rHot (line 11): a value above 255"
                                 "\rCold (line 12): a value below 0"
                                 "\rline 13: not a colour line"
                                 "\rline 14: not a colour line"
                                 "\rRed (line 15): already defined"
                                 "\rimage_width (line 16): a word of the scene language"
                                 "\r1st Choice as 1stChoice (line 17): not a valid name"
                                 "\rdusty rose as DustyRose (line 19): already defined"
                                 "\rCH2RGB (line 21): already defined\r" +
                                 std::string(24, 'L') + "..." +
                                 " (line 22): longer than 255 characters"
                                 "\r\rRenamed: Butter 1 as Butter1, Dusty Rose as DustyRose, "
                                 "Caf\xC3\xA9 as Cafe, Fire Engine as FireEngine"
                                 "\r\rWith the colour of an entry: FireEngine (Red)")
            << ends.what;
    }
}

TEST_F(PaletteExchangeTest, NamesAreMadeOneIdentifier) {
    struct Case {
        const char* name;
        const char* identifier;
    };
    // Several words are joined with their first letters made capital, while a single word keeps
    // its case, as navy does. Accents come off their letters, and characters without an ASCII
    // counterpart drop out, which may leave nothing. The last e of "brûlée" is written as \x65
    // because a plain e after \xA9 would be read as one more hex digit.
    for (Case c :
         {Case{"Butter 1", "Butter1"}, Case{"Dusty Rose", "DustyRose"},
          Case{"dusty\trose", "DustyRose"}, Case{"Caf\xC3\xA9", "Cafe"},
          Case{"Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9\x65", "CremeBrulee"},
          // Windows' normalisation leaves the ligature as it is, and it drops out.
          Case{"\xC3\x86ther", platform::kIsWindows ? "ther" : "AEther"},
          Case{"Rose & Gold", "RoseGold"}, Case{"Blue-Green", "BlueGreen"}, Case{"navy", "navy"},
          Case{"dark_slate 2", "Dark_slate2"}, Case{"\xE2\x98\x85", ""},
          Case{"\xD0\xA0\xD0\xBE\xD0\xB7\xD0\xB0 7", "7"}, Case{"\xFF\xFE", ""}}) {
        // Only the conversion is checked here. "7" comes back although no identifier may start
        // with a digit; the import itself turns such names down, as it does 1stChoice.
        EXPECT_EQ(IdentifierFromName(c.name), c.identifier) << c.name;
    }
}

TEST_F(PaletteExchangeTest, AFullTableTakesWhatFitsAndListsTwentyOfTheRest) {
    // Three places are left, so New1 to New3 go in and the table ends exactly at its capacity.
    UseColorFile(folder.File("colors.inc"), GeneratedColorFile(kMaxDeclarations - 3));
    std::string palette = "GIMP Palette\n";
    for (int i = 1; i <= 25; ++i)
        palette += "9 9 " + std::to_string(i) + "\tNew" + std::to_string(i) + "\n";
    ASSERT_TRUE(Import(palette));
    EXPECT_EQ(table.ColorCount, kCapacity);
    EXPECT_EQ(table.ColorName[kCapacity], "New3");
    std::string skipped;
    for (int i = 4; i <= 23; ++i)
        skipped +=
            "\rNew" + std::to_string(i) + " (line " + std::to_string(i + 1) + "): table full";
    EXPECT_EQ(Summary(), "3 colours added, 22 skipped\r\rWritten to " + colorInc +
                             "\rUpdate samples to refresh colors.\r\rSkipped:" + skipped +
                             "\rand 2 more");
}

TEST_F(PaletteExchangeTest, WhatIsNoPaletteChangesNothing) {
    const std::string start = "#declare Mine = color red 0.1 green 0.2 blue 0.3;\r\n";
    UseColorFile(folder.File("colors.inc"), start);
    const std::string inFolder = folder.File("in.gpl");
    struct Case {
        const char* what;
        std::string palette;
        std::string message;
    };
    // The first line has to match in case, but may carry a byte order mark before it and a space
    // after it, as the last case shows. That case is a valid palette without colours, so it gets a
    // summary instead of a refusal. The binary text needs its length of 17 given, because the
    // literal begins with a zero byte and would otherwise end there.
    const Case cases[] = {
        {"other first line", "GIMP palette\n255 0 0 Mine2\n", inFolder + " is not a GIMP palette."},
        {"colour lines only", "255 0 0\tMine2\n", inFolder + " is not a GIMP palette."},
        {"empty", "", inFolder + " is not a GIMP palette."},
        {"binary", std::string("\0\x01\xFF\nGIMP Palette\n", 17),
         inFolder + " is not a GIMP palette."},
        {"no colours", "\xEF\xBB\xBFGIMP Palette \nName: x\n#\n", "0 colours added, 0 skipped"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Import(c.palette)) << c.what;
        EXPECT_EQ(Summary(), c.message) << c.what;
        EXPECT_EQ(ReadBytes(colorInc), start) << c.what;
        EXPECT_EQ(table.ColorCount, 29) << c.what;
    }
    // This call goes round Import(), so the last case's message has to be cleared by hand. A
    // folder is passed as the palette's path, which cannot be read as a file.
    platform.ClearMessages();
    CommitHost host{table, colorInc, platform, {}};
    EXPECT_FALSE(ImportPalette(host, folder.Path()));
    EXPECT_EQ(platform.MessageTexts(),
              std::vector<std::string>{"Cannot Read " + folder.Path() + "."});
}

// A palette of as many lines as is allowed, one of them a megabyte long, ends with its summary;
// a line more, or more bytes than allowed, and the palette is refused unread.
TEST_F(PaletteExchangeTest, HugePalettesEndWithTheirSummaryAndLargerOnesAreRefused) {
    UseColorFile(folder.File("colors.inc"), "");
    std::string palette = "GIMP Palette\n";
    palette += "1 2 3 " + std::string(1 << 20, 'x') + "\n";
    for (int i = 3; i <= static_cast<int>(kMostPaletteLines); ++i)
        palette += std::to_string(i % 256) + " 0 0\tC" + std::to_string(i) + "\n";
    ASSERT_TRUE(Import(palette));
    EXPECT_EQ(table.ColorCount, kCapacity);
    const std::string summary = Summary();
    EXPECT_EQ(summary.substr(0, summary.find('\r')), "1700 colours added, 98299 skipped");
    EXPECT_NE(summary.find("\rline 2: a line too long\r"), std::string::npos);
    EXPECT_NE(summary.find("\rand 98279 more"), std::string::npos);

    const std::string colorFile = ReadBytes(colorInc);
    const std::string refused = " is too large to import: a palette may have at most 100000 "
                                "lines and 16 MB.";
    // Each text breaks one limit alone: the first has a single line too many, the second has two
    // lines but 17 MB.
    for (const std::string& larger :
         {palette + "1 2 3\tOneMore\n", "GIMP Palette\n1 2 3 " + std::string(17 << 20, 'x')}) {
        EXPECT_FALSE(Import(larger));
        EXPECT_EQ(Summary(), folder.File("in.gpl") + refused);
        // Comparing inside EXPECT_TRUE keeps the whole colour file out of a failure's output.
        EXPECT_TRUE(ReadBytes(colorInc) == colorFile);
    }
}

// Names a long palette gives are cut in the summary, so that its box fits on a screen.
TEST_F(PaletteExchangeTest, TheSummaryCutsLongNames) {
    UseColorFile(folder.File("colors.inc"), "");
    std::string palette = "GIMP Palette\n";
    // The number at the end keeps the 25 identifiers distinct, so they are all added and renamed,
    // yet the cut to 24 characters makes them look alike in the summary. Eight renames are shown
    // and 17 counted.
    for (int i = 0; i < 25; ++i)
        palette += "1 2 3\t" + std::string(200, 'a') + " \xC3\xA9" + std::to_string(i) + "\n";
    ASSERT_TRUE(Import(palette));
    const std::string summary = Summary();
    const std::string shown = std::string(24, 'a') + "... as A" + std::string(23, 'a') + "...";
    EXPECT_NE(summary.find("Renamed: " + shown + ", " + shown + ", "), std::string::npos);
    EXPECT_NE(summary.find(", and 17 more"), std::string::npos);
    EXPECT_LT(summary.size(), 3000u);
}

// The colour file replaced after the table was read (while the file dialog was open): the
// import checks the names against the file as it stands, and declares none a second time.
TEST_F(PaletteExchangeTest, AColourFileChangedSinceTheTableWasReadIsCheckedAsItIsNow) {
    UseColorFile(folder.File("colors.inc"), "");
    const std::string now = "#declare Fresh = color red 0.1 green 0.2 blue 0.3;\r\n";
    // Written past the fixture's helper, so the table still knows nothing of Fresh and only a look
    // at the file itself can find the duplicate.
    WriteBytes(colorInc, now);
    EXPECT_FALSE(Import("GIMP Palette\n1 2 3\tFresh\n"));
    EXPECT_TRUE(ReadBytes(colorInc) == now);
    EXPECT_NE(Summary().find("Fresh (line 2): already defined"), std::string::npos);
}

TEST_F(PaletteExchangeTest, AFailedWriteAddsNothing) {
    const std::string start = "#declare Mine = color red 0.1 green 0.2 blue 0.3;\r\n";
    const std::string palette = "GIMP Palette\n1 2 3\tOne\n4 5 6\tTwo\n7 8 9\tThree\n";
    AppendCalls halfOnly;
    // The first half of the bytes really goes into the file, so there is something to cut back.
    halfOnly.write = [](SystemFile& file, std::string_view bytes) {
        return file.Write(bytes.substr(0, bytes.size() / 2));
    };
    AppendCalls halfNotCutBack = halfOnly;
    // Reports failure and leaves the half in place, which is the one case where the message has to
    // speak of damage instead of saying that nothing was added.
    halfNotCutBack.cutBack = [](SystemFile&, std::uint64_t) { return false; };
    const std::string inFolder = folder.File("colors.inc");
    struct Case {
        const char* what;
        std::string path;
        AppendCalls calls;
        std::string outcome;
    };
    const Case cases[] = {
        {"cut back", inFolder, halfOnly, "Nothing was added: Cannot Write to " + inFolder + "."},
        {"not cut back", inFolder, halfNotCutBack,
         "Cannot Write to " + inFolder + ".\rThe file may be damaged."},
        {"no folder", folder.File("missing/colors.inc"), {}, "Nothing was added: File Not Found."},
    };
    for (const Case& c : cases) {
        // The file is restored before each case, because the one not cut back leaves half its
        // lines behind. The path is changed only after loading: the last case points to a folder
        // that does not exist, and loading from there would fail.
        UseColorFile(inFolder, start);
        colorInc = c.path;
        EXPECT_FALSE(Import(palette, c.calls)) << c.what;
        EXPECT_EQ(Summary(), "0 colours added, 0 skipped\r\r" + c.outcome) << c.what;
        EXPECT_EQ(table.ColorCount, 29) << c.what;
        // Entry 30 is the first free place. A name there would mean the table was filled before
        // the write had succeeded.
        EXPECT_TRUE(table.ColorName[30].empty()) << c.what;
    }
    // The one write was cut back: not a byte of it stayed.
    UseColorFile(inFolder, start);
    colorInc = inFolder;
    EXPECT_FALSE(Import(palette, halfOnly));
    EXPECT_EQ(ReadBytes(colorInc), start);
    // The failed import must not have created the folder it was pointed to.
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));
}

TEST_F(PaletteExchangeTest, AFullDiskLeavesTheColourFileByteForByte) {
    TinyDisk disk(folder, 8);
    if (!disk.Held())
        GTEST_SKIP() << "no small file system can be mounted here (it takes root on Linux)";
    // The file ends 60 bytes before the disk is full, so the lines go in only part way.
    std::string text = "#declare Mine = color red 0.1 green 0.2 blue 0.3;\n";
    // The 3 stands for the two slashes and the line end, so the text comes to 8192 - 60 = 8132
    // bytes. A Fill line takes more than 60 bytes, so not even the first one fits whole.
    text += "//" + std::string(8192 - 60 - text.size() - 3, 'x') + "\n";
    UseColorFile(disk.File("colors.inc"), text);
    std::string palette = "GIMP Palette\n";
    for (int i = 1; i <= 40; ++i)
        palette += "1 2 " + std::to_string(i) + "\tFill" + std::to_string(i) + "\n";
    EXPECT_FALSE(Import(palette));
    EXPECT_TRUE(ReadBytes(colorInc) == text);
    EXPECT_EQ(table.ColorCount, 29);
    EXPECT_EQ(Summary(),
              "0 colours added, 0 skipped\r\rNothing was added: Cannot Write to " + colorInc + ".");
}

// The program folder's files are what the program reads; a palette is never written over them,
// through a link neither, while a palette of its own may stand there.
TEST_F(PaletteExchangeTest, AnExportNeverReplacesAFileTheProgramReads) {
    namespace fs = std::filesystem;
    UseColorFile(folder.File("colors.inc"), "");
    const std::string program = folder.File("program");
    fs::create_directory(program);
    // The link lives outside the program folder, so comparing folders by name would miss it; the
    // export has to find out which file the link leads to.
    TempFolder elsewhere;
    std::vector<std::string> paths;
    for (const char* name : {"Orvanel.ini", "Orvanel.inc", "Orvanel.pov", "Colors01.bmp"})
        paths.push_back(WriteFileIn(program, name, std::string("kept ") + name));
    // With an error_code a refused link does not throw. Some systems do not let ordinary users
    // create links, and the test then goes on without that path.
    std::error_code noLink;
    fs::create_symlink(program + "/Orvanel.ini", elsewhere.File("settings.gpl"), noLink);
    if (!noLink)
        paths.push_back(elsewhere.File("settings.gpl"));
    for (const std::string& path : paths) {
        EXPECT_EQ(ExportPalette(table, colorInc, program, path), ExportResult::OverProgramFile)
            << path;
        EXPECT_EQ(ExportMessage(ExportResult::OverProgramFile, path),
                  "The palette cannot be written over " + path + ", which Orvanel reads.");
    }
    // The result alone would not show a file that was overwritten before the refusal, so the
    // contents are compared too.
    for (const char* name : {"Orvanel.ini", "Orvanel.inc", "Orvanel.pov", "Colors01.bmp"})
        EXPECT_EQ(ReadBytes(program + "/" + name), std::string("kept ") + name);
    EXPECT_EQ(ExportPalette(table, colorInc, program, program + "/mine.gpl"),
              ExportResult::Written);
    EXPECT_EQ(ExportPalette(table, colorInc, program, program + "/new.txt"), ExportResult::Written);
}

// A temporary an export killed part way left is gone at the next export to the same name; one
// still fresh may be another program's write under way, and a temporary of another name stays.
TEST_F(PaletteExchangeTest, AnExportClearsTheTemporariesAKilledOneLeft) {
    namespace fs = std::filesystem;
    UseColorFile(folder.File("colors.inc"), "");
    const std::string palette = folder.File("out.gpl");
    // The files around this one differ from it in one respect each: fresh is new, other belongs to
    // another palette's name, and notOurs has letters where the digits should be. Only this one
    // may be removed.
    const std::string stale = folder.Write("out.gpl.123456.tmp~", "half");
    const std::string fresh = folder.Write("out.gpl.654321.tmp~", "under way");
    const std::string other = folder.Write("other.gpl.123456.tmp~", "theirs");
    const std::string notOurs = folder.Write("out.gpl.12ab.tmp~", "theirs");
    // An hour back puts these three past the age at which a temporary counts as abandoned; fresh
    // keeps the time it was just written.
    for (const std::string& old : {stale, other, notOurs})
        fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_EQ(ExportPalette(table, colorInc, "", palette), ExportResult::Written);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(notOurs));
}

TEST_F(PaletteExchangeTest, AnExportIsWrittenWholeAndNeverOverTheColourFile) {
    const std::string start = "#declare Mine = color red 0.1 green 0.2 blue 0.3;\r\n";
    UseColorFile(folder.File("colors.inc"), start);
    // The same file under another spelling, and below through a link, must be recognised as the
    // colour file; comparing path texts would let both through.
    std::vector<std::string> paths = {colorInc, folder.Path() + "/./colors.inc"};
    std::error_code noLink;
    std::filesystem::create_symlink(colorInc, folder.File("link.gpl"), noLink);
    if (!noLink)
        paths.push_back(folder.File("link.gpl"));
    for (const std::string& path : paths) {
        EXPECT_EQ(ExportPalette(table, colorInc, "", path), ExportResult::OverColorFile) << path;
        EXPECT_EQ(ReadBytes(colorInc), start) << path;
    }
    EXPECT_EQ(ExportPalette(table, colorInc, "", folder.File("missing/out.gpl")),
              ExportResult::Failed);

    // An existing palette may be replaced, and none of its earlier bytes may remain at either end
    // of the new one.
    const std::string earlier = folder.Write("out.gpl", "earlier bytes");
    ASSERT_EQ(ExportPalette(table, colorInc, "", earlier), ExportResult::Written);
    const std::string written = ReadBytes(earlier);
    // The first 47 bytes run from the header into Red's line. No remark on clamping comes between,
    // as no value here was out of range.
    EXPECT_EQ(written.substr(0, 47), "GIMP Palette\nName: colors.inc\nColumns: 12\n#\n255");
    EXPECT_EQ(written.substr(written.size() - 15), "\n26 51 77\tMine\n");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}),
              noLink ? 2 : 3);
}

} // namespace
} // namespace orvanel::test
