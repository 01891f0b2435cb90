// The colour table: loader, percent texts, conversions and lookup.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/textlines.h"
#include "scene/otherdeclarations.h"
#include "support/tempfolder.h"
#include "table/colorloader.h"
#include "table/conversions.h"
#include "table/declarationline.h"
#include "table/findcolor.h"
#include "table/normalize.h"
#include "table/palettebitmap.h"
#include "table/percenttext.h"

namespace orvanel {
namespace {

// Gives a fresh table loaded from the text and normalized. The check inside is an EXPECT because
// gtest's ASSERT macros return without a value, which a function returning a table cannot do;
// after a failed load the caller still gets a table.
ColorTable Loaded(std::string_view text) {
    ColorTable table;
    EXPECT_EQ(LoadColorTableFromText(table, text), LoadResult::Completed);
    // The load alone keeps the words as the file spells them, so 1 stays "1". This step turns them
    // into percent texts such as "1.0", which the tests using this helper compare with.
    NormalizeComponents(table);
    return table;
}

std::string Lines(int count) { return test::GeneratedColorFile(count); }

TEST(ColorLoader, BuiltInEntriesComeFirstAsPercentTexts) {
    ColorTable table = Loaded("");
    // An empty text still completes and leaves the 28 built-in entries. Indexes start at 1, so the
    // first colour of a file is entry 29 throughout these tests.
    ASSERT_EQ(table.ColorCount, 28);
    struct Entry {
        int index;
        const char* name;
        const char* red;
        const char* green;
        const char* blue;
    };
    for (Entry e :
         {Entry{1, "Red", "1.0", "0.0", "0.0"}, Entry{7, "Clear", "1.0", "1.0", "1.0"},
          Entry{9, "Black", "0.0", "0.0", "0.0"}, Entry{10, "Gray05", "0.05", "0.05", "0.05"},
          Entry{28, "Gray95", "0.95", "0.95", "0.95"}}) {
        EXPECT_EQ(table.ColorName[e.index], e.name);
        EXPECT_EQ(table.ColorRed[e.index], e.red) << e.name;
        EXPECT_EQ(table.ColorGreen[e.index], e.green) << e.name;
        EXPECT_EQ(table.ColorBlue[e.index], e.blue) << e.name;
    }
}

TEST(ColorLoader, CountsAndPalettesFollowTheDeclarationLines) {
    struct Case {
        int lines;
        int count;
        int palettes;
    };
    // A palette holds 144 entries and the built-ins count among them: 28 + 116 = 144 still fits in
    // one, 28 + 117 = 145 needs a second, and 28 + 1700 = 1728 fills exactly twelve.
    for (Case c : {Case{0, 28, 1}, Case{116, 144, 1}, Case{117, 145, 2}, Case{1700, 1728, 12}}) {
        ColorTable table = Loaded(Lines(c.lines));
        EXPECT_EQ(table.ColorCount, c.count) << c.lines;
        EXPECT_EQ(ComputePaletteCount(table.ColorCount), c.palettes) << c.lines;
    }
}

TEST(ColorLoader, AbandonedLoadLeavesTheTableAsItWas) {
    ColorTable table = Loaded("#declare Keep = color red 0.5 green 0.5 blue 0.5;\n");
    // Two ways to fail. 1701 lines are one more than the 1700 that still load, and the second text
    // has a good line A before a line B without its semicolon, so the failure comes after
    // something was already read.
    for (const std::string& bad :
         {Lines(1701), std::string("#declare A = color red 1 green 0 blue 0;\r\n"
                                   "#declare B = color red 1 green 0 blue 0\r\n")}) {
        EXPECT_EQ(LoadColorTableFromText(table, bad), LoadResult::Abandoned);
        // 29 is the 28 built-ins plus Keep. Neither A nor the first 1700 lines may stay behind, so
        // a failed load must not have replaced or extended the caller's table.
        EXPECT_EQ(table.ColorCount, 29);
        EXPECT_EQ(table.ColorName[29], "Keep");
        EXPECT_EQ(table.ColorRed[29], "0.5");
    }
    test::TempFolder folder;
    // A path that does not exist, a folder and an empty path are abandoned like a bad text, and
    // the table is still the one with Keep.
    EXPECT_EQ(LoadColorTable(table, folder.File("missing.inc")), LoadResult::Abandoned);
    EXPECT_EQ(LoadColorTable(table, folder.Path()), LoadResult::Abandoned);
    EXPECT_EQ(LoadColorTable(table, ""), LoadResult::Abandoned);
    EXPECT_EQ(table.ColorCount, 29);
}

TEST(ColorLoader, EveryLineEndCountsAndOnlyExactDeclarationsLoad) {
    // Lines A, B and C end in CR LF, CR and LF, and the last line has no end at all. D lacks the
    // space before color, E has two after it, F has a capital and G does not go on with red, so
    // those four are passed over. H loads although it stands behind a comment sign.
    ColorTable table = Loaded("#declare A = color red 1 green 0 blue 0;\r\n"
                              "#declare B = color red 0 green 1 blue 0;\r"
                              "#declare C = color red 0 green 0 blue 1;\n"
                              "#declare D =color red 1 green 1 blue 1;\n"
                              "#declare E = color  red 1 green 1 blue 1;\n"
                              "#declare F = Color red 1 green 1 blue 1;\n"
                              "#declare G = color blue 1;\n"
                              "// #declare H = color red .5 green 0.858824 blue 0.1234567;\n"
                              "#declare I = color red 1.5 green -0.2 blue x;");
    ASSERT_EQ(table.ColorCount, 33);
    const char* names[] = {"A", "B", "C", "H", "I"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(table.ColorName[29 + i], names[i]);
    EXPECT_EQ(table.ColorRed[32], "0.5");
    EXPECT_EQ(table.ColorGreen[32], "0.858824");
    // 0.1234567 is rounded to six decimals, giving 0.123457, and .5 gains its leading zero.
    EXPECT_EQ(table.ColorBlue[32], "0.123457");
    // Values outside 0 to 1 are kept rather than clamped, while a word that is no number, here x,
    // becomes 0.0.
    EXPECT_EQ(table.ColorRed[33], "1.5");
    EXPECT_EQ(table.ColorGreen[33], "-0.2");
    EXPECT_EQ(table.ColorBlue[33], "0.0");
}

// Pieces of a file arrive as the disk gives them; a line end split between two, CR LF above all,
// must give the lines the whole text gives.
TEST(LineSplitter, PiecesCutAnywhereGiveTheSameLines) {
    // Holds the awkward ends: after d comes a lone CR and then CR LF, which makes one empty line,
    // two LF after e make another, and last has no line end, so it has to come out of Finish.
    const std::string text = "a\r\nb\rc\nd\r\r\ne\n\nlast";
    const std::vector<std::string> expected = {"a", "b", "c", "d", "", "e", "", "last"};
    // Makes a callback that copies the line into a string of its own, so the list does not depend
    // on the buffer the view points into. It returns true, and Feed and Finish are expected to
    // return true in turn.
    auto collect = [](std::vector<std::string>& into) {
        return [&into](std::string_view line) {
            into.emplace_back(line);
            return true;
        };
    };
    // Tries each way to cut the text into three pieces, empty ones included. With both cuts at 2
    // the pieces are "a", CR, then nothing, then LF and the rest: the splitter must remember the
    // CR across the empty piece, or an extra empty line would appear.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        for (std::size_t second = cut; second <= text.size(); ++second) {
            std::vector<std::string> lines;
            // The splitter carries state from one piece to the next, so each pair of cuts needs a
            // new one.
            LineSplitter splitter;
            ASSERT_TRUE(splitter.Feed(std::string_view(text).substr(0, cut), collect(lines)));
            ASSERT_TRUE(
                splitter.Feed(std::string_view(text).substr(cut, second - cut), collect(lines)));
            ASSERT_TRUE(splitter.Feed(std::string_view(text).substr(second), collect(lines)));
            ASSERT_TRUE(splitter.Finish(collect(lines)));
            EXPECT_EQ(lines, expected) << cut << " " << second;
        }
    }
}

// Words longer than the pieces the file is read in: the loader keeps the longest in the line's
// own buffer, so each must still come out whole and in its place.
TEST(ColorLoader, LongWordsAcrossPiecesReadWhole) {
    const std::string huge(300000, 'N');
    struct Case {
        const char* what;
        std::string line;
        Declaration entry;
    };
    // The long word stands as the name, as a component and in all four places. The digits 1, 2 and
    // 3 at the end of the long components would show words that were swapped or cut short.
    const Case cases[] = {
        {"a long name",
         "#declare " + huge + " = color red 1 green 0.5 blue 0;",
         {huge, "1", "0.5", "0"}},
        {"a long component",
         "  #declare B = color red 0.25 green " + huge + " blue 1;  ",
         {"B", "0.25", huge, "1"}},
        {"every word long",
         "#declare " + huge + " = color red " + huge + "1 green " + huge + "2 blue " + huge + "3;",
         {huge, huge + "1", huge + "2", huge + "3"}},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        // The short second line shows that reading goes on at the right place after the long one.
        const std::string file = folder.Write(
            "colors.inc", c.line + "\r\n#declare After = color red 0 green 1 blue 0;\r\n");
        ColorTable table;
        // The table is not normalized here, since the test compares the words as read: "1" rather
        // than "1.0", and a component of letters that would otherwise become 0.0.
        ASSERT_EQ(LoadColorTable(table, file), LoadResult::Completed) << c.what;
        ASSERT_EQ(table.ColorCount, 30) << c.what;
        // Compared inside EXPECT_TRUE so that a failure does not print two texts of 300000
        // letters.
        EXPECT_TRUE(table.ColorName[29] == c.entry.name) << c.what;
        EXPECT_TRUE(table.ColorRed[29] == c.entry.red) << c.what;
        EXPECT_TRUE(table.ColorGreen[29] == c.entry.green) << c.what;
        EXPECT_TRUE(table.ColorBlue[29] == c.entry.blue) << c.what;
        EXPECT_EQ(table.ColorName[30], "After") << c.what;
    }
}

TEST(ColorLoader, FilesThatAreNoRegularFilesAreNotRead) {
    ColorTable table = Loaded("#declare Keep = color red 0.5 green 0.5 blue 0.5;\n");
    test::TempFolder folder;
    std::string fifo = folder.File("fifo.inc");
    // Reading /dev/zero would not come to an end, and opening a fifo that nobody writes to would
    // block. /dev/null would read as an empty text, which completes and would drop Keep, so the
    // kind of file has to be what stops the load.
    std::vector<std::string> paths = {"/dev/zero", "/dev/null", fifo};
    // Where no fifo can be made its path is taken out again, which is why it must stay last in the
    // list.
    if (!test::MakeFifo(fifo))
        paths.pop_back();
    for (const std::string& path : paths) {
        EXPECT_EQ(LoadColorTable(table, path), LoadResult::Abandoned) << path;
        EXPECT_EQ(table.ColorCount, 29) << path;
    }
}

TEST(ColorLoader, TheStockColourFile) {
    const std::string stock = "/usr/share/povray-3.7/include/colors.inc";
    if (!std::filesystem::exists(stock))
        GTEST_SKIP() << "povray-includes is not installed";
    ColorTable table;
    ASSERT_EQ(LoadColorTable(table, stock), LoadResult::Completed);
    NormalizeComponents(table);
    // 124 is the 28 built-ins plus 96 colours of the file, so entry 29 is the file's first loaded
    // colour and entry 124 its last. All of them fit in one palette of 144.
    EXPECT_EQ(table.ColorCount, 124);
    EXPECT_EQ(table.ColorName[29], "DimGray");
    EXPECT_EQ(table.ColorRed[29], "0.329412");
    EXPECT_EQ(table.ColorName[124], "Very_Light_Purple");
    EXPECT_EQ(table.ColorBlue[124], "0.99");
    EXPECT_EQ(ComputePaletteCount(table.ColorCount), 1);
}

TEST(OtherDeclarations, ReadAsTheRendererReadsDirectives) {
    using Names = OtherDeclarations::Names;
    // names holds what the text declares, and notColors the part of it whose value is no colour. A
    // name in the first set alone can stand for a colour.
    struct Case {
        const char* what;
        const char* text;
        Names names;
        Names notColors;
    };
    // Some cases turn on how far a comment or string reaches. Comments nest, so Still is inside
    // the outer one even after the first end sign; an escaped quote does not end a string, so Too
    // is not read; and Fake sits in a string that runs over a line end. A directive may also
    // spread over lines, have a space after the sign, or carry deprecated and once before its
    // name.
    const Case cases[] = {
        {"a macro", "#macro CH2RGB (HH)\n#end\n", {"CH2RGB"}, {"CH2RGB"}},
        {"colours of other forms; a #local is the file's own",
         "#declare A = rgb <1,0,0>;\n#declare B=color Black;\n"
         "#local C = White * 0.5;\n",
         {"A", "B"},
         {}},
        {"values of other kinds",
         "#declare F = 5;\n#declare V = <1,0,0>;\n#declare T = texture { };\n"
         "#declare Arr[2] = 1;\n#declare S = \"s\";\n",
         {"Arr", "F", "S", "T", "V"},
         {"Arr", "F", "S", "T", "V"}},
        {"the table's own lines", "#declare Red = color red 1 green 0 blue 0;\n", {"Red"}, {}},
        {"a string over two lines",
         "#declare S = \"one\n#declare Fake = rgb 1;\";\n",
         {"S"},
         {"S"}},
        {"comments and strings",
         "// #macro Lined ()\n/* #declare Out /* nested */ #macro Still () */\n"
         "#declare Q = \"#macro InString \\\" #declare Too\";\n",
         {"Q"},
         {"Q"}},
        {"over several lines",
         "#declare\n  Later\n  = rgb 1;\n# local  Spaced = 1;\n"
         "#declare deprecated once \"old\" Old = rgb 1;\n#declare Number =\n  0.5;\n",
         {"Later", "Number", "Old"},
         {"Number"}},
    };
    for (const Case& c : cases) {
        OtherDeclarations declarations = OtherDeclarationsIn(c.text);
        EXPECT_EQ(declarations.names, c.names) << c.what;
        EXPECT_EQ(declarations.notColors, c.notColors) << c.what;
    }
    const std::string stock = "/usr/share/povray-3.7/include/colors.inc";
    // A plain return, not a skip, because the cases above have already run and their result should
    // stand.
    if (!std::filesystem::exists(stock))
        return;
    const OtherDeclarations declarations = OtherDeclarationsOf(stock);
    for (const char* macro : {"CH2RGB", "CRGB2H", "CHSL2RGB", "CRGB2HSL", "CHSV2RGB", "CRGB2HSV"})
        EXPECT_TRUE(declarations.notColors.contains(macro)) << macro;
    // The stock file's colours given by other forms still go into a scene by name.
    for (const char* color : {"Red", "Clear", "Gray05", "Mica", "SlateBlue"}) {
        EXPECT_TRUE(declarations.names.contains(color)) << color;
        EXPECT_FALSE(declarations.notColors.contains(color)) << color;
    }
}

// A file of more names than are held in full keeps the names its declarations use and those
// asked about, and says which names it answers for; a short file answers for every name.
TEST(OtherDeclarations, ALongFileAnswersForTheNamesItUsesAndThoseAsked) {
    const test::TempFolder folder;
    // Used is a number that Shade's value refers to, so it has to be kept even in a long file.
    // Shade itself is a colour.
    std::string text = "#declare Used = 2;\n#declare Shade = rgb Used / 4;\n";
    // A hundred thousand plain numbers that no other declaration refers to, enough to go past what
    // is held in full.
    for (int i = 0; i < 100000; ++i)
        text += "#declare F" + std::to_string(i) + " = " + std::to_string(i % 7) + ";\n";
    text += "#macro Never() 1 #end\n#declare Late = rgb 1;\n";
    const std::string path = folder.Write("long.inc", text);
    // One asked name is among the fillers and the other is nowhere in the file. Both must be
    // answered, the first as declared and the second as not declared.
    const std::string asked[] = {"F7", "Absent"};
    const OtherDeclarations declarations = OtherDeclarationsOf(path, {}, asked);
    struct Case {
        const char* name;
        bool answered;
        bool declared;
        bool colour;
    };
    // F8 and Never are in the file but are neither used, asked about nor colours, so they go
    // unanswered and are absent from names. A name absent there counts as undeclared only if
    // Answers is true for it. Late shows that a colour after all the fillers is still kept.
    const Case cases[] = {
        {"Used", true, true, false},    {"Shade", true, true, true},    {"Late", true, true, true},
        {"F7", true, true, false},      {"Absent", true, false, false}, {"F8", false, false, false},
        {"Never", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(declarations.Answers(c.name), c.answered) << c.name;
        EXPECT_EQ(declarations.names.contains(c.name), c.declared) << c.name;
        // A name belongs in notColors when it is declared and no colour; for Absent and F8 both
        // sides are false.
        EXPECT_EQ(declarations.notColors.contains(c.name), c.declared && !c.colour) << c.name;
    }
    const std::string shortPath = folder.Write("short.inc", "#declare F = 1;\n");
    // A short file is held in full, so it can answer even for a name it does not declare.
    EXPECT_TRUE(OtherDeclarationsOf(shortPath).Answers("Anything"));
}

TEST(DeclarationLine, ComponentsComeFromTheColourNeverFromTheName) {
    struct Case {
        const char* line;
        Declaration expected;
    };
    // Many names contain red, green or blue, so a search for the keyword from the start of the
    // line would take its value from the wrong place. Components go by keyword and not by order:
    // red 3 blue 1 green 2 is read as 3, 2, 1. Leading spaces and a comment after the semicolon do
    // no harm.
    const Case cases[] = {
        {"#declare Sky = color red 0.501961 green 0.25098 blue 1.0;",
         {"Sky", "0.501961", "0.25098", "1.0"}},
        {"  #declare Sky = color red 1 green 2 blue 3;  // note", {"Sky", "1", "2", "3"}},
        // Without #declare, the name is read from position 8 on.
        {"Declare Sky = color red 1 green 2 blue 3;", {"Sky", "1", "2", "3"}},
        {"#declare Darkred = color red 1 green 0 blue 0;", {"Darkred", "1", "0", "0"}},
        {"#declare DarkRed = color red 1 green 0 blue 0;", {"DarkRed", "1", "0", "0"}},
        {"#declare green4 = color red 0.0 green 0.545098 blue 0.0;",
         {"green4", "0.0", "0.545098", "0.0"}},
        {"#declare Seagreen = color red 0.180392 green 0.545098 blue 0.341176;",
         {"Seagreen", "0.180392", "0.545098", "0.341176"}},
        {"#declare Redwood = color red 0.65 green 0.2 blue 0.1;",
         {"Redwood", "0.65", "0.2", "0.1"}},
        {"#declare xblue = color red 0.1 green 0.2 blue 0.9;", {"xblue", "0.1", "0.2", "0.9"}},
        {"#declare redgreenblue = color red 3 blue 1 green 2;", {"redgreenblue", "3", "2", "1"}},
        // A keyword the colour lacks gives no word, which becomes 0.0.
        {"#declare X = color red 1 blue 0;", {"X", "1", "", "0"}},
        {"#declare blue2 = color red 1 green 0;", {"blue2", "1", "0", ""}},
    };
    for (const Case& c : cases) {
        std::optional<Declaration> read = ReadDeclarationLine(c.line);
        // An ASSERT, because the lines below dereference the result.
        ASSERT_TRUE(read) << c.line;
        EXPECT_EQ(read->name, c.expected.name) << c.line;
        EXPECT_EQ(read->red, c.expected.red) << c.line;
        EXPECT_EQ(read->green, c.expected.green) << c.line;
        EXPECT_EQ(read->blue, c.expected.blue) << c.line;
    }
}

// The names of X11's colours in the loader's own form, which a name's keyword used to spoil.
TEST(ColorLoader, NamesHoldingComponentWordsLoadTheirOwnColour) {
    ColorTable table = Loaded("#declare green4 = color red 0.0 green 0.545098 blue 0.0;\n"
                              "#declare red2 = color red 0.933333 green 0.0 blue 0.0;\n"
                              "#declare blue3 = color red 0.0 green 0.0 blue 0.803922;\n"
                              "#declare Mid = color red 0.5 blue 0.5;\n");
    ASSERT_EQ(table.ColorCount, 32);
    // Row i belongs to entry 29 + i, with its columns in the order red, green, blue. Mid has no
    // green, and normalizing turns that empty word into 0.0.
    const char* expected[][3] = {{"0.0", "0.545098", "0.0"},
                                 {"0.933333", "0.0", "0.0"},
                                 {"0.0", "0.0", "0.803922"},
                                 {"0.5", "0.0", "0.5"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(table.ColorRed[29 + i], expected[i][0]) << table.ColorName[29 + i];
        EXPECT_EQ(table.ColorGreen[29 + i], expected[i][1]) << table.ColorName[29 + i];
        EXPECT_EQ(table.ColorBlue[29 + i], expected[i][2]) << table.ColorName[29 + i];
    }
}

TEST(PercentText, SixDecimalsAtMostAndOneAtLeast) {
    struct Case {
        double value;
        const char* text;
    };
    // Zeros at the end are dropped down to one decimal: 64 / 255 is 0.250980 at six decimals and
    // becomes 0.25098, while 12 keeps 12.0. A tiny negative value rounds to zero and must lose its
    // minus sign.
    for (Case c :
         {Case{1, "1.0"}, Case{0, "0.0"}, Case{0.05, "0.05"}, Case{0.5019608, "0.501961"},
          Case{12, "12.0"}, Case{-0.2, "-0.2"}, Case{128 / 255.0, "0.501961"},
          Case{64 / 255.0, "0.25098"}, Case{12.5 / 255.0, "0.04902"}, Case{-0.0000001, "0.0"}}) {
        EXPECT_EQ(PercentText(c.value).value_or("none"), c.text) << c.value;
    }
    // A float does not hold these decimals exactly, yet rounding to six places gives back the
    // digits it was written with.
    EXPECT_EQ(PercentText(0.1234567f), "0.123457");
    EXPECT_EQ(PercentText(0.858824f), "0.858824");
}

TEST(Conversions, IndexValuesRoundHalvesUp) {
    struct Case {
        const char* percent;
        std::optional<IndexValue> index;
    };
    // The index is the percent value times 255: 0.1 gives 25.5 and so 26, 0.05 gives 12.75 and so
    // 13. Nothing is clamped, as 1.5 gives 382.5 and so 383, and -0.2 gives -51. Text that is no
    // number gives no value instead of 0.
    for (Case c :
         {Case{"0.1", 26}, Case{"0.5", 128}, Case{"1.0", 255}, Case{"0.05", 13}, Case{"1.5", 383},
          Case{"-0.2", -51}, Case{"", std::nullopt}, Case{"abc", std::nullopt}}) {
        EXPECT_EQ(PercentToIndex(c.percent), c.index) << c.percent;
    }
    EXPECT_EQ(RoundHalfUp(25.5), 26);
    // Halves go towards the larger number, also below zero, where std::round would give -3.
    EXPECT_EQ(RoundHalfUp(-2.5), -2);
    EXPECT_EQ(IndexToPercent("255"), 1.0);
    EXPECT_FALSE(IndexToPercent(""));
}

TEST(FindColor, NamesMatchBetweenSpacesPointsAndEdges) {
    // The two lines become entries 29 and 30, behind the built-in Red at entry 1. The lookup must
    // still settle on the first entry that matches.
    ColorTable table = Loaded("#declare Red.Dark = color red 0.5 green 0 blue 0;\n"
                              "#declare Red = color red 0.9 green 0 blue 0;\n");
    struct Case {
        const char* text;
        std::optional<int> index;
    };
    // A name matches where a space, a point or the edge of the text stands on both sides. So
    // Red.Dark finds Red at 1 before the entry of that full name at 29, while RedX does not match.
    // Case counts, and Gray5 is not taken for the start of Gray50.
    for (Case c : {Case{"Red", 1}, Case{"Red Green", 1}, Case{"Dark.Red", 1}, Case{"Red.Dark", 1},
                   Case{"RedX", std::nullopt}, Case{"red", std::nullopt},
                   Case{"Gray5", std::nullopt}, Case{"Gray50", 19}, Case{"", std::nullopt}}) {
        EXPECT_EQ(FindColor(table, c.text), c.index) << c.text;
    }
}

} // namespace
} // namespace orvanel
