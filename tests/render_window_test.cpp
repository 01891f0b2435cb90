// Update with the real renderer: progress and verdict in the wait box, complete bitmaps only, one
// render at a time, and every colour file that loads rendering cell by cell.
#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "colour/seethrough.h"
#include "mainwindow/tablehint.h"
#include "render/rendercommand.h"
#include "render/renderfolder.h"
#include "render/ui/renderjob.h"
#include "support/windowfixture.h"
#include "table/palettebitmap.h"

namespace orvanel::test {
namespace {

// UpdateAndWait knows the wait box by this exact text, and expects it to be the one message of an
// Update.
constexpr const char* kWait = "Wait for render to finish and click OK.";
// Looked for anywhere in the status text, as the count of palettes stands before it.
constexpr const char* kFinished = "Rendering finished.";
constexpr const char* kFailed = "Rendering failed:";

// The renderer processes this test process has started and that still run.
std::vector<int> RunningRenderers() {
    std::vector<int> found;
    // With an error code, a system without /proc gives an empty list here instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, name, state;
        int parent = 0;
        // Entries that are no process, or whose process has just ended, fail to read and are
        // passed over. The parent must be this process, so a renderer started through a wrapper
        // script would not be listed. State Z is a process that has ended and waits to be
        // collected.
        if (stat >> pid >> name >> state >> parent &&
            parent == QCoreApplication::applicationPid() && name == "(povray)" && state != "Z")
            found.push_back(std::stoi(pid));
    }
    return found;
}

// The bitmap of a palette of a full table.
std::string BitmapName(int palette) { return PaletteBitmapName(palette, 12); }

// The program folder's palette bitmaps that are neither missing nor complete.
std::vector<std::string> PartialBitmaps(const TempFolder& folder) {
    std::vector<std::string> partial;
    for (int p = 1; p <= 12; ++p) {
        std::error_code error;
        const auto size = std::filesystem::file_size(folder.File(BitmapName(p)), error);
        // The length of a 245 by 245 bitmap at 24 bits: a row takes 735 bytes, padded to 736, and
        // 245 rows make 180320, with 54 bytes of headers before them. A missing file sets the
        // error and is not partial.
        if (!error && size != 180374u)
            partial.push_back(BitmapName(p) + ": " + std::to_string(size));
    }
    return partial;
}

// Runs the window against the real renderer in a temporary folder. A test writes its colour file
// and settings with UseColorFile, calls Start, then UpdateAndWait, and compares the pictures with
// the table through CheckEveryCell.
class RenderTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself.
        if (IsSkipped())
            return;
        std::filesystem::copy_file(ORVANEL_SCENE_FILE, folder.File("Orvanel.pov"));
    }

    // Writes the settings file whole, so lines a test added to it before are gone. Call it ahead
    // of Start, or ahead of a new RunStartupSequence as the hint test does.
    void UseColorFile(const std::string& path, std::string_view text, bool allForms = false) {
        // The full path is kept, for the settings here and for tests that look for it in the
        // renderer's message.
        colorInc = folder.Write(path, text);
        folder.Write("Orvanel.ini",
                     SettingsText(colorInc, povExe) + (allForms ? "AllColorForms=1\r\n" : ""));
    }

    // Keeps the box open, as the user would, until the renderer has ended.
    void WaitForVerdict() {
        // At 10 ms a round this gives the renderer about a minute. The loop also ends when there
        // is no wait status to read, which counts as a failure below.
        for (int i = 0; i < 6000 && platform.waitStatus; ++i) {
            std::string status = platform.waitStatus->StatusText();
            if (status.find(kFinished) != std::string::npos ||
                status.find(kFailed) != std::string::npos)
                return;
            // Waiting runs the event loop, without which the job could not take in what its
            // processes report.
            QTest::qWait(10);
        }
        // A failure that doesn't stop the test: the message handler returns and the box can close.
        ADD_FAILURE() << "the renderer did not end";
    }

    // The handler runs while the box is up, so the click returns after the verdict and the caller
    // can look at the results at once. The handler stays installed for later messages.
    void UpdateAndWait() {
        platform.onMessage = [&](const MessageRequest& message) {
            if (message.text == kWait)
                WaitForVerdict();
        };
        QTest::mouseClick(Ui(*window).cmdUpdateSamples, Qt::LeftButton);
        // The list must hold exactly one message, so a test that updates again has to clear the
        // messages first.
        ASSERT_EQ(platform.MessageTexts(), std::vector<std::string>{kWait});
    }

    // Every cell of every palette against its entry's index values, over a light and a dark
    // square of the checker where the colour lets it through.
    void CheckEveryCell(int palettes) {
        const ColorTable& table = *State(*window).table;
        ASSERT_EQ(State(*window).PaletteCount, palettes);
        for (int p = 1; p <= palettes; ++p) {
            // The pictures are numbered from 1, as the palettes are.
            const QImage& image = Ui(*window).imgSamples[p]->Picture();
            ASSERT_EQ(image.size(), QSize(245, 245)) << p;
            // A palette holds 12 by 12 cells and the last may be partly filled: with 229 colours,
            // palette 2 is checked for 85 cells.
            for (int n = 0; n < 144 && 144 * (p - 1) + n < table.ColorCount; ++n) {
                // Table entries count from 1, so cell 0 of palette 2 is entry 145.
                int i = 144 * (p - 1) + n + 1;
                // The wanted colours are those of the plain look, so a test that sets another look
                // can't use this check.
                const CheckerSwatch want = ShownOverChecker(table, i, PaletteLook::Plain);
                // Cells are 20 pixels apart, row by row: cell 13 is the second of the second row
                // and starts at 20, 20.
                const int x = 20 * (n % 12), y = 20 * (n / 12);
                // Two points in the same cell, one on a light square and one on a dark one. An
                // opaque colour is the same at both; one that lets the checker through differs.
                const std::pair<QColor, SwatchRgb> squares[] = {
                    {image.pixelColor(x + 10, y + 10), want.overLight},
                    {image.pixelColor(x + 15, y + 5), want.overDark}};
                for (const auto& [pixel, shown] : squares) {
                    const int got[] = {pixel.red(), pixel.green(), pixel.blue()};
                    const int wanted[] = {shown.red, shown.green, shown.blue};
                    // Each component may be off by one step of 255.
                    for (int c = 0; c < 3; ++c)
                        ASSERT_LE(std::abs(got[c] - wanted[c]), 1)
                            << table.ColorName[i] << " component " << c << " palette " << p;
                }
            }
        }
    }
};

