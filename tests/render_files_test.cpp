// The sample include, the render settings and the renderer's command.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numeric>

#include "base/platformchoices.h"
#include "render/changedpalettes.h"
#include "render/colorfilelink.h"
#include "render/declarationcache.h"
#include "render/includepath.h"
#include "render/palettestamp.h"
#include "render/rendercommand.h"
#include "render/renderframes.h"
#include "render/renderheader.h"
#include "render/renderini.h"
#include "render/renderoutput.h"
#include "render/sampleinclude.h"
#include "scene/colorforms.h"
#include "scene/otherdeclarations.h"
#include "support/tempfolder.h"
#include "table/colorloader.h"
#include "table/normalize.h"
#include "table/palettebitmap.h"

namespace orvanel {
namespace {

using test::NamesByShortPath;
using test::TempFolder;

ColorTable TableOf(int count) {
    ColorTable table;
    if (count >= kBuiltInCount) {
        EXPECT_EQ(LoadColorTableFromText(table, test::GeneratedColorFile(count - kBuiltInCount)),
                  LoadResult::Completed);
    }
    return table;
}

// Splits at CR LF only, so a lone LF stays inside its line and shows up in a comparison. The text
// "a\r\n\r\n" gives "a" and an empty line; whatever follows the last CR LF fails the check at the
// end instead of being returned.
std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text must end with CR LF";
    return lines;
}

TEST(SampleInclude, OneLinePerEntryInTableOrder) {
    for (int count : {0, 28, 143, 144, 173, 1296, 1728}) {
        ColorTable table = TableOf(count);
        std::vector<std::string> lines = CrLfLines(SampleIncludeText(table));
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(count + 4)) << count;
        EXPECT_EQ(lines[0], "#declare nColors = " + std::to_string(count) + ";");
        EXPECT_EQ(lines[1], "#declare Color = array[nColors]");
        EXPECT_EQ(lines[2], "{");
        for (int i = 1; i <= count; ++i)
            ASSERT_EQ(lines[2 + i], "  pigment {" + table.ColorName[i] + "},") << i;
        EXPECT_EQ(lines.back(), "}");
    }
    // The position found must equal the length of the three opening lines, which puts Red directly
    // after the brace and Green directly after Red.
    EXPECT_EQ(
        SampleIncludeText(TableOf(28)).find("  pigment {Red},\r\n  pigment {Green},"),
        std::string("#declare nColors = 28;\r\n#declare Color = array[nColors]\r\n{\r\n").size());
}

TEST(SampleInclude, AShorterTableReplacesALongerOne) {
    TempFolder folder;
    // The long file comes first, so remains of it would show if the second write did not cut the
    // file down.
    ASSERT_TRUE(WriteSampleInclude(TableOf(1728), folder.Path()));
    ASSERT_TRUE(WriteSampleInclude(TableOf(0), folder.Path()));
    EXPECT_EQ(folder.Read("Orvanel.inc"),
              "#declare nColors = 0;\r\n#declare Color = array[nColors]\r\n{\r\n}\r\n");
    std::filesystem::create_directory(folder.File("blocked"));
    // The folder "none" does not exist below "blocked", so the write has to report failure.
    EXPECT_FALSE(WriteSampleInclude(TableOf(28), folder.File("blocked/none")));
}

