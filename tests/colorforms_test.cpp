// The reader of every colour form: what it puts into the table, what it skips and counts, what
// abandons the load, and the hint's count of what the line loader leaves unread. The installed
// renderer judges its values in colorforms_renderer_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "colour/palettelook.h"
#include "scene/colorforms.h"
#include "support/tempfolder.h"
#include "table/normalize.h"

namespace orvanel {
namespace {

constexpr const char* kIncludeFolder = "/usr/share/povray-3.7/include";

struct Expected {
    const char* name;
    const char* red;
    const char* green;
    const char* blue;
};

// Loads into a fresh table and normalizes it, so that components can be compared as texts such as
// "1.0". It uses EXPECT because ASSERT cannot stand in a function that returns a value.
std::unique_ptr<ColorTable> LoadedAllForms(std::string_view text) {
    auto table = std::make_unique<ColorTable>();
    EXPECT_EQ(LoadAllColorFormsFromText(*table, text), LoadResult::Completed);
    NormalizeComponents(*table);
    return table;
}

void ExpectEntries(const ColorTable& table, const std::vector<Expected>& expected) {
    ASSERT_EQ(table.ColorCount, kBuiltInCount + static_cast<int>(expected.size()));
    for (std::size_t e = 0; e < expected.size(); ++e) {
        const int i = kBuiltInCount + 1 + static_cast<int>(e);
        EXPECT_EQ(table.ColorName[i], expected[e].name);
        EXPECT_EQ(table.ColorRed[i], expected[e].red) << expected[e].name;
        EXPECT_EQ(table.ColorGreen[i], expected[e].green) << expected[e].name;
        EXPECT_EQ(table.ColorBlue[i], expected[e].blue) << expected[e].name;
    }
}

// One entry per name the scene holds as a colour, in the order first declared, with its last
// value: conditionals evaluated, #undef obeyed, a bare vector no colour, a #local the file's own.
TEST(ColorForms, TheTableHoldsWhatTheSceneHolds) {
    std::unique_ptr<ColorTable> table = LoadedAllForms(R"(#declare Mode = 2;
#if (Mode = 1)
  #declare Both = rgb <1, 0, 0>;
#else
  #declare Both = rgb <0, 0, 1>;
#end
#declare Tweaked = rgb 0.1;
#ifndef (Tweaked) #declare Never = rgb 1; #end
#declare Gone = rgb 0.5;
#undef Gone
#declare Bare = <0.2, 0.4, 0.6>;
#declare FromBare = rgb Bare;
#declare Five = <0.1, 0.2, 0.3, 0, 0>;
#local Local = rgb 0.3;
#declare Tweaked = Tweaked * 2 + Local;
#declare Red = rgb <1, 0, 0>;
#declare White = rgb 0.5;
#macro Half(C) C / 2 #end
#declare Halved = color Half(FromBare) filter 0.5;
#declare Hsv = CHSV2RGB(<240, 1, 1>);
)");
    ExpectEntries(*table, {{"Both", "0.0", "0.0", "1.0"},
                           {"Tweaked", "0.5", "0.5", "0.5"},
                           {"FromBare", "0.2", "0.4", "0.6"},
                           {"Five", "0.1", "0.2", "0.3"},
                           {"White", "0.5", "0.5", "0.5"}});
}

// srgb 0.3 is 0.073238969 in the renderer's single precision and 0.0732389559 exactly; srgb
// 0.5 must show 128 as the renderer renders it, not the 127 of a six-decimal text.
TEST(ColorForms, SrgbKeepsTheRenderersOwnValues) {
    std::unique_ptr<ColorTable> table = LoadedAllForms(
        "#declare S3 = srgb 0.3;\n#declare S5 = srgb 0.5;\n#declare Plain = rgb 0.25;\n");
    ExpectEntries(*table, {{"S3", "0.07323897", "0.07323897", "0.07323897"},
                           {"S5", "0.21404114", "0.21404114", "0.21404114"},
                           {"Plain", "0.25", "0.25", "0.25"}});
    EXPECT_EQ(ShownChannel(table->ColorRed[30], PaletteLook::Scene37), 128);
}

// The renderer stops at each of these; the reader skips the declaration, counts it, and reads on.
TEST(ColorForms, WhatTheRendererRefusesIsSkippedAndCounted) {
    struct Case {
        const char* what;
        const char* text;
    };
    const Case cases[] = {
        {"rgb after a component", "#declare A = color red 0.1 rgb <1, 0, 0>;"},
        {"a second rgb", "#declare A = color rgb 0.2 rgb 0.3;"},
        {"a component after a bare name", "#declare A = Red filter 0.5;"},
        {"no semicolon", "#declare A = rgb <1, 0, 0>\n"},
        {"an unknown name", "#declare A = Nowhere * 2;"},
        {"a division by zero", "#declare A = Red / 0;"},
        {"a number beyond range", "#declare A = rgb 1e999;"},
        {"a vector of four to vlength", "#declare A = rgb vlength(<1, 0, 0, 0>);"},
        {"a macro's wrong arguments", "#macro M(X) X #end\n#declare A = M(1, 2);"},
        {"a word the renderer keeps for itself", "#declare aa_level = rgb <0.9, 0.1, 0.2>;"},
    };
    for (const Case& c : cases) {
        const std::string text =
            std::string("#declare Before = rgb 0.1;\n") + c.text + "\n#declare After = rgb 0.2;\n";
        const FormsReading reading = ReadColorForms(text);
        EXPECT_FALSE(reading.failure) << c.what;
        EXPECT_EQ(reading.skipped, 1) << c.what;
        ASSERT_EQ(reading.entries.size(), 2u) << c.what;
        EXPECT_EQ(reading.entries[0].name, "Before") << c.what;
        EXPECT_EQ(reading.entries[1].name, "After") << c.what;
    }
    // A component too large for the single precision a colour is kept in can be shown by no
    // swatch: skipped and counted as well.
    const FormsReading huge = ReadColorForms("#declare A = rgb <0.5, 1e50, 0.1>;\n"
                                             "#declare B = rgb 0.2;\n");
    EXPECT_EQ(huge.skipped, 1);
    ASSERT_EQ(huge.entries.size(), 1u);
    EXPECT_EQ(huge.entries[0].name, "B");
    // What the renderer takes for no colour is neither an entry nor counted.
    EXPECT_EQ(ReadColorForms("#declare T = texture { pigment { Red } }\n#declare F = 1;").skipped,
              0);
}

TEST(ColorForms, AbandonedOnlyWhereTheTableCannotTakeTheFile) {
    test::TempFolder folder;
    ColorTable table;
    ASSERT_EQ(LoadAllColorFormsFromText(table, "#declare Keep = rgb 1;"), LoadResult::Completed);
    LoadFailure failure;
    EXPECT_EQ(LoadAllColorFormsFromText(table, test::GeneratedColorFile(1701), &failure),
              LoadResult::Abandoned);
    EXPECT_EQ(failure.problem, LoadProblem::TooManyDeclarations);
    for (const std::string& path : {folder.File("missing.inc"), folder.Path(), std::string()}) {
        EXPECT_EQ(LoadAllColorForms(table, path, &failure), LoadResult::Abandoned) << path;
        EXPECT_EQ(failure.problem, LoadProblem::Unreadable);
        EXPECT_EQ(UnreadColorsOfFile(path), UnreadColors{});
    }
    EXPECT_EQ(table.ColorCount, 29);
    EXPECT_EQ(LoadedAllForms(test::GeneratedColorFile(1700))->ColorCount, 1728);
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
    EXPECT_EQ(UnreadColorsIn(lines), UnreadColors{});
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
        {"deep brackets", "#declare A = rgb " + std::string(200000, '(') + "1;", 0},
        {"deep signs", "#declare A = rgb " + std::string(200000, '-') + "1;", 0},
        {"deep vectors", "#declare A = " + std::string(200000, '<') + ";", 0},
        {"deep conditionals", std::string(100000, '#') + "if (1)\n#declare A = rgb 1;", 1},
        {"a macro calling itself", "#macro M() M() #end\n#declare A = M();\n#declare B = rgb 1;",
         1},
        {"a loop", "#declare I = 0;\n#while (I < 10) #declare A = rgb I; #declare I = I + 1; #end",
         0},
        {"an #end too many", "#end #end #else\n#declare A = rgb 1;", 1},
        {"10 MB on one line",
         "#declare A = rgb 1; // " + std::string(10 << 20, 'x') + "\n#declare B = rgb 0.5;", 2},
        {"binary", binary, 0},
        {"a name of a megabyte",
         "#declare " + std::string(1 << 20, 'N') + " = rgb 1;\n#declare B = rgb 0.5;", 1},
        {"a string of a megabyte",
         "#declare S = \"" + std::string(1 << 20, 's') + "\";\n#declare B = rgb 0.5;", 1},
        {"unended string", "#declare A = rgb 1;\n#declare S = \"never ended;\n#declare B = rgb 0;",
         1},
        {"no name", "#declare = rgb 1; #declare 5 = rgb 1; #declare", 0},
        {"including itself", "#include \"self.inc\"\n#declare A = rgb 1;", 1},
    };
    for (const Case& c : cases) {
        ColorTable table;
        ASSERT_EQ(LoadAllColorFormsFromText(table, c.text), LoadResult::Completed) << c.what;
        EXPECT_EQ(table.ColorCount, 28 + c.entries) << c.what;
    }
}

// Included files are followed from the colour file's folder, each once: their names serve, only
// the colour file's own declarations are entries.
TEST(ColorForms, IncludedFilesLendTheirNames) {
    test::TempFolder folder;
    folder.Write("lent.inc", "#declare Lent = rgb <0.2, 0.4, 0.6>;\n#include \"colours.inc\"\n");
    const std::string path = folder.Write(
        "colours.inc", "#include \"lent.inc\"\n#include \"lent.inc\"\n#declare Own = Lent * 2;\n");
    const FormsReading reading = ReadColorFormsOfFile(path);
    ASSERT_EQ(reading.entries.size(), 1u);
    EXPECT_EQ(reading.entries[0].name, "Own");
    EXPECT_EQ(reading.entries[0].components[2], static_cast<float>(1.2));
}

// The hint: colours the line grammar does not read, and declaration lines it reads otherwise.
TEST(ColorForms, UnreadColoursAreTheSceneColoursTheLinesMiss) {
    struct Case {
        const char* what;
        const char* text;
        UnreadColors unread;
    };
    const Case cases[] = {
        {"other forms", "#declare A = rgb 1;\n#declare B = color red 1 green 0 blue 0;", {1, 0}},
        {"declared twice", "#declare A = rgb 1;\n#declare A = rgb 0.5;", {1, 0}},
        {"vectors and floats", "#declare V = <1, 0, 0>;\n#declare F = 0.5;", {0, 0}},
        {"read differently",
         "#declare Grayscale = 0.25;\n"
         "#declare G = color red Grayscale green Grayscale blue Grayscale;",
         {0, 1}},
        {"changed later",
         "#declare C = color red 1 green 0 blue 0;\n#declare C = C * 0.5;",
         {0, 1}},
        {"commented out", "// #declare C = color red 1 green 0 blue 0;", {0, 0}},
        {"the built-ins again",
         "#declare Red = color red 1 green 0 blue 0;\n#declare White = rgb 1;",
         {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnreadColorsIn(c.text), c.unread) << c.what;
}

// Declarations of floats, each a name of its own, after the given text.
std::string WithFloats(std::string text, int count) {
    for (int i = 0; i < count; ++i)
        text += "#declare F" + std::to_string(i) + " = " + std::to_string(i % 7) + ";\n";
    return text;
}

// Names each used by the next: every one of them matters to the count.
std::string WithChain(std::string text, int count) {
    text += "#declare F0 = 0;\n";
    for (int i = 1; i < count; ++i)
        text += "#declare F" + std::to_string(i) + " = F" + std::to_string(i - 1) + " + 1;\n";
    return text;
}

// However long the file, the count holds only the names that matter to it: past a bound it keeps
// only the names some declaration uses, and where even those are too many it says it did not
// count, never counting in part. The reader of every form, as the key asks for, is not bounded.
TEST(ColorForms, TheCountHoldsWhatMattersAndIsSaidNotTakenPastItsBound) {
    const std::string colours = "#declare A = rgb 1;\n#declare B = color red 1 green 0 blue 0;\n";
    std::string macro = "#macro Long()\n";
    for (int i = 0; i < 200000; ++i)
        macro += "x ";
    macro += "\n#end\n";
    std::string again;
    for (int i = 0; i < 100000; ++i)
        again += "#declare F0 = " + std::to_string(i) + ";\n";
    struct Case {
        const char* what;
        std::string text;
        UnreadColors unread;
    };
    const Case cases[] = {
        {"some thousands of names", WithFloats(colours, 5000), {1, 0, true}},
        {"a colour in another form after them",
         WithFloats({}, 5000) + "#declare C = rgb 0.5;\n",
         {1, 0, true}},
        {"a hundred thousand names", WithFloats(colours, 100000), {1, 0, true}},
        {"a colour after them", WithFloats({}, 100000) + "#declare C = rgb 0.5;\n", {1, 0, true}},
        {"a colour of one of them",
         WithFloats({}, 100000) + "#declare C = rgb F99998;\n",
         {1, 0, true}},
        {"a colour once, a float at last",
         WithFloats("#declare D = rgb 1;\n", 100000) + "#declare D = 2;\n",
         {0, 0, true}},
        {"the same name again and again", colours + again, {1, 0, true}},
        {"a hundred thousand names each used", WithChain(colours, 100000), {0, 0, false}},
        {"a macro of a long body", colours + macro, {0, 0, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnreadColorsIn(c.text), c.unread) << c.what;

    const std::unique_ptr<ColorTable> table =
        LoadedAllForms(WithChain(colours, 100000) + "#declare C = rgb 0.5;\n");
    ExpectEntries(
        *table,
        {{"A", "1.0", "1.0", "1.0"}, {"B", "1.0", "0.0", "0.0"}, {"C", "0.5", "0.5", "0.5"}});
}

// A name a long file uses only in a file it includes still holds its value there.
TEST(ColorForms, ALongFilesNamesUsedInItsIncludesAreKept) {
    const test::TempFolder folder;
    folder.Write("uses.inc", "#declare Mid = Base * 2;\n");
    const std::string path = folder.Write(
        "colors.inc", WithFloats({}, 100000) +
                          "#declare Base = 0.25;\n#include \"uses.inc\"\n#declare C = rgb Mid;\n");
    EXPECT_EQ(UnreadColorsOfFile(path), (UnreadColors{1, 0, true}));
}

// The renderer's own include files: every colour the reader takes there is checked against the
// renderer by colorforms_renderer_test.cpp; here the table and the hint's count.
TEST(ColorForms, TheRenderersOwnIncludeFiles) {
    struct StockFile {
        const char* file;
        int entries;
        UnreadColors unread;
        Expected sample;
    };
    const StockFile files[] = {
        {"colors.inc", 102, {6, 0}, {"SlateBlue", "0.0", "0.498039", "1.0"}},
        {"glass.inc", 108, {108, 0}, {"Col_Amethyst_01", "0.4392", "0.1765", "0.3137"}},
        {"metals.inc", 20, {20, 0}, {"P_Silver5", "0.91", "0.95", "0.91"}},
        {"golds.inc", 15, {15, 0}, {}},
        {"textures.inc", 3, {3, 0}, {}},
        {"stones1.inc", 4, {0, 0}, {}},
        {"consts.inc", 0, {0, 0}, {}},
        {"ior.inc", 0, {0, 0}, {}},
        {"finish.inc", 0, {0, 0}, {}},
    };
    for (const StockFile& f : files) {
        const std::string path = std::string(kIncludeFolder) + "/" + f.file;
        if (!std::filesystem::exists(path))
            GTEST_SKIP() << "povray-includes is not installed";
        ColorTable table;
        ASSERT_EQ(LoadAllColorForms(table, path, nullptr, {kIncludeFolder}), LoadResult::Completed);
        NormalizeComponents(table);
        EXPECT_EQ(table.ColorCount, kBuiltInCount + f.entries) << f.file;
        EXPECT_EQ(UnreadColorsOfFile(path, {kIncludeFolder}), f.unread) << f.file;
        if (!f.sample.name)
            continue;
        int i = kBuiltInCount + 1;
        while (i <= table.ColorCount && table.ColorName[i] != f.sample.name)
            ++i;
        ASSERT_LE(i, table.ColorCount) << f.sample.name;
        EXPECT_EQ(table.ColorRed[i], f.sample.red) << f.sample.name;
        EXPECT_EQ(table.ColorGreen[i], f.sample.green) << f.sample.name;
        EXPECT_EQ(table.ColorBlue[i], f.sample.blue) << f.sample.name;
    }
}

} // namespace
} // namespace orvanel