TEST_F(RenderTest, AFullTableShowsItsProgressFinishesAndEveryCellIsRight) {
    // The table has 28 entries besides the file's own, so 1700 colours make 1728, which fills 12
    // palettes of 144 to the last cell.
    UseColorFile("colors.inc", GeneratedColorFile(1700));
    Start();
    UpdateAndWait();
    // The first text the box showed, before a frame was done.
    EXPECT_EQ(platform.statusTexts.front(), "0 of 12 palettes rendered.");
    EXPECT_EQ(platform.closingStatus, "12 of 12 palettes rendered.\rRendering finished.");
    for (int p = 1; p <= 12; ++p) {
        const std::string name = BitmapName(p);
        EXPECT_EQ(std::filesystem::file_size(folder.File(name)), 180374u) << name;
    }
    CheckEveryCell(12);
    EXPECT_FALSE(folder.Exists("Colors013.bmp"));
}

TEST_F(RenderTest, AFailingRenderSaysSoWithTheRenderersReason) {
    UseColorFile("colors.inc", "#declare Fine = color red 0.5 green 0.5 blue 0.5;\n"
                               "#declare Bad = color red 0.5 green 0.5 blue 0.5 oops;\n");
    Start();
    UpdateAndWait();
    const std::string& status = platform.closingStatus;
    // Searching backwards from position 0 can match at the start alone, so this asks that the
    // status begins with the text.
    EXPECT_EQ(status.rfind("0 of 1 palettes rendered.\rRendering failed:\r", 0), 0u) << status;
    // The colour file by its own path, not by the link the renderer read it through.
    EXPECT_NE(status.find("File '" + colorInc + "' line 2"), std::string::npos) << status;
    // The renderer's closing line adds nothing to the reason and must not show in it.
    EXPECT_EQ(status.find("Render failed"), std::string::npos) << status;
    // The window reloads after OK as after any render.
    EXPECT_EQ(State(*window).table->ColorCount, 30);
    EXPECT_EQ(Shown(), "Red");
}