TEST(RenderIni, SixteenLinesWithTheFinalFrame) {
    struct Case {
        int count;
        int frames;
    };
    // A palette holds 144 colours: 1296 fill exactly 9, one more needs a tenth, and 1728 fill 12.
    // The final frame never falls below 2 here, even where a single palette would do.
    for (Case c : {Case{0, 2}, Case{28, 2}, Case{143, 2}, Case{144, 2}, Case{173, 2}, Case{1296, 9},
                   Case{1297, 10}, Case{1728, 12}}) {
        EXPECT_EQ(PaletteFramesFor(ComputePaletteCount(c.count)).finalFrame, c.frames) << c.count;
    }
    std::vector<std::string> lines = CrLfLines(RenderIniText(9));
    // The final frame is written twice, as frame and as clock. With both running from 1 to the
    // same number, the clock in each frame equals the frame's number.
    const std::vector<std::string> expected = {"Input_File_Name = Orvanel.pov",
                                               "Output_File_Name = Colors0",
                                               "",
                                               "Width = 245",
                                               "Height = 245",
                                               "",
                                               "Initial_Frame = 1",
                                               "Final_Frame = 9",
                                               "Initial_Clock = 1",
                                               "Final_Clock = 9",
                                               "",
                                               "Antialias = On",
                                               "Antialias_Threshold = 0.2",
                                               "Antialias_Depth = 3",
                                               "",
                                               std::string("Output_File_Type = ") +
                                                   platform::kRenderOutputType};
    EXPECT_EQ(lines, expected);
    TempFolder folder;
    ASSERT_TRUE(WriteRenderIni(folder.Path(), 12));
    EXPECT_EQ(folder.Read("Render.ini"), RenderIniText(12));
}

TEST(RenderCommand, EveryFileByItsNameInTheProgramFolderAndEachShareOnItsOwnFrames) {
    TempFolder folder;
    // A quote in a folder's name is allowed outside Windows.
    const std::string odd = platform::kIsWindows ? "pov ray" : "pov \"ray\"";
    std::filesystem::create_directory(folder.File(odd));
    std::string program = folder.Write(odd + "/povray", "");
    std::optional<RenderCommand> command = MakeRenderCommand(program, folder.Path());
    ASSERT_TRUE(command);
    EXPECT_TRUE(NamesByShortPath(command->program, program)) << command->program;
    EXPECT_EQ(command->workingFolder, folder.Path());
    if (platform::kIsWindows) {
        // The renderer's own window: one start, the settings file by its short path.
        ASSERT_EQ(command->arguments.size(), 4u);
        EXPECT_EQ(
            std::vector<std::string>(command->arguments.begin(), command->arguments.end() - 1),
            (std::vector<std::string>{"/RENDER", "+HIOrvanelHeader.inc", "File_Gamma=1.0"}));
        EXPECT_TRUE(NamesByShortPath(command->arguments.back(), folder.File("Render.ini")))
            << command->arguments.back();
        return;
    }
    const std::vector<std::string> arguments = {"+HIOrvanelHeader.inc", "File_Gamma=1.0", "-D",
                                                "\"Render.ini\""};
    EXPECT_EQ(command->arguments, arguments);
    RenderCommand share = ForFrameShare(*command, {4, 6}, 3);
    std::vector<std::string> shared = arguments;
    shared.insert(shared.end(), {"+SF4", "+EF6", "+WT3", "+OOrvanelRender/Colors0"});
    EXPECT_EQ(share.arguments, shared);
}

TEST(RenderCommand, AMissingProgramIsNeverCreatedAndGivesNone) {
    TempFolder folder;
    EXPECT_FALSE(MakeRenderCommand(folder.File("povray"), folder.Path()));
    EXPECT_FALSE(folder.Exists("povray"));
    EXPECT_FALSE(MakeRenderCommand("", folder.Path()));
    EXPECT_FALSE(MakeRenderCommand(folder.File("none/povray"), folder.Path()));
    const std::string existing = folder.Write("povray", "");
    std::optional<RenderCommand> command = MakeRenderCommand(existing, folder.Path());
    ASSERT_TRUE(command);
    EXPECT_TRUE(NamesByShortPath(command->program, existing)) << command->program;
}

std::vector<int> FramesUpTo(int last) {
    std::vector<int> frames(last);
    std::iota(frames.begin(), frames.end(), 1);
    return frames;
}

