// The reader of every colour form the scene language writes, on a fixture and on the renderer's
// own include files.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "colour/srgb.h"
#include "scene/colorforms.h"
#include "support/tempfolder.h"
#include "table/normalize.h"

namespace orvanel {
namespace {

constexpr const char* kIncludeFolder = "/usr/share/povray-3.7/include/";

// Every form a colour can be declared in, and what must be passed over.
constexpr std::string_view kEveryForm = R"(// Colours in every form.
#version 3.7;
#ifndef (Fixture_Inc)
#declare Fixture_Inc = 1;
#declare Plain = color red 0.5 green 0.25 blue 1;
#declare Spaced   =   colour   blue 0.3   red 0.1 ;
#declare NoKeyword=rgb<0.1,0.2,0.3>;
#declare Filtered = color rgbf <0.4, 0.5, 0.6, 0.7>;
#declare Transmitted = rgbt <0.7, 0.8, 0.9, 0.5>;
#declare Both = rgbft <1, 0.5, 0, 0.2, 0.3>;
#declare Single = rgb 0.75;
#declare Bare = <0.2, 0.4, 0.6>;
#declare Multi = color
    red 0.9
    green 0.8   /* a comment inside */
    blue 0.7;
#local Local = rgb <1, 0, 0.5>;
#declare Darker = White * 0.05;
#declare Index = <50, 204, 153> / 255;
#declare FromBare = color Bare;
#declare Mica = color Black;
#declare Tweaked = color Plain filter 0.5 green 0.1;
#declare Halved = (Plain + Bare) / 2;
#declare Member = rgb <Plain.red, Bare.y, -(-1) - 1>;
#else
#declare Otherwise = rgb 0.5;
#end
#declare Red = rgb <1, 0, 0>;
#declare Gray50 = White * 0.5;
#declare Magenta = rgb <1, 0, 0.5>;
// #declare Commented = color red 1 green 1 blue 1;
/* #declare Blocked = rgb 1; /* nested */ #declare StillBlocked = rgb 1; */
#macro Shade(C)
  #if (C.red > 0.5) #declare InMacro = C * 0.5; #else #local InMacro = C; #end
#end
#include "other.inc"
#declare Tex = texture { pigment { color red 1 } };
#declare Unknown = Nowhere * 2;
#declare Func = rgb <sqrt(0.25), 0, 0>;
#declare Flat = <1, 2>;
#declare Text = "red; #declare Quoted = rgb 1;";
#declare Half = 0.5;
#declare FromFloat = rgb <Half, Half, 0>;
#declare Divided = Plain / 0;
#declare Huge = rgb 1e999;
#declare Ternary = Half > 0 ? Red : Blue;
#undef Plain
#declare AfterUndef = Plain * 2;
)";

struct Expected {
    const char* name;
    const char* red;
    const char* green;
    const char* blue;
    bool pigmentFromValues;
};

// By hand: <50, 204, 153> / 255 is 0.196078, 0.8, 0.6.
const Expected kEveryFormEntries[] = {
    {"Plain", "0.5", "0.25", "1.0", true},       {"Spaced", "0.1", "0.0", "0.3", false},
    {"NoKeyword", "0.1", "0.2", "0.3", false},   {"Filtered", "0.4", "0.5", "0.6", false},
    {"Transmitted", "0.7", "0.8", "0.9", false}, {"Both", "1.0", "0.5", "0.0", false},
    {"Single", "0.75", "0.75", "0.75", false},   {"Bare", "0.2", "0.4", "0.6", true},
    {"Multi", "0.9", "0.8", "0.7", false},       {"Local", "1.0", "0.0", "0.5", false},
    {"Darker", "0.05", "0.05", "0.05", false},   {"Index", "0.196078", "0.8", "0.6", true},
    {"FromBare", "0.2", "0.4", "0.6", false},    {"Mica", "0.0", "0.0", "0.0", false},
    {"Tweaked", "0.5", "0.1", "1.0", false},     {"Halved", "0.35", "0.325", "0.8", false},
    {"Member", "0.5", "0.4", "0.0", false},      {"Otherwise", "0.5", "0.5", "0.5", false},
    {"Magenta", "1.0", "0.0", "0.5", false},     {"FromFloat", "0.5", "0.5", "0.0", false},
};

std::unique_ptr<ColorTable> LoadedAllForms(std::string_view text) {
    auto table = std::make_unique<ColorTable>();
    EXPECT_EQ(LoadAllColorFormsFromText(*table, text), LoadResult::Completed);
    NormalizeComponents(*table);
    return table;
}

void ExpectEntries(const ColorTable& table, int first, const Expected* begin, const Expected* end) {
    for (const Expected* e = begin; e != end; ++e) {
        int i = first + static_cast<int>(e - begin);
        ASSERT_LE(i, table.ColorCount) << e->name;
        EXPECT_EQ(table.ColorName[i], e->name);
        EXPECT_EQ(table.ColorRed[i], e->red) << e->name;
        EXPECT_EQ(table.ColorGreen[i], e->green) << e->name;
        EXPECT_EQ(table.ColorBlue[i], e->blue) << e->name;
        EXPECT_EQ(table.PigmentFromValues[i], e->pigmentFromValues) << e->name;
    }
}

TEST(ColorForms, EveryFormIsReadAndTheRestSkippedAndCounted) {
    std::unique_ptr<ColorTable> table = LoadedAllForms(kEveryForm);
    const int count = static_cast<int>(std::size(kEveryFormEntries));
    EXPECT_EQ(table->ColorCount, 28 + count);
    EXPECT_EQ(table->ColorName[1], "Red");
    ExpectEntries(*table, 29, std::begin(kEveryFormEntries), std::end(kEveryFormEntries));
    // Fixture_Inc, Tex, Unknown, Func, Flat, Text, Half, Divided, Huge, Ternary, AfterUndef.
    EXPECT_EQ(ReadColorForms(kEveryForm).skipped, 11);
    // Red and Gray50 are the built-ins again; Magenta, of another colour, is a colour of its own.
    EXPECT_EQ(ColorsInOtherForms(kEveryForm), count - 1);
}

// By hand: srgb 0.5 is ((0.5 + 0.055) / 1.055)^2.4, srgb 0.04 is 0.04 / 12.92, srgb 0.2 is
// (0.255 / 1.055)^2.4, srgb 1.5 is (1.555 / 1.055)^2.4 and -0.2 is -0.2 / 12.92; filter and
// transmit stay as written.
TEST(ColorForms, SrgbColoursAreMadeLinearAsTheRendererMakesThem) {
    std::unique_ptr<ColorTable> table =
        LoadedAllForms("#declare Linear = srgb <0.5, 0.04, 0.2>;\n"
                       "#declare LinearOne = color srgbf 0.5;\n"
                       "#declare Beyond = srgbt <1.5, -0.2, 0.04045, 0.5>;\n"
                       "#declare Later = color Linear * 2;\n");
    const Expected expected[] = {
        {"Linear", "0.214041", "0.003096", "0.033105", false},
        {"LinearOne", "0.214041", "0.214041", "0.214041", false},
        {"Beyond", "2.537155", "-0.01548", "0.003131", false},
        {"Later", "0.428082", "0.006192", "0.06621", false},
    };
    EXPECT_EQ(table->ColorCount, 32);
    ExpectEntries(*table, 29, std::begin(expected), std::end(expected));
}

TEST(ColorForms, TheLoadersOwnLinesReadAsTheLineGrammarReadsThem) {
    const std::string lines = test::GeneratedColorFile(200) +
                              "#declare Sky = color red 0.501961 green 0.25098 blue 1.0;\r\n";
    ColorTable byLines;
    ASSERT_EQ(LoadColorTableFromText(byLines, lines), LoadResult::Completed);
    NormalizeComponents(byLines);
    std::unique_ptr<ColorTable> byForms = LoadedAllForms(lines);
    ASSERT_EQ(byForms->ColorCount, byLines.ColorCount);
    for (int i = 1; i <= byLines.ColorCount; ++i) {
        EXPECT_EQ(byForms->ColorName[i], byLines.ColorName[i]);
        EXPECT_EQ(byForms->ColorRed[i], byLines.ColorRed[i]) << i;
        EXPECT_EQ(byForms->ColorGreen[i], byLines.ColorGreen[i]) << i;
        EXPECT_EQ(byForms->ColorBlue[i], byLines.ColorBlue[i]) << i;
    }
    EXPECT_EQ(ColorsInOtherForms(lines), 0);
}

TEST(ColorForms, AbandonedAsTheLineLoaderIs) {
    struct Case {
        const char* what;
        std::string text;
        LoadProblem problem;
        int line;
    };
    const Case cases[] = {
        {"no semicolon", "#declare A = rgb 1;\r\n#declare B = rgb <1, 0, 0>\r\n#declare C = rgb 0;",
         LoadProblem::NoSemicolon, 2},
        {"no semicolon at the end", "\n\n#declare A = color red 1\n  green 0 blue 0",
         LoadProblem::NoSemicolon, 3},
        {"1701 colours", test::GeneratedColorFile(1701), LoadProblem::TooManyDeclarations, 0},
    };
    for (const Case& c : cases) {
        ColorTable table;
        ASSERT_EQ(LoadAllColorFormsFromText(table, "#declare Keep = rgb 1;"),
                  LoadResult::Completed);
        LoadFailure failure;
        EXPECT_EQ(LoadAllColorFormsFromText(table, c.text, &failure), LoadResult::Abandoned)
            << c.what;
        EXPECT_EQ(failure.problem, c.problem) << c.what;
        EXPECT_EQ(failure.line, c.line) << c.what;
        EXPECT_EQ(table.ColorCount, 29) << c.what;
        EXPECT_EQ(ColorsInOtherForms(c.text), 0) << c.what;
    }
    std::unique_ptr<ColorTable> full = LoadedAllForms(test::GeneratedColorFile(1700));
    EXPECT_EQ(full->ColorCount, 1728);
    // A float, or anything that is no colour, may lack its ";": it is skipped.
    EXPECT_EQ(LoadedAllForms("#declare F = 1\n#declare C = rgb 0;")->ColorCount, 29);
}

TEST(ColorForms, BadInputIsSkippedNeverACrash) {
    struct Case {
        const char* what;
        std::string text;
        int entries;
    };
    std::string binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 7919) % 256);
    const Case cases[] = {
        {"unbalanced <", "#declare A = rgb <1, 0, 0;\n#declare B = rgb 1;", 1},
        {"unclosed comment", "#declare A = rgb 1; /* #declare B = rgb 0;", 1},
        {"out of range", "#declare A = rgb <1e999, 0, 0>;\n#declare B = rgb -1e400;", 0},
        {"deep brackets", "#declare A = rgb " + std::string(200000, '(') + "1;", 0},
        {"deep signs", "#declare A = rgb " + std::string(200000, '-') + "1;", 0},
        {"deep vectors", "#declare A = " + std::string(200000, '<') + ";", 0},
        {"10 MB on one line",
         "#declare A = rgb 1; // " + std::string(10 << 20, 'x') + "\n#declare B = rgb 0.5;", 2},
        {"binary", binary, 0},
        {"unended string", "#declare A = rgb 1;\n#declare S = \"never ended;\n#declare B = rgb 0;",
         1},
        {"no name", "#declare = rgb 1; #declare 5 = rgb 1; #declare", 0},
    };
    for (const Case& c : cases) {
        ColorTable table;
        LoadFailure failure;
        LoadResult result = LoadAllColorFormsFromText(table, c.text, &failure);
        ASSERT_EQ(result, LoadResult::Completed) << c.what;
        EXPECT_EQ(table.ColorCount, 28 + c.entries) << c.what;
    }
}