struct ColorFileCase {
    std::string name;
    // Relative to the test's folder; it may name folders that don't exist yet.
    std::string path;
    std::string text;
    // Adds AllColorForms=1 to the settings.
    bool allForms = false;
};

void PrintTo(const ColorFileCase& c, std::ostream* out) { *out << c.name; }

// RenderTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ColorFileRenderTest : public RenderTest,
                            public ::testing::WithParamInterface<ColorFileCase> {};

TEST_P(ColorFileRenderTest, EveryCellShowsItsEntrysColour) {
    const ColorFileCase& c = GetParam();
    // Makes the folders the path names before the file is written. For a plain file name that is
    // the test's folder itself, and nothing happens.
    std::filesystem::create_directories(std::filesystem::path(folder.File(c.path)).parent_path());
    UseColorFile(c.path, c.text, c.allForms);
    Start();
    UpdateAndWait();
    EXPECT_NE(platform.closingStatus.find(kFinished), std::string::npos) << platform.closingStatus;
    // A missing count becomes 0, and the comparison in CheckEveryCell then fails, as an empty
    // optional doesn't equal 0.
    CheckEveryCell(State(*window).PaletteCount.value_or(0));
}

// Colours under names a scene might well declare for itself, so a clash between the two would show
// as a wrong cell or a failed render.
std::string SceneLikeNames() {
    std::string text;
    int k = 0;
    for (const char* name : {"Swatch", "Cell", "Row", "Index", "Palette", "First", "Size", "N",
                             "Left", "Top", "Shade", "Page", "PaletteSize", "Columns", "CellSize",
                             "ImageSize", "Orvanel_DrawPalette", "Color", "nColors"}) {
        ++k;
        // Each name gets its own colour, from red 0.11 and blue 0.89 for the first to red 0.29 and
        // blue 0.71 for the last, so entries that change places are noticed. Both numbers keep two
        // digits, which the text "0." before them relies on.
        text += std::string("#declare ") + name + " = color red 0." + std::to_string(10 + k) +
                " green 0.3 blue 0." + std::to_string(90 - k) + ";\n";
    }
    return text;
}

// Cells are compared with the window's own table, so each row asks that table and renderer agree
// on a file, whichever lines the table takes. In the path with accents a hex escape runs on over
// any hex digit after it, so no digit or letter from a to f may follow one directly.
INSTANTIATE_TEST_SUITE_P(
    ColorFiles, ColorFileRenderTest,
    ::testing::Values(ColorFileCase{"CommentedOut", "colors.inc",
                                    "#declare Rose = color red 0.9 green 0.2 blue 0.4;\n"
                                    "// #declare Scarlet = color red 0.55 green 0.09 blue 0.09;\n"
                                    "/* #declare Gone = color red 0.1 green 0.7 blue 0.2; */\n"},
                      ColorFileCase{"SceneLikeNames", "colors.inc", SceneLikeNames()},
                      ColorFileCase{"StockColoursUsedAndSrgb", "colors.inc",
                                    "#declare Whitish = color White * 0.9;\n"
                                    "#declare Night = color MidnightBlue;\n"
                                    "#declare Brick = srgb <0.6, 0.3, 0.2>;\n"
                                    "#declare Sand = color red 0.76 green 0.7 blue 0.5;\n"},
                      ColorFileCase{"NonAsciiPath", "F\xc3\xa1rg/c\xc3\xb6l\xc3\xb6rs \xc3\xbc.inc",
                                    "#declare Moss = color red 0.3 green 0.4 blue 0.1;\n"},
                      ColorFileCase{"QuoteInPath", "say \"hi\"/my colors.inc",
                                    "#declare Teal = color red 0 green 0.5 blue 0.5;\n"},
                      // Bare vectors are no pigment as declared; a #local and an #undef leave
                      // their names undeclared after the include.
                      ColorFileCase{"EveryColourForm", "colors.inc",
                                    "#declare Bare = <0.2, 0.4, 0.6>;\n"
                                    "#declare Index = <50, 204, 153> / 255;\n"
                                    "#local Local = rgb <1, 0, 0.5>;\n"
                                    "#declare Glass = color rgbf <0.4, 0.72, 0.4, 0.6>;\n"
                                    "#declare Linear = srgb <0.5, 0.04, 0.2>;\n"
                                    "#declare Multi = color\n  red 0.9\n  green 0.8 blue 0.7;\n"
                                    "#declare Darker = White * 0.25;\n"
                                    "#declare Tweaked = color Glass green 0.1;\n"
                                    "#declare Gone = rgb 0.3;\n#undef Gone\n",
                                    true}),
    [](const ::testing::TestParamInfo<ColorFileCase>& row) { return row.param.name; });