TEST(RenderFrames, SharesCoverEveryFrameOnceAndEveryPaletteIsRendered) {
    struct Case {
        std::vector<int> frames;
        int workers;
        std::vector<FrameShare> shares;
    };
    const Case cases[] = {
        {FramesUpTo(12),
         15,
         {{1, 1},
          {2, 2},
          {3, 3},
          {4, 4},
          {5, 5},
          {6, 6},
          {7, 7},
          {8, 8},
          {9, 9},
          {10, 10},
          {11, 11},
          {12, 12}}},
        {FramesUpTo(12), 5, {{1, 3}, {4, 6}, {7, 8}, {9, 10}, {11, 12}}},
        {FramesUpTo(3), 1, {{1, 3}}},
        {FramesUpTo(1), 0, {{1, 1}}},
        // Only the palettes that changed; fewer workers than them take the frames between.
        {{12}, 15, {{12, 12}}},
        {{2, 5, 9}, 15, {{2, 2}, {5, 5}, {9, 9}}},
        {{2, 5, 9}, 2, {{2, 5}, {9, 9}}},
        {{}, 4, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShareFrames(c.frames, c.workers), c.shares)
            << c.frames.size() << " frames/" << c.workers;
    const std::pair<int, int> rendered[] = {{0, 1}, {144, 1}, {145, 2}, {1728, 12}};
    for (auto [count, frames] : rendered)
        EXPECT_EQ(PaletteFramesFor(ComputePaletteCount(count)).rendered, frames) << count;
}

TEST(SampleInclude, ANameThatIsNoIdentifierGoesInByItsColour) {
    ColorTable table;
    // Commented-out declarations are loaded too, and the first name here carries scene code that
    // must not reach the include. The second is a proper identifier, but the include declares
    // nColors for itself.
    ASSERT_EQ(LoadColorTableFromText(table,
                                     "// #declare Red}}#fopen F \"x\" write = color red 1 green "
                                     "0.5 blue 0;\n#declare nColors = color red 0 green 0 blue "
                                     "1;\n#declare Sky_2 = color red 0.2 green 0.4 blue 0.6;\n"),
              LoadResult::Completed);
    NormalizeComponents(table);
    std::vector<std::string> lines = CrLfLines(SampleIncludeText(table));
    ASSERT_EQ(lines.size(), 35u);
    // Components are rounded to whole steps of 255: 0.5 becomes 128, and 128 / 255 is 0.501961.
    EXPECT_EQ(lines[31], "  pigment {rgb <1.000000, 0.501961, 0.000000>},");
    EXPECT_EQ(lines[32], "  pigment {rgb <0.000000, 0.000000, 1.000000>},");
    EXPECT_EQ(lines[33], "  pigment {Sky_2},");
}

// Commented-out entries whose names the colour file gives to a macro or a number, or that are
// longer than the renderer reads, would stop the scene by name.
TEST(SampleInclude, NamesTheColourFileDeclaresOtherwiseGoInByTheirColour) {
    // One character over the limit and exactly at it, to fix on which side the limit itself falls.
    const std::string longName(kLongestSceneIdentifier + 1, 'L');
    const std::string longest(kLongestSceneIdentifier, 'L');
    const std::string text = "// #declare CH2RGB = color red 1 green 0 blue 0;\n"
                             "// #declare Level = color red 0 green 1 blue 0;\n"
                             "// #declare " +
                             longName +
                             " = color red 0 green 0 blue 1;\n"
                             "// #declare " +
                             longest +
                             " = color red 0 green 0 blue 1;\n"
                             "// #declare Tint = color red 1 green 1 blue 0;\n"
                             "#macro CH2RGB (H) rgb H #end\n#declare Level = 3;\n"
                             "#declare Tint = White * 0.5;\n";
    ColorTable table;
    ASSERT_EQ(LoadColorTableFromText(table, text), LoadResult::Completed);
    NormalizeComponents(table);
    // Collected from the same text as the table, because the table alone does not show that CH2RGB
    // is also a macro and Level also a number. Tint is declared again too, but by an expression
    // that may leave a colour, so it keeps its name.
    const OtherDeclarations declarations = OtherDeclarationsIn(text);
    std::vector<std::string> lines = CrLfLines(SampleIncludeText(table, declarations));
    ASSERT_EQ(lines.size(), 37u);
    EXPECT_EQ(lines[31], "  pigment {rgb <1.000000, 0.000000, 0.000000>},");
    EXPECT_EQ(lines[32], "  pigment {rgb <0.000000, 1.000000, 0.000000>},");
    EXPECT_EQ(lines[33], "  pigment {rgb <0.000000, 0.000000, 1.000000>},");
    EXPECT_EQ(lines[34], "  pigment {" + longest + "},");
    EXPECT_EQ(lines[35], "  pigment {Tint},");
    const std::string header = RenderHeaderText(table, std::nullopt, std::nullopt, declarations);
    // The space after the name makes the search match whole names; the allowed long name is the
    // beginning of the one that is too long.
    for (const std::string& name : {std::string("CH2RGB"), std::string("Level"), longName})
        EXPECT_EQ(header.find("#declare " + name + " "), std::string::npos) << name;
    EXPECT_NE(header.find("#declare " + longest + " "), std::string::npos);
    EXPECT_NE(header.find("#declare Tint "), std::string::npos);
}

TEST(RenderHeader, GammaStockColoursColourFileThenTheUndeclaredEntries) {
    // The second name ends in a quote, so it is no identifier and must not appear in the header at
    // all.
    ColorTable table;
    ASSERT_EQ(LoadColorTableFromText(
                  table, "#declare Sky = color red 0.2 green 0.4 blue 0.6;\n#declare Bad\" = "
                         "color red 1 green 1 blue 1;\n"),
              LoadResult::Completed);
    NormalizeComponents(table);
    const std::string text = RenderHeaderText(table, "/stock/colors.inc", "OrvanelColors.inc");
    std::vector<std::string> lines = CrLfLines(text);
    ASSERT_GE(lines.size(), 8u);
    // The order matters. Removing Colors_Inc_Temp, the guard of the stock colors.inc, lets a
    // colour file that is a copy of it be read instead of skipped. The version is set again
    // because an included file may change it, and nColors and Color are cleared for the sample
    // include, which declares both.
    const std::vector<std::string> opening = {
        "#version 3.7;",
        "global_settings { assumed_gamma 1.0 }",
        "#include \"/stock/colors.inc\"",
        "#ifdef (Colors_Inc_Temp) #undef Colors_Inc_Temp #end",
        "#include \"OrvanelColors.inc\"",
        "#version 3.7;",
        "#ifdef (nColors) #undef nColors #end",
        "#ifdef (Color) #undef Color #end",
        "#ifndef (Red) #declare Red = rgb <1.000000, 0.000000, 0.000000>; #end"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9), opening);
    // The #ifndef keeps a value the colour file has already given; the table's value serves only
    // where the name is still undeclared.
    EXPECT_EQ(lines.back(),
              "#ifndef (Sky) #declare Sky = rgb <0.200000, 0.400000, 0.600000>; #end");
    EXPECT_EQ(text.find("Bad"), std::string::npos);
    // Without a path for either file the header has no include line at all, and the entries of the
    // table stand alone.
    EXPECT_EQ(RenderHeaderText(table, std::nullopt, std::nullopt).find("#include"),
              std::string::npos);
}

