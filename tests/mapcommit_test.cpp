// A composed colour map appended to the colour file: read back as it was composed, refused under
// the add dialog's name rules, and a failed write leaving the file byte for byte as it was.
#include <gtest/gtest.h>

#include "addcolor/mapcommit.h"
#include "scene/colormaps.h"
#include "support/recordingplatform.h"
#include "support/tempfolder.h"
#include "table/colorloader.h"
#include "table/normalize.h"

namespace orvanel::test {
namespace {

constexpr const char* kFileStart = "#declare Pale = color red 0.5 green 0.6 blue 0.7;\r\n"
                                   "#declare Old = color_map { [0 Pale] }\r\n"
                                   "// no line end at the end";

class MapCommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        colorInc = folder.Write("colors.inc", kFileStart);
        ASSERT_EQ(LoadColorTable(table, colorInc), LoadResult::Completed);
        NormalizeComponents(table);
        // Pale let through as a reading of every form holds a see-through colour.
        table.ColorTransmit[29] = 0.5F;
        // Red (entry 1) at 0, Pale (29) at 0.4, Gray50 (19) at 1.
        std::optional<ColorMap> composed = ComposedMap(table, "Dusk", {{0, 1}, {0.4, 29}, {1, 19}});
        ASSERT_TRUE(composed);
        map = *composed;
    }
    TempFolder folder;
    RecordingPlatform platform;
    ColorTable table;
    std::string colorInc;
    ColorMap map;
};

TEST_F(MapCommitTest, TheAppendedMapReadsBackAsComposed) {
    ASSERT_TRUE(CommitMap(table, colorInc, platform, map));
    EXPECT_EQ(platform.MessageTexts(),
              std::vector<std::string>{"New Color Map: Dusk\rWritten to " + colorInc});
    const std::string text = ReadBytes(colorInc);
    // The open last line is ended first, so the declaration starts a line of its own.
    EXPECT_EQ(text.substr(0, text.find("#declare Dusk")), std::string(kFileStart) + "\r\n");
    const ColorMapReading reading = ReadColorMapsOfFile(colorInc, {});
    ASSERT_EQ(reading.maps.size(), 2u);
    const ColorMap& back = reading.maps[1];
    EXPECT_EQ(back.name, "Dusk");
    ASSERT_EQ(back.entries.size(), 3u);
    // Pale keeps its transmit.
    EXPECT_EQ(back.entries[1].color[4], 0.5);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(back.entries[i].position, map.entries[i].position);
        EXPECT_EQ(back.entries[i].color, map.entries[i].color) << i;
    }
    // The table still loads the file, and the map's name now counts as defined.
    ColorTable again;
    EXPECT_EQ(LoadColorTable(again, colorInc), LoadResult::Completed);
    EXPECT_FALSE(CommitMap(table, colorInc, platform, map));
    EXPECT_EQ(platform.MessageTexts().back(), "Dusk Is Already Defined.\r");
}

TEST_F(MapCommitTest, NamesAreRefusedAsTheAddDialogRefusesThem) {
    struct Case {
        const char* name;
        std::string message;
    };
    const Case cases[] = {
        {"", "Color Must Have a Name."},
        {"Two Words", "Color Name Must Be One Word."},
        {"9lives", "Color Name Must Be a Valid Identifier."},
        {"color_map", "Color Name Must Be a Valid Identifier."},
        {"Pale", "Pale Is Already Defined.\r"},
        {"Old", "Old Is Already Defined.\r"},
        {"Red", "Red Is Already Defined.\r"},
    };
    for (const Case& c : cases) {
        platform.ClearMessages();
        map.name = c.name;
        EXPECT_FALSE(CommitMap(table, colorInc, platform, map)) << c.name;
        EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(ReadBytes(colorInc), kFileStart) << c.name;
    }
}

TEST_F(MapCommitTest, AWriteThatFailsPartWayLeavesTheFileAsItWas) {
    AppendCalls half;
    half.write = [](SystemFile& file, std::string_view bytes) {
        return file.Write(bytes.substr(0, bytes.size() / 2));
    };
    EXPECT_FALSE(CommitMap(table, colorInc, platform, map, half));
    EXPECT_EQ(platform.MessageTexts(),
              std::vector<std::string>{"Cannot Write to " + colorInc + "."});
    EXPECT_EQ(ReadBytes(colorInc), kFileStart);
    EXPECT_FALSE(CommitMap(table, folder.File("none/colors.inc"), platform, map));
    EXPECT_EQ(platform.MessageTexts().back(), "File Not Found.");
}

} // namespace
} // namespace orvanel::test