// The record beside the bitmaps follows the table: an Add or another colour file makes the
// palettes an earlier table's, and Update renders them again.
TEST_F(RenderTest, ThePalettesSayWhenTheyShowAnEarlierTable) {
    UseColorFile("colors.inc", "#declare Rose = color red 0.9 green 0.2 blue 0.4;\n");
    Start();
    const QLabel* hint = Ui(*window).lblTableHint;
    // Asked relative to the window, so the answer doesn't depend on whether the window itself is
    // on screen.
    EXPECT_FALSE(hint->isVisibleTo(window.get()));
    UpdateAndWait();
    EXPECT_FALSE(hint->isVisibleTo(window.get()));

    QTest::mouseClick(Ui(*window).cmdAddColor, Qt::LeftButton);
    FrmAddColor* dialog = AddColorDialog(*window);
    ASSERT_NE(dialog, nullptr);
    Ui(*dialog).txtColorName->setText("Seagreen");
    Ui(*dialog).txtR->setText("46");
    Ui(*dialog).txtG->setText("139");
    Ui(*dialog).txtB->setText("87");
    QTest::mouseClick(Ui(*dialog).cmdOK, Qt::LeftButton);
    // 28 entries, the file's one and the added one.
    ASSERT_EQ(State(*window).table->ColorCount, 30);
    EXPECT_TRUE(hint->isVisibleTo(window.get()));
    EXPECT_EQ(hint->text().toStdString(), kStalePalettesHint);

    // UpdateAndWait expects a single message in the list, and the first Update's is still there.
    platform.ClearMessages();
    UpdateAndWait();
    EXPECT_FALSE(hint->isVisibleTo(window.get()));
    CheckEveryCell(1);

    UseColorFile("other.inc", "#declare Moss = color red 0.3 green 0.4 blue 0.1;\n");
    // The same window goes through its startup again and reads the settings just written, while
    // the bitmaps of the earlier table still lie in the folder.
    RunStartupSequence(*window);
    EXPECT_TRUE(hint->isVisibleTo(window.get()));
    EXPECT_EQ(hint->text().toStdString(), kStalePalettesHint);
}

// The file standing at a bitmap's name: a bitmap moved into place is a file of its own.
ino_t FileNumber(const TempFolder& folder, const std::string& name) {
    // The word struct is needed, since the function stat hides the type of the same name. A
    // missing file gives 0.
    struct stat status {};
    return ::stat(folder.File(name).c_str(), &status) == 0 ? status.st_ino : 0;
}