// A declaration line whose name the file later gives a vector is no pigment in the scene: the
// sample include gives it by its colour and the header declares nothing for it.
TEST(RenderHeader, ANameLeftWithoutAColourGoesInByItsValues) {
    const std::string text = "#declare Sky = color red 0.2 green 0.4 blue 0.6;\n"
                             "#declare Named = color red 0.196078 green 0.8 blue 0.6;\n"
                             "#declare Bare = <50, 204, 153> / 255;\n"
                             "#declare Named = Bare;\n";
    ColorTable table;
    ASSERT_EQ(LoadColorTableFromText(table, text), LoadResult::Completed);
    NormalizeComponents(table);
    const OtherDeclarations declarations = OtherDeclarationsIn(text);
    std::vector<std::string> lines =
        CrLfLines(RenderHeaderText(table, std::nullopt, "c.inc", declarations));
    EXPECT_EQ(lines.back(),
              "#ifndef (Sky) #declare Sky = rgb <0.200000, 0.400000, 0.600000>; #end");
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.find("Named") != std::string::npos; }),
              0);
    lines = CrLfLines(SampleIncludeText(table, declarations));
    EXPECT_EQ(lines[lines.size() - 3], "  pigment {Sky},");
    EXPECT_EQ(lines[lines.size() - 2], "  pigment {rgb <0.196078, 0.800000, 0.600000>},");
}