TEST(ColorForms, FilesThatCannotBeReadAbandonTheLoad) {
    test::TempFolder folder;
    ColorTable table;
    LoadFailure failure;
    for (const std::string& path : {folder.File("missing.inc"), folder.Path(), std::string()}) {
        EXPECT_EQ(LoadAllColorForms(table, path, &failure), LoadResult::Abandoned) << path;
        EXPECT_EQ(failure.problem, LoadProblem::Unreadable);
        EXPECT_EQ(ColorsInOtherFormsOfFile(path), 0);
    }
}

struct StockFile {
    const char* file;
    int count;
    int otherForms;
    Expected first;
    int at;
    Expected sample;
};

// The renderer's own include files; counts and values read off the files by hand.
TEST(ColorForms, TheRenderersOwnIncludeFiles) {
    const StockFile files[] = {
        {"colors.inc",
         130,
         6,
         {"DimGray", "0.329412", "0.329412", "0.329412", false},
         84,
         {"SlateBlue", "0.0", "0.498039", "1.0", false}},
        {"glass.inc",
         136,
         108,
         {"Col_Glass_Old", "0.8", "0.9", "0.85", false},
         65,
         {"Col_Amethyst_01", "0.4392", "0.1765", "0.3137", false}},
        {"metals.inc",
         48,
         20,
         {"P_Brass1", "0.3", "0.2", "0.1", false},
         48,
         {"P_Silver5", "0.91", "0.95", "0.91", false}},
    };
    for (const StockFile& f : files) {
        const std::string path = std::string(kIncludeFolder) + f.file;
        if (!std::filesystem::exists(path))
            GTEST_SKIP() << "povray-includes is not installed";
        ColorTable table;
        ASSERT_EQ(LoadAllColorForms(table, path), LoadResult::Completed) << f.file;
        NormalizeComponents(table);
        EXPECT_EQ(table.ColorCount, f.count) << f.file;
        ExpectEntries(table, 29, &f.first, &f.first + 1);
        ExpectEntries(table, f.at, &f.sample, &f.sample + 1);
        EXPECT_EQ(ColorsInOtherFormsOfFile(path), f.otherForms) << f.file;
    }
}

TEST(ColorForms, TheStockColourFilesOwnFormsAndItsBuiltIns) {
    const std::string path = std::string(kIncludeFolder) + "colors.inc";
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << "povray-includes is not installed";
    ColorTable table;
    ASSERT_EQ(LoadAllColorForms(table, path), LoadResult::Completed);
    NormalizeComponents(table);
    int reds = 0;
    for (int i = 1; i <= table.ColorCount; ++i)
        reds += table.ColorName[i] == "Red" || table.ColorName[i] == "Gray50";
    EXPECT_EQ(reds, 2);
    // Those the line grammar misses: two spaces before "color", no red keyword, a name.
    const Expected others[] = {
        {"SpringGreen", "0.0", "1.0", "0.498039", false}, {"Brass", "0.71", "0.65", "0.26", false},
        {"OldGold", "0.81", "0.71", "0.23", false},       {"Mica", "0.0", "0.0", "0.0", false},
        {"Med_Purple", "0.73", "0.16", "0.96", false},
    };
    for (const Expected& e : others) {
        int i = 29;
        while (i <= table.ColorCount && table.ColorName[i] != e.name)
            ++i;
        ExpectEntries(table, i, &e, &e + 1);
    }
}

} // namespace
} // namespace orvanel