// Tells which bitmaps an Update replaced by their file numbers. Noted sets the baseline,
// UpdateAgain renders and Replaced compares, so a test calls Noted again before each Update it
// wants to judge by itself.
class ChangedPalettesTest : public RenderTest {
protected:
    // Two palettes rendered and their files noted.
    void StartRendered() {
        // 228 entries in all: a full first palette and 84 cells in the second.
        UseColorFile("colors.inc", GeneratedColorFile(200));
        Start();
        UpdateAndWait();
        ASSERT_EQ(platform.closingStatus, "2 of 2 palettes rendered.\rRendering finished.");
        Noted();
    }
    // A new bitmap gets another number because the old file still exists while the new one is
    // written. After two Updates without a fresh note, the number noted first could have been
    // given out again.
    void Noted() {
        files = {FileNumber(folder, "Colors01.bmp"), FileNumber(folder, "Colors02.bmp")};
    }
    // Which of the two bitmaps the latest Update replaced.
    std::vector<bool> Replaced() const {
        // A missing bitmap has number 0 and so counts as replaced too.
        return {FileNumber(folder, "Colors01.bmp") != files[0],
                FileNumber(folder, "Colors02.bmp") != files[1]};
    }
    void UpdateAgain() {
        platform.ClearMessages();
        UpdateAndWait();
    }
    // Goes through the dialog as the user would, with components from 0 to 255.
    void AddColor(const char* name, const char* r, const char* g, const char* b) {
        QTest::mouseClick(Ui(*window).cmdAddColor, Qt::LeftButton);
        FrmAddColor* dialog = AddColorDialog(*window);
        // This leaves AddColor only; the calling test goes on.
        ASSERT_NE(dialog, nullptr);
        Ui(*dialog).txtColorName->setText(name);
        Ui(*dialog).txtR->setText(r);
        Ui(*dialog).txtG->setText(g);
        Ui(*dialog).txtB->setText(b);
        QTest::mouseClick(Ui(*dialog).cmdOK, Qt::LeftButton);
    }

    std::vector<ino_t> files;
};

TEST_F(ChangedPalettesTest, AfterAnAddOnlyTheLastPaletteIsRenderedAndEveryCellStaysRight) {
    StartRendered();
    AddColor("Seagreen", "46", "139", "87");
    // Entry 229 falls in the second palette, which holds 145 to 288, so nothing in the first has
    // changed.
    ASSERT_EQ(State(*window).table->ColorCount, 229);
    UpdateAgain();
    // The count is of the palettes this render makes, not of the table's two.
    EXPECT_EQ(platform.closingStatus, "1 of 1 palettes rendered.\rRendering finished.");
    EXPECT_EQ(Replaced(), (std::vector<bool>{false, true}));
    // Covers the kept palette as well as the new one.
    CheckEveryCell(2);
    EXPECT_FALSE(Ui(*window).lblTableHint->isVisibleTo(window.get()));
    // Nothing changed since: the user asked for a render, and every palette is rendered.
    Noted();
    UpdateAgain();
    EXPECT_EQ(platform.closingStatus, "2 of 2 palettes rendered.\rRendering finished.");
    EXPECT_EQ(Replaced(), (std::vector<bool>{true, true}));
}

TEST_F(ChangedPalettesTest, AChangedSceneOrLookRendersEveryPalette) {
    StartRendered();
    // A comment changes the scene file but not the picture, and still every palette must be
    // rendered again.
    std::ofstream(folder.File("Orvanel.pov"), std::ios::app) << "// a changed scene\n";
    UpdateAgain();
    EXPECT_EQ(platform.closingStatus, "2 of 2 palettes rendered.\rRendering finished.");
    EXPECT_EQ(Replaced(), (std::vector<bool>{true, true}));

    // An added colour by itself would renew the second palette alone, so a replaced first one
    // comes from the changed look.
    AddColor("Seagreen", "46", "139", "87");
    folder.Write("Orvanel.ini", SettingsText(colorInc, povExe) + "PaletteLook=3.7\r\n");
    Noted();
    UpdateAgain();
    EXPECT_EQ(platform.closingStatus, "2 of 2 palettes rendered.\rRendering finished.");
    EXPECT_EQ(Replaced(), (std::vector<bool>{true, true}));
    EXPECT_FALSE(Ui(*window).lblTableHint->isVisibleTo(window.get()));
}