// A whole 245 x 245 bitmap's length, as its header gives it.
std::string WholeBitmap() {
    constexpr std::uint32_t size = 180374;
    std::string bytes = "BM";
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((size >> shift) & 0xff);
    bytes.resize(size, '\0');
    return bytes;
}

std::vector<PaletteSource> SourcesOf(const ColorTable& table, std::string_view look,
                                     const std::string& shared = "s") {
    const int count = ComputePaletteCount(table.ColorCount);
    std::vector<PaletteSource> sources;
    for (int p = 1; p <= count; ++p)
        sources.push_back({PaletteEntriesDigest(table, p, count, look), shared});
    return sources;
}

TEST(PaletteRecord, EachPalettesDigestChangesWithItsOwnEntriesAndTheLookOnly) {
    ColorTable table = TableOf(300);
    NormalizeComponents(table);
    const std::vector<PaletteSource> before = SourcesOf(table, "");
    ASSERT_EQ(before.size(), 3u);
    struct Change {
        const char* what;
        std::function<void(ColorTable&)> apply;
        std::vector<bool> changed;
    };
    const Change changes[] = {
        {"a name in palette 1",
         [](ColorTable& t) { t.ColorName[30] += "x"; },
         {true, false, false}},
        {"a component in palette 2",
         [](ColorTable& t) { t.ColorGreen[150] = "0.5"; },
         {false, true, false}},
        {"an entry added to the last palette",
         [](ColorTable& t) { StoreEntry(t, ++t.ColorCount, "Sky", "0.1", "0.2", "0.3"); },
         {false, false, true}},
        // Moved between fields, the same bytes make another palette.
        {"bytes moved between fields",
         [](ColorTable& t) {
             t.ColorName[29] += t.ColorRed[29].substr(0, 1);
             t.ColorRed[29].erase(0, 1);
         },
         {true, false, false}},
    };
    for (const Change& c : changes) {
        ColorTable other = table;
        c.apply(other);
        const std::vector<PaletteSource> after = SourcesOf(other, "");
        for (std::size_t p = 0; p < 3; ++p)
            EXPECT_EQ(after[p] != before[p], c.changed[p]) << c.what << ", palette " << p + 1;
    }
    const std::vector<PaletteSource> glossy = SourcesOf(table, "glossy");
    for (std::size_t p = 0; p < 3; ++p)
        EXPECT_NE(glossy[p], before[p]) << p + 1;
}

TEST(PaletteRecord, WrittenAndReadBackAndWhatCannotBeReadSaysWhy) {
    TempFolder folder;
    ColorTable table = TableOf(200);
    NormalizeComponents(table);
    EXPECT_EQ(ReadPaletteRecord(folder.Path()).problem, RecordProblem::None);
    EXPECT_TRUE(ReadPaletteRecord(folder.Path()).record.empty());

    PaletteRecord record{{"Colors01.bmp", SourcesOf(table, "")[0]},
                         {"Colors02.bmp", SourcesOf(table, "")[1]}};
    ASSERT_TRUE(WritePaletteRecord(folder.Path(), record));
    PaletteRecordRead read = ReadPaletteRecord(folder.Path());
    EXPECT_EQ(read.problem, RecordProblem::None);
    EXPECT_EQ(read.record, record);
    EXPECT_TRUE(PaletteShowsTable(read.record, table, 1, 2, ""));
    EXPECT_FALSE(PaletteShowsTable(read.record, table, 1, 2, "glossy"));
    StoreEntry(table, ++table.ColorCount, "Sky", "0.1", "0.2", "0.3");
    EXPECT_TRUE(PaletteShowsTable(read.record, table, 1, 2, ""));
    EXPECT_FALSE(PaletteShowsTable(read.record, table, 2, 2, ""));

    // The whole table's digest that earlier versions wrote speaks for no palette.
    folder.Write(kPaletteStampName, "d378469e53516bfb\r\n");
    EXPECT_EQ(ReadPaletteRecord(folder.Path()).problem, RecordProblem::None);
    EXPECT_TRUE(ReadPaletteRecord(folder.Path()).record.empty());
    folder.Write(kPaletteStampName, "Colors01.bmp d378469e53516bfb\r\n");
    EXPECT_EQ(ReadPaletteRecord(folder.Path()).problem, RecordProblem::NotARecord);
    std::filesystem::remove(folder.File(kPaletteStampName));
    // Where pipes can be made: Update renames its record over one.
    if (test::MakeFifo(folder.File(kPaletteStampName))) {
        EXPECT_EQ(ReadPaletteRecord(folder.Path()).problem, RecordProblem::NotRegularFile);
        ASSERT_TRUE(WritePaletteRecord(folder.Path(), record));
        EXPECT_EQ(ReadPaletteRecord(folder.Path()).record, record);
    }
    std::filesystem::remove(folder.File(kPaletteStampName));
    std::filesystem::create_directory(folder.File(kPaletteStampName));
    EXPECT_EQ(ReadPaletteRecord(folder.Path()).problem, RecordProblem::Folder);
    EXPECT_FALSE(WritePaletteRecord(folder.Path(), record));
    EXPECT_EQ(RecordProblemText(RecordProblem::Folder), "it is a folder");
}

