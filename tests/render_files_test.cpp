// The sample include, the render settings and the renderer's command.
#include <gtest/gtest.h>

#include <filesystem>

#include "render/rendercommand.h"
#include "render/renderini.h"
#include "render/sampleinclude.h"
#include "settings/platformchoices.h"
#include "support/tempfolder.h"
#include "table/colorloader.h"

namespace orvanel {
namespace {

using testing::TempFolder;

ColorTable TableOf(int count) {
    ColorTable table;
    if (count >= kBuiltInCount) {
        EXPECT_EQ(LoadColorTableFromText(table, testing::GeneratedColorFile(count - kBuiltInCount)),
                  LoadResult::Completed);
    }
    return table;
}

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
    EXPECT_EQ(
        SampleIncludeText(TableOf(28)).find("  pigment {Red},\r\n  pigment {Green},"),
        std::string("#declare nColors = 28;\r\n#declare Color = array[nColors]\r\n{\r\n").size());
}

TEST(SampleInclude, AShorterTableReplacesALongerOne) {
    TempFolder folder;
    ASSERT_TRUE(WriteSampleInclude(TableOf(1728), folder.Path()));
    ASSERT_TRUE(WriteSampleInclude(TableOf(0), folder.Path()));
    EXPECT_EQ(folder.Read("Orvanel.inc"),
              "#declare nColors = 0;\r\n#declare Color = array[nColors]\r\n{\r\n}\r\n");
    std::filesystem::create_directory(folder.File("blocked"));
    EXPECT_FALSE(WriteSampleInclude(TableOf(28), folder.File("blocked/none")));
}

TEST(RenderIni, SixteenLinesWithTheFrameCount) {
    struct Case {
        int count;
        int frames;
    };
    for (Case c : {Case{0, 2}, Case{28, 2}, Case{143, 2}, Case{144, 2}, Case{173, 2}, Case{1296, 9},
                   Case{1297, 10}, Case{1728, 12}}) {
        EXPECT_EQ(FrameCount(c.count), c.frames) << c.count;
    }
    std::vector<std::string> lines = CrLfLines(RenderIniText(9));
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

TEST(RenderCommand, ArgumentListWithQuotedHeaderInclude) {
    TempFolder folder;
    std::filesystem::create_directory(folder.File("pov ray"));
    std::string program = folder.Write("pov ray/povray", "");
    std::string colors = folder.Write("My Colors.inc", "");
    ASSERT_TRUE(WriteRenderIni(folder.Path(), 2));
    std::optional<RenderCommand> command = MakeRenderCommand(program, colors, folder.Path());
    ASSERT_TRUE(command);
    EXPECT_EQ(command->program, program);
    const std::vector<std::string> arguments = {"+HI" + testing::Quoted(colors), "File_Gamma=1.0",
                                                "-D", testing::Quoted(folder.File("Render.ini"))};
    EXPECT_EQ(command->arguments, arguments);
    EXPECT_EQ(command->workingFolder, folder.Path());
}

TEST(RenderCommand, AMissingProgramIsCreatedEmptyAnEmptyPathGivesNone) {
    TempFolder folder;
    ASSERT_TRUE(WriteRenderIni(folder.Path(), 2));
    EXPECT_TRUE(MakeRenderCommand(folder.File("povray"), "", folder.Path()));
    EXPECT_TRUE(folder.Exists("povray"));
    EXPECT_FALSE(MakeRenderCommand("", "", folder.Path()));
    EXPECT_FALSE(MakeRenderCommand(folder.File("none/povray"), "", folder.Path()));
}

TEST(RenderCommand, APathWithAQuoteIsNotHandedToTheRenderer) {
    TempFolder folder;
    ASSERT_TRUE(WriteRenderIni(folder.Path(), 2));
    std::string program = folder.Write("povray", "");
    EXPECT_FALSE(
        MakeRenderCommand(program, folder.File("a\" Pre_Scene_Command=\"x.inc"), folder.Path()));
    std::filesystem::create_directory(folder.File("q\"uote"));
    EXPECT_FALSE(MakeRenderCommand(program, "", folder.File("q\"uote")));
}

} // namespace
} // namespace orvanel