TEST_F(ChangedPalettesTest, ARemovedOrBrokenBitmapIsRenderedAgain) {
    StartRendered();
    std::filesystem::remove(folder.File("Colors01.bmp"));
    UpdateAgain();
    EXPECT_EQ(platform.closingStatus, "1 of 1 palettes rendered.\rRendering finished.");
    EXPECT_NE(FileNumber(folder, "Colors01.bmp"), 0u);
    // Only the second bitmap is compared by number: the removed file's number is free and the new
    // one may be given it. The line above asks just that the first is there again.
    EXPECT_FALSE(Replaced()[1]);
    CheckEveryCell(2);

    Noted();
    // The header still gives the full length, but the file is cut to 1000 bytes. It exists, so
    // being there can't be enough to keep it.
    std::filesystem::resize_file(folder.File("Colors02.bmp"), 1000);
    UpdateAgain();
    EXPECT_EQ(platform.closingStatus, "1 of 1 palettes rendered.\rRendering finished.");
    EXPECT_EQ(Replaced(), (std::vector<bool>{false, true}));
    CheckEveryCell(2);
}

// A render that fails records nothing new: the next Update renders the palette again.
TEST_F(ChangedPalettesTest, APaletteWhoseRenderFailedIsRenderedAgain) {
    StartRendered();
    AddColor("Seagreen", "46", "139", "87");
    // A copy of the working scene, to be put back after the failure.
    std::filesystem::copy_file(folder.File("Orvanel.pov"), folder.File("good.pov"));
    // The #error directive stops the renderer while it parses, so no frame is written.
    std::ofstream(folder.File("Orvanel.pov"), std::ios::app) << "#error \"stop\"\n";
    UpdateAgain();
    EXPECT_NE(platform.closingStatus.find(kFailed), std::string::npos) << platform.closingStatus;
    // Puts the scene back with the contents the first render had.
    std::filesystem::rename(folder.File("good.pov"), folder.File("Orvanel.pov"));
    Noted();
    UpdateAgain();
    // Both palettes are expected, though the scene is again the one they were first rendered with
    // and the added colour touches the second alone.
    EXPECT_EQ(platform.closingStatus, "2 of 2 palettes rendered.\rRendering finished.");
    CheckEveryCell(2);
}

TEST_F(RenderTest, ANameHoldingSceneCodeRendersByItsColourAndRunsNothing) {
    // The declaration stands in a comment line and its name has no blank: the empty comments part
    // the words instead. Pasted into a scene as it is, the name would close two braces and open a
    // file for writing.
    UseColorFile("colors.inc",
                 "// #declare Red}}#fopen/**/F/**/\"pwned.txt\"/**/write//x = color red 0.2 "
                 "green 0.6 blue 0.8;\n#declare Plain = color red 0.5 green 0.5 blue 0.5;\n");
    Start();
    UpdateAndWait();
    // What reaches the renderer is the entry's colour as plain numbers.
    EXPECT_NE(folder.Read("Orvanel.inc").find("  pigment {rgb <0.200000, 0.600000, 0.800000>},"),
              std::string::npos);
    EXPECT_NE(platform.closingStatus.find(kFinished), std::string::npos) << platform.closingStatus;
    // This file would be there if the name had run as code.
    EXPECT_FALSE(folder.Exists("pwned.txt"));
    CheckEveryCell(1);
}