TEST(PaletteRecord, OnlyPalettesThatChangedOrLackAWholeBitmapAreRendered) {
    TempFolder folder;
    ColorTable table = TableOf(300);
    NormalizeComponents(table);
    const std::vector<PaletteSource> wanted = SourcesOf(table, "");
    PaletteRecord record;
    for (int p = 1; p <= 3; ++p) {
        record[PaletteBitmapName(p, 3)] = wanted[p - 1];
        folder.Write(PaletteBitmapName(p, 3), WholeBitmap());
    }
    // Nothing changed: the user asked for a render, so every palette.
    EXPECT_EQ(PalettesToRender(folder.Path(), record, wanted), (std::vector<int>{1, 2, 3}));
    ColorTable added = table;
    StoreEntry(added, ++added.ColorCount, "Sky", "0.1", "0.2", "0.3");
    EXPECT_EQ(PalettesToRender(folder.Path(), record, SourcesOf(added, "")), std::vector<int>{3});
    EXPECT_EQ(PalettesToRender(folder.Path(), record, SourcesOf(table, "", "another scene")),
              (std::vector<int>{1, 2, 3}));
    PaletteRecord partial = record;
    partial.erase(PaletteBitmapName(2, 3));
    EXPECT_EQ(PalettesToRender(folder.Path(), partial, wanted), std::vector<int>{2});
    std::filesystem::remove(folder.File(PaletteBitmapName(1, 3)));
    folder.Write(PaletteBitmapName(3, 3), WholeBitmap().substr(0, 1000));
    EXPECT_EQ(PalettesToRender(folder.Path(), record, wanted), (std::vector<int>{1, 3}));
    std::filesystem::remove(folder.File(PaletteBitmapName(3, 3)));
    if (test::MakeFifo(folder.File(PaletteBitmapName(3, 3)))) {
        EXPECT_EQ(PalettesToRender(folder.Path(), record, wanted), (std::vector<int>{1, 3}));
    }
}

