// The checks and the bytes of a new colour, before any window is involved.
#include <gtest/gtest.h>

#include <string>

#include "addcolor/newcolor.h"
#include "scene/identifier.h"
#include "scene/otherdeclarations.h"
#include "support/tempfolder.h"
#include "table/colorloader.h"
#include "table/declarationline.h"
#include "table/normalize.h"

namespace orvanel {
namespace {

// The table of an empty colour file: the built-in entries alone, 28 of them, in slots counted from
// 1. Tests that store further entries start at slot 29.
ColorTable BuiltIns() {
    ColorTable table;
    // EXPECT, as a fatal ASSERT returns without a value and so cannot stand in a function that
    // returns a table.
    EXPECT_EQ(LoadColorTableFromText(table, ""), LoadResult::Completed);
    NormalizeComponents(table);
    return table;
}

// A name can fail several checks but gets one answer. "Sky Blue" is NotOneWord although its space
// is no identifier character either, while a tab gives NotIdentifier. Letter case counts: "red" is
// a word of the scene language, "Red" a built-in entry and "RED" free.
TEST(CheckNewName, ProblemsInTheirOrder) {
    ColorTable table = BuiltIns();
    struct Case {
        const char* name;
        NameProblem problem;
    };
    for (Case c :
         {Case{"", NameProblem::Empty}, Case{"   ", NameProblem::Empty},
          Case{"Sky Blue", NameProblem::NotOneWord}, Case{" Sky", NameProblem::None},
          Case{"Sky ", NameProblem::None},
          // The colour's words in a name lend it nothing, so such names are good.
          Case{"Tired", NameProblem::None}, Case{"Bluegreen", NameProblem::None},
          Case{" Skyblue", NameProblem::None}, Case{"Seagreen", NameProblem::None},
          Case{"red", NameProblem::SceneWord}, Case{"Sky-red", NameProblem::NotIdentifier},
          Case{"GREENISH", NameProblem::None}, Case{"Reddish", NameProblem::None},
          Case{"Color", NameProblem::AlreadyDefined}, Case{" nColors", NameProblem::AlreadyDefined},
          Case{"colors", NameProblem::None}, Case{"bmp", NameProblem::SceneWord},
          Case{"Red", NameProblem::AlreadyDefined}, Case{" Red", NameProblem::None},
          Case{"RED", NameProblem::None}, Case{"9Lives", NameProblem::NotIdentifier},
          Case{"A-B", NameProblem::NotIdentifier}, Case{"Sky;", NameProblem::NotIdentifier},
          Case{"_Sky_2", NameProblem::None}, Case{"Gr\xC3\xBCn", NameProblem::NotIdentifier},
          Case{"Sky\tBlue", NameProblem::NotIdentifier}}) {
        EXPECT_EQ(CheckNewName(table, c.name), c.problem) << c.name;
        // An import looks the names up in an index of the table, to the same answers.
        EXPECT_EQ(CheckNewName(TableIndex(table), c.name), c.problem) << c.name;
    }
}

TEST(CheckNewName, NamesTheColourFileDeclaresOtherwiseAndOverlongNames) {
    ColorTable table = BuiltIns();
    // The table holds the built-ins alone, so a refusal of CH2RGB, Mica or Colors_Inc_Temp can
    // come only from these declarations. The macro's parameter HH and the macro in the comment
    // line must not count as declared.
    const OtherDeclarations declarations = OtherDeclarationsIn(
        "#macro CH2RGB (HH)\n  #local Hue = mod(HH, 360);\n#end\n#declare Mica = color Black;\n"
        "#declare Colors_Inc_Temp = version;\n// #macro Gone ()\n");
    struct Case {
        // Owned text, because the two names at the length limit are built at run time and a bare
        // pointer to them would dangle.
        std::string name;
        NameProblem problem;
    };
    // The last two cases sit on either side of the limit: a name of exactly
    // kLongestSceneIdentifier characters passes, and one more makes it TooLong.
    const Case cases[] = {
        {"CH2RGB", NameProblem::AlreadyDefined},
        // A macro's #local is the macro's own, not the scene's.
        {"Hue", NameProblem::None},
        {"Mica", NameProblem::AlreadyDefined},
        {"Colors_Inc_Temp", NameProblem::AlreadyDefined},
        {"Gone", NameProblem::None},
        {"HH", NameProblem::None},
        {std::string(kLongestSceneIdentifier, 'A'), NameProblem::None},
        {std::string(kLongestSceneIdentifier + 1, 'A'), NameProblem::TooLong},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckNewName(table, c.name, declarations), c.problem) << c.name;
        EXPECT_EQ(CheckNewName(TableIndex(table), c.name, declarations), c.problem) << c.name;
    }
}

// A colour file of more names than are held in full still refuses each name it declares, asked
// as the name is typed.
TEST(CheckNewName, ALongFileRefusesTheNamesItDeclares) {
    ColorTable table = BuiltIns();
    const test::TempFolder folder;
    std::string text = "#declare Shade = rgb 0.5;\n";
    // Declares F0 to F99999 with plain numbers, 0 to 6, as values: a name is taken whatever its
    // declaration holds, not just when that is a colour.
    for (int i = 0; i < 100000; ++i)
        text += "#declare F" + std::to_string(i) + " = " + std::to_string(i % 7) + ";\n";
    const std::string path = folder.Write("long.inc", text);
    struct Case {
        const char* name;
        NameProblem problem;
    };
    // F99999 is the last declaration and Shade the first, so both ends of the file are covered.
    // Fresh shares its first letter with the many but is declared nowhere, so it must stay free.
    for (Case c :
         {Case{"F500", NameProblem::AlreadyDefined}, Case{" F99999", NameProblem::AlreadyDefined},
          Case{"Shade", NameProblem::AlreadyDefined}, Case{"Fresh", NameProblem::None}})
        EXPECT_EQ(CheckNewName(table, c.name, DeclarationsForNewNames(path, {c.name})), c.problem)
            << c.name;
}

// A name a file included from the renderer's own folders declares is refused as the scene's.
TEST(CheckNewName, NamesOfFilesIncludedFromTheRenderersFoldersAreRefused) {
    ColorTable table = BuiltIns();
    const test::TempFolder own;
    const test::TempFolder library;
    library.Write("lib.inc", "#declare Tex = 5;\n");
    // The include gives a bare name, and no lib.inc lies beside this file. It can be found only
    // through the folders handed to DeclarationsForNewNames.
    const std::string path = own.Write("colors.inc", "#include \"lib.inc\"\n");
    EXPECT_EQ(CheckNewName(table, "Tex", DeclarationsForNewNames(path, {"Tex"}, {library.Path()})),
              NameProblem::AlreadyDefined);
    // The same question without the library folder: Tex is free again, which shows that the
    // refusal above came from the included file.
    EXPECT_EQ(CheckNewName(table, "Tex", DeclarationsForNewNames(path, {"Tex"})),
              NameProblem::None);
}

// Reserved words match whole and in their exact case: "pigment" is refused, but "Pigment" and
// "pigment_" are free. A single underscore is a full identifier.
TEST(IsSceneIdentifier, ReservedWordsAreRefused) {
    for (const char* word : {"aa_level", "declare", "pigment", "color", "colour", "rgb", "srgb",
                             "x", "pi", "clock", "version", "yes", "z", "include"})
        EXPECT_FALSE(IsSceneIdentifier(word)) << word;
    for (const char* word : {"Pigment", "X", "Clock", "colors", "_", "pigment_"})
        EXPECT_TRUE(IsSceneIdentifier(word)) << word;
}

TEST(FindSameIndexValues, FirstEntryInTableOrderAndTheIndexAgrees) {
    ColorTable table = BuiltIns();
    // A later entry of values already held, and one whose component is no number.
    StoreEntry(table, ++table.ColorCount, "Scarlet", "1.0", "0.0", "0.0");
    // An entry with an empty component has no index values at all. If the empty red counted as 0,
    // the search for 0, 128, 128 below would find this entry.
    StoreEntry(table, ++table.ColorCount, "Odd", "", "0.5", "0.5");
    // Index values are compared unclamped: 1.5 gives 383 and -0.2 gives -51, so this entry is
    // found under those numbers and not under 255 and 0.
    StoreEntry(table, ++table.ColorCount, "Bright", "1.5", "-0.2", "0.5");
    TableIndex index(table);
    // Red in slot 1 must win over Scarlet in slot 29, which has the same values. Bright is the
    // third entry added, hence 31.
    const std::pair<IndexTriple, std::optional<int>> cases[] = {
        {{255, 0, 0}, 1},          {{255, 255, 255}, 7},          {{128, 128, 128}, 19},
        {{1, 2, 3}, std::nullopt}, {{0, 128, 128}, std::nullopt}, {{383, -51, 128}, 31},
    };
    for (const auto& [values, first] : cases) {
        EXPECT_EQ(FindSameIndexValues(table, values), first) << values.red;
        EXPECT_EQ(index.FirstWithIndexValues(values), first) << values.red;
    }
    StoreEntry(table, ++table.ColorCount, "Sky", "0.1", "0.2", "0.3");
    // The index was built before Sky was stored, so the new slot is handed to it. The values
    // looked up next come from 0.1 * 255 = 25.5, taken as 26, and 0.3 * 255 = 76.5, taken as 77.
    index.Add(table, table.ColorCount);
    EXPECT_EQ(index.FirstWithIndexValues({26, 51, 77}), 32);
    EXPECT_TRUE(index.HasName("Sky"));
}

// A half goes to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14. One box that is empty or
// in exponent form leaves the whole triple without a value.
TEST(BoxIndexValues, RoundHalvesToEvenAndNeedNumbers) {
    std::optional<IndexTriple> values = BoxIndexValues("12.5", "13.5", "255");
    ASSERT_TRUE(values);
    EXPECT_EQ(values->red, 12);
    EXPECT_EQ(values->green, 14);
    EXPECT_EQ(values->blue, 255);
    EXPECT_FALSE(BoxIndexValues("1", "", "3"));
    EXPECT_FALSE(BoxIndexValues("1", "2", "1e2"));
}

TEST(BoxPercentText, TheNumberAsTyped) {
    struct Case {
        const char* box;
        const char* percent;
    };
    // The typed number is divided by 255 without rounding it to an index first: 12.5 gives
    // 0.04902, where 12 would give 0.047059. Six decimals are kept and trailing zeros dropped, so
    // 64 gives 0.25098, but one decimal always stays, as in 1.0 and 0.0.
    for (Case c : {Case{"128", "0.501961"}, Case{"64", "0.25098"}, Case{"255", "1.0"},
                   Case{"0", "0.0"}, Case{"12.5", "0.04902"}})
        EXPECT_EQ(BoxPercentText(c.box).value_or("none"), c.percent) << c.box;
    EXPECT_FALSE(BoxPercentText("abc"));
}

TEST(DeclarationLine, WrittenAsTheLoaderReadsItBack) {
    const Declaration sky{"Sky", "0.501961", "0.25098", "1.0"};
    const std::string line = DeclarationLine(sky);
    EXPECT_EQ(line, "#declare Sky = color red 0.501961 green 0.25098 blue 1.0;\r\n");
    EXPECT_TRUE(IsDeclarationLine(line));
    // The reader gets the line without its two end bytes, CR and LF, while IsDeclarationLine above
    // takes the line with them.
    std::optional<Declaration> read = ReadDeclarationLine(line.substr(0, line.size() - 2));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, sky.name);
    EXPECT_EQ(read->red, sky.red);
    EXPECT_EQ(read->green, sky.green);
    EXPECT_EQ(read->blue, sky.blue);
}

} // namespace
} // namespace orvanel