TEST_F(RenderTest, OkPressedEarlyShowsOnlyCompleteBitmapsAndANewUpdateEndsTheOldRender) {
    UseColorFile("colors.inc", GeneratedColorFile(1700));
    // Old bitmaps in one flat colour, put there before Start, so a picture that is still old can
    // be told from a rendered one.
    for (int p = 1; p <= 12; ++p)
        WriteBitmap(BitmapName(p), QColor(1, 2, 3));
    Start();
    std::vector<int> first;
    // Returns at once, like a user who presses OK while the render is still under way; it only
    // notes which processes run.
    platform.onMessage = [&](const MessageRequest&) { first = RunningRenderers(); };
    QTest::mouseClick(Ui(*window).cmdUpdateSamples, Qt::LeftButton);
    ASSERT_FALSE(first.empty());
    // Each palette shows either its old bitmap or a complete new one.
    for (int p = 1; p <= 12; ++p) {
        const QImage& image = Ui(*window).imgSamples[p]->Picture();
        ASSERT_EQ(image.size(), QSize(245, 245)) << p;
        // The cells end at pixel 240, so this corner is background: 1, 2, 3 in an old bitmap and
        // grey 128 in a rendered one.
        if (image.pixelColor(244, 244) != QColor(1, 2, 3)) {
            EXPECT_EQ(image.pixelColor(244, 244), QColor(128, 128, 128)) << p;
        }
    }
    std::vector<int> second;
    std::vector<std::string> partial;
    // By the time the second box is up, the first render's processes must be gone; the loop below
    // looks for each of them among those noted here.
    platform.onMessage = [&](const MessageRequest&) {
        second = RunningRenderers();
        // Whenever one looks while the renderer works, every bitmap there is complete.
        while (platform.waitStatus->StatusText().find("Rendering ") == std::string::npos &&
               partial.empty()) {
            // The loop ends with the first partial bitmap found, or with the verdict: "Rendering "
            // has a capital, so "palettes rendered." doesn't match it.
            partial = PartialBitmaps(folder);
            QTest::qWait(1);
        }
        WaitForVerdict();
    };
    QTest::mouseClick(Ui(*window).cmdUpdateSamples, Qt::LeftButton);
    for (int pid : first)
        EXPECT_EQ(std::find(second.begin(), second.end(), pid), second.end()) << pid;
    // At most one process for each palette.
    EXPECT_LE(second.size(), 12u);
    EXPECT_EQ(partial, std::vector<std::string>{});
    EXPECT_EQ(platform.closingStatus, "12 of 12 palettes rendered.\rRendering finished.");
    CheckEveryCell(12);
}

TEST_F(RenderTest, FewerProcessesThanPalettesEachTakeAShareAndEveryFrameIsCounted) {
    UseColorFile("colors.inc", GeneratedColorFile(1700));
    Start();
    UpdateAndWait();
    // The window's own bitmaps are removed, so the files checked at the end come from the job
    // started here.
    for (int p = 1; p <= 12; ++p)
        std::filesystem::remove(folder.File(BitmapName(p)));
    ASSERT_TRUE(PrepareRenderFolder(folder.Path()));
    RenderJob job(folder.Path(), 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, colorInc);
    std::vector<int> counts;
    // Set before the start, so that no change goes by unrecorded.
    job.OnStatusChange([&] { counts.push_back(job.Status().rendered); });
    ASSERT_TRUE(job.Start(*MakeRenderCommand(povExe, folder.Path()), 3));
    for (int i = 0; i < 6000 && job.Status().verdict == RenderVerdict::Running; ++i)
        QTest::qWait(10);
    EXPECT_EQ(job.StatusText(), "12 of 12 palettes rendered.\rRendering finished.");
    // The count may stand still between two reports but not go back.
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    // Three processes of four frames each: frames are counted as they complete, not only at the
    // end.
    EXPECT_GT(std::count_if(counts.begin(), counts.end(), [](int n) { return n > 0 && n < 12; }),
              3);
    for (int p = 1; p <= 12; ++p)
        EXPECT_EQ(std::filesystem::file_size(folder.File(BitmapName(p))), 180374u) << p;
}

TEST_F(RenderTest, ClosingTheWindowEndsItsRender) {
    UseColorFile("colors.inc", GeneratedColorFile(1700));
    Start();
    // Starts a render with no wait for its verdict, so the window can be closed in the middle of
    // it.
    Ui(*window).cmdRenderSamples->click();
    ASSERT_FALSE(RunningRenderers().empty());
    window.reset();
    // Looked at straight after the window is gone, with no event loop run in between: its
    // destruction itself must have ended the processes.
    EXPECT_TRUE(RunningRenderers().empty());
}

} // namespace
} // namespace orvanel::test