TEST(DeclarationCache, KeptWhileTheFileStaysAsItWasAndReadAgainOnceItChanges) {
    TempFolder folder;
    const std::string path = folder.Write("colors.inc", "#macro Mix (A)\n#end\n");
    DeclarationCache cache;
    cache.Prepare(path);
    const KnownDeclarations first = cache.Of(path);
    EXPECT_EQ(first.declarations.names, OtherDeclarations::Names{"Mix"});
    EXPECT_EQ(cache.Of(path).digest, first.digest);
    // Another length: read again, whether asked ahead or not. A colour added leaves the digest
    // as it was, a name that holds no colour changes it.
    folder.Write("colors.inc", "#macro Mix (A)\n#end\n#declare Sand = White * 0.8;\n");
    EXPECT_TRUE(cache.Of(path).declarations.names.contains("Sand"));
    EXPECT_EQ(cache.Of(path).digest, first.digest);
    folder.Write("colors.inc",
                 "#macro Mix (A)\n#end\n#declare Sand = White * 0.8;\n#declare N = 3;\n");
    EXPECT_TRUE(cache.Of(path).declarations.notColors.contains("N"));
    EXPECT_NE(cache.Of(path).digest, first.digest);
    folder.Write("colors.inc", "#declare Dust = <1, 1, 1>;\n");
    cache.Prepare(path);
    EXPECT_EQ(cache.Of(path).declarations.names, OtherDeclarations::Names{"Dust"});
    EXPECT_TRUE(cache.Of(folder.File("missing.inc")).declarations.names.empty());
}

// The colour file as the header names it, after the link step of the render cycle.
std::optional<std::string> LinkedInclude(const TempFolder& folder, const std::string& colorInc) {
    // The link step's result goes straight into the naming: on success the header gets the link's
    // name, otherwise the colour file's own path if that can be written in an include line.
    return ColorFileInclude(colorInc, LinkColorFile(folder.Path(), colorInc));
}

TEST(ColorFileLink, TheColourFileByALinkAndAUsersFileOfThatNameKept) {
    if (!platform::kColorFileLinkedIntoProgramFolder)
        GTEST_SKIP() << "the colour file goes by its short path here";
    TempFolder folder;
    std::filesystem::create_directory(folder.File("F\xc3\xa1rg"));
    // The path has a quote and letters outside ASCII, so it cannot stand in an include line itself
    // and the link is needed.
    const std::string colors = folder.Write("F\xc3\xa1rg/c\xc3\xb6l\"rs.inc", "#declare A = 1;\n");
    EXPECT_EQ(LinkedInclude(folder, colors), "OrvanelColors.inc");
    EXPECT_EQ(folder.Read("OrvanelColors.inc"), "#declare A = 1;\n");
    // Made afresh for another colour file.
    const std::string other = folder.Write("other.inc", "#declare B = 1;\n");
    EXPECT_EQ(LinkedInclude(folder, other), "OrvanelColors.inc");
    EXPECT_EQ(folder.Read("OrvanelColors.inc"), "#declare B = 1;\n");
    // The link from the step before is still in the folder, but a missing or empty colour file
    // must give no include rather than the old one.
    EXPECT_FALSE(LinkedInclude(folder, folder.File("missing.inc")));
    EXPECT_FALSE(LinkedInclude(folder, ""));

    TempFolder own;
    const std::string users = own.Write("OrvanelColors.inc", "#declare Mine = 1;\n");
    // The user's file holds the link's name and must not be replaced, and the other file's path is
    // not plain, so no include is left. When the user's file is itself the colour file, its own
    // path is used.
    EXPECT_EQ(LinkedInclude(own, colors), std::nullopt);
    EXPECT_EQ(LinkedInclude(own, users), users);
    EXPECT_EQ(own.Read("OrvanelColors.inc"), "#declare Mine = 1;\n");
    EXPECT_TRUE(IsPlainIncludePath("/usr/share/povray-3.7/include/colors.inc"));
    // The renderer knows only the link's name, so its messages get the real path put back, at
    // every place the name occurs.
    EXPECT_EQ(NamingColorFile("File 'OrvanelColors.inc' line 2: x 'OrvanelColors.inc'",
                              "/F\xc3\xa1rg/a.inc"),
              "File '/F\xc3\xa1rg/a.inc' line 2: x '/F\xc3\xa1rg/a.inc'");
    // Each of these breaks one rule: an empty path, a quote, a backslash, a letter outside ASCII
    // and a control character.
    for (const char* path : {"", "/a\"b.inc", "C:\\x.inc", "/F\xc3\xa1rg.inc", "/a\tb.inc"})
        EXPECT_FALSE(IsPlainIncludePath(path)) << path;
}

TEST(StockColors, AreFoundBesideTheRendererAsTheSeedingFindsThem) {
    if (!platform::kStockColorsBesideRenderer)
        GTEST_SKIP() << "the header names no stock colours here";
    TempFolder prefix;
    for (const char* folder : {"bin", "share/povray/include", "share/povray-3.7/include"})
        std::filesystem::create_directories(prefix.File(folder));
    const std::string renderer = prefix.Write("bin/povray", "");
    EXPECT_EQ(StockColorsOf(renderer), std::nullopt) << "no stock file yet";
    const std::string unversioned = prefix.Write("share/povray/include/colors.inc", "");
    EXPECT_EQ(StockColorsOf(renderer), std::filesystem::canonical(unversioned).string());
    const std::string versioned = prefix.Write("share/povray-3.7/include/colors.inc", "");
    EXPECT_EQ(StockColorsOf(renderer), std::filesystem::canonical(versioned).string());
    EXPECT_EQ(StockColorsOf(""), std::nullopt);
}

TEST(ColorFileLink, WithoutALinkTheColourFileGoesByItsOwnPathWithForwardSlashes) {
    TempFolder folder;
    const std::string colors = folder.Write("colors.inc", "#declare A = 1;\n");
    std::optional<std::string> included = ColorFileInclude(colors, false);
    ASSERT_TRUE(included);
    EXPECT_EQ(included->find('\\'), std::string::npos) << *included;
    EXPECT_TRUE(NamesByShortPath(*included, colors)) << *included;
    EXPECT_EQ(ColorFileInclude(colors, true), "OrvanelColors.inc");
    EXPECT_FALSE(ColorFileInclude(folder.File("missing.inc"), false));
    EXPECT_FALSE(ColorFileInclude(folder.File("missing.inc"), true));
}

TEST(RenderOutput, FramesBegunAndTheRenderersReason) {
    EXPECT_EQ(FramesBegun(""), 0);
    // Frame 1 is announced twice and counts once. The pixel progress is no new frame, and the line
    // for frame 2 must be found although only a carriage return comes before it.
    EXPECT_EQ(FramesBegun("\nRendering frame 1 of 3\n\nRendering frame 1 of 3\nRendered 10 of "
                          "60025 pixels\rRendering frame 2 of 3\n"),
              2);
    // The renderer wraps a long message and begins the next line with a space; such a line is
    // joined to the one before. What comes before the parsing banner and the closing "Render
    // failed" are left out, and the remaining lines are parted by a carriage return.
    const std::string failed =
        "Rendering frame 1 of 1\n==== [Parsing...] ======\nFile 'bad.inc' line 1: Parse Error: "
        "All #declares of float\n require semi-colon.\nFatal error in parser: Cannot parse "
        "input.\nRender failed\n";
    EXPECT_EQ(FailureReason(failed), "File 'bad.inc' line 1: Parse Error: All #declares of "
                                     "float require semi-colon.\rFatal error in parser: Cannot "
                                     "parse input.");
    EXPECT_EQ(FailureReason("==== [Parsing...] ======\nFatal error: no memory\nRender failed\n"),
              "Fatal error: no memory");
    // Without a parsing banner the whole output is the reason, with CR LF and LF both taken as
    // line ends and none left at the end.
    EXPECT_EQ(FailureReason("povray: cannot open the user configuration file\r\nno such option\n"),
              "povray: cannot open the user configuration file\rno such option");
}

TEST(RenderStatus, ProgressThenTheVerdict) {
    // While rendering runs the text is the count alone; a verdict adds lines after carriage
    // returns, and a failure also its reason.
    EXPECT_EQ(RenderStatusText({3, 12, RenderVerdict::Running, ""}), "3 of 12 palettes rendered.");
    EXPECT_EQ(RenderStatusText({12, 12, RenderVerdict::Finished, ""}),
              "12 of 12 palettes rendered.\rRendering finished.");
    EXPECT_EQ(RenderStatusText({0, 2, RenderVerdict::Failed, "File 'a' line 1: x"}),
              "0 of 2 palettes rendered.\rRendering failed:\rFile 'a' line 1: x");
}

} // namespace
} // namespace orvanel
