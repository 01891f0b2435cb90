// Bad input that must neither crash nor lose the user's data.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include <sys/stat.h>

#include "addcolor/importsummary.h"
#include "addcolor/ui/frmaddcolor.h"
#include "base/platformchoices.h"
#include "base/ui/desktopplatform.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

class HardeningTest : public WindowTest {};

using namespace std::string_literals;

TEST_F(HardeningTest, OddColourFilesLoadWhatTheyDeclareAndStayAsTheyAre) {
    std::string megaLine(1 << 20, 'x');
    struct Case {
        const char* what;
        std::string text;
        int count;
    };
    // The s suffix makes std::string take the literal's whole length. Without it the text would
    // end at the first NUL, and the NUL and binary cases would test almost nothing. Each expected
    // count is the 28 built-in colours plus the one declaration that can be read: 28 + 1 = 29.
    const Case cases[] = {
        {"NUL bytes", "#declare A\0B = color red 1 green 0 blue 0;\n\0\0\n"s, 29},
        {"a megabyte line",
         megaLine + "\n#declare Long = color red 0 green 1 blue 0;" + megaLine + "\n", 29},
        {"a megabyte declaration", "#declare Big = color red 1 green 0 blue 0;" + megaLine, 29},
        {"100 000 lines", std::string(100000, '\n') + "#declare Z = color red 0 green 0 blue 1;\n",
         29},
        {"binary", "\xFF\xFE\x00\x01\r\r\n\x80= color red\x00;"s, 29},
    };
    for (const Case& c : cases) {
        WriteColorFile(c.text);
        FrmColor& w = Start();
        EXPECT_EQ(State(w).table->ColorCount, c.count) << c.what;
        EXPECT_EQ(Ui(w).lstSortName->count(), c.count) << c.what;
        // A palette cell is 20 pixels wide and high with 12 cells to a row, so (85, 45) is column
        // 5 of row 3: 2 * 12 + 5 = entry 29, the colour just loaded. Selecting it must not touch
        // the file.
        PressPalette({85, 45});
        EXPECT_EQ(ReadBytes(colorInc), c.text) << c.what;
    }
}

// The first name holds a lone Latin-1 byte, which is not valid UTF-8, and the second the same
// letter in UTF-8. Decoding and encoding again would change the first, so both are compared as
// bytes. They stay two entries, 29 and 30, and selecting the second leaves one row selected in the
// list.
TEST_F(HardeningTest, EightBitNamesAreKeptAsBytes) {
    WriteColorFile("#declare Gr\xFCn = color red 0 green 0.5 blue 0;\n"
                   "#declare Gr\xC3\xBCn = color red 0 green 0.6 blue 0;\n");
    FrmColor& w = Start();
    PressPalette({85, 45});
    EXPECT_EQ(ShownColorName(w), "Gr\xFCn");
    EXPECT_EQ(State(w).CurrentIndex, 29);
    PressPalette({105, 45});
    EXPECT_EQ(ShownColorName(w), "Gr\xC3\xBCn");
    EXPECT_EQ(State(w).CurrentIndex, 30);
    EXPECT_EQ(Ui(w).lstSortName->selectedItems().size(), 1);
}

TEST_F(HardeningTest, AFolderInTheColourFilesPlaceGivesAnEmptyWindow) {
    std::filesystem::create_directory(folder.File("colors.inc"));
    folder.Write("Orvanel.ini", SettingsText(folder.File("colors.inc")));
    FrmColor& w = Start();
    // Zero, not 28: a file that cannot be read gives no built-in colours either, whereas an empty
    // but readable file gives all 28.
    EXPECT_EQ(State(w).table->ColorCount, 0);
    EXPECT_EQ(Ui(w).lstSortName->count(), 0);
}

// A pipe would wait in open() for a writer and a device never ends; both are as a missing file.
TEST_F(HardeningTest, APipeOrADeviceInTheColourFilesPlaceGivesAnEmptyWindowAtOnce) {
    std::vector<std::string> paths = {"/dev/zero", "/dev/urandom"};
    // The pipe joins the list only where one can be made, so the device paths are still tried
    // elsewhere.
    if (MakeFifo(folder.File("fifo.inc")))
        paths.push_back(folder.File("fifo.inc"));
    for (const std::string& path : paths) {
        folder.Write("Orvanel.ini", SettingsText(path));
        FrmColor& w = Start();
        EXPECT_EQ(State(w).table->ColorCount, 0) << path;
        EXPECT_EQ(Ui(w).lstSortName->count(), 0) << path;
    }
}

TEST_F(HardeningTest, APipeAtAPaletteBitmapsNameLeavesTheWindowToAppear) {
    WriteColorFile(GeneratedColorFile(3));
    if (!MakeFifo(folder.File("Colors01.bmp")))
        GTEST_SKIP() << "no named pipes here";
    FrmColor& w = Start();
    EXPECT_TRUE(w.isVisible());
    // The colour file still loads and its first colour is selected; only the sample picture is
    // missing. The pipe must also still be a pipe afterwards, not replaced by a bitmap.
    EXPECT_EQ(Shown(), "Red");
    EXPECT_TRUE(Ui(w).imgSamples[1]->Picture().isNull());
    EXPECT_TRUE(std::filesystem::is_fifo(folder.File("Colors01.bmp")));
}

TEST_F(HardeningTest, APipeAsTheSettingsFileIsLeftAloneAtStartAndClose) {
    std::string settings = folder.File("Orvanel.ini");
    if (!MakeFifo(settings))
        GTEST_SKIP() << "no named pipes here";
    FrmColor& w = Start();
    EXPECT_EQ(State(w).table->ColorCount, 0);
    // Close is where LastPalette gets written, so this click is the step that could block on the
    // pipe or put a plain file in its place.
    QTest::mouseClick(Ui(w).cmdCancel, Qt::LeftButton);
    EXPECT_EQ(platform.endings, 1);
    EXPECT_TRUE(std::filesystem::is_fifo(settings));
}

TEST_F(HardeningTest, BinaryGarbageSettingsReadAsMissingAndSurviveClose) {
    std::string garbage;
    // 131 is odd, so the sequence runs through all 256 byte values before it repeats, 16 times
    // over in 4096 bytes. It starts 7, 138, 13 and includes NULs, line ends and brackets.
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 131 + 7) % 256);
    folder.Write("Orvanel.ini", garbage);
    FrmColor& w = Start();
    EXPECT_EQ(State(w).table->ColorCount, 0);
    QTest::mouseClick(Ui(w).cmdCancel, Qt::LeftButton);
    std::string after = folder.Read("Orvanel.ini");
    // With no section of that name in the garbage, Close adds one. The value is empty because no
    // colours were loaded.
    EXPECT_NE(after.find("[ORVANEL]\r\nLastPalette=\r\n"), std::string::npos);
    // Windows' own profile routine writes the file back in its own form, as it reads it.
    if (!platform::kIsWindows) {
        EXPECT_EQ(after.substr(0, garbage.size()), garbage);
    }
}

// A settings file its owner made read-only is the very file it was after Close, for root too:
// no rename puts a new one in its place.
TEST_F(HardeningTest, AReadOnlySettingsFileIsLeftAsItWasAtClose) {
    namespace fs = std::filesystem;
    WriteColorFile(GeneratedColorFile(3));
    const std::string settings = folder.File("Orvanel.ini");
    const std::string before = folder.Read("Orvanel.ini");
    fs::permissions(settings,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (StillWritable(settings))
        GTEST_SKIP() << "a file marked read-only still takes writes here (wine run as root)";
    // The inode number tells the same file from a new one of equal content: writing a copy and
    // renaming it over the old file would pass the byte comparison but change this number.
    const auto node = [&settings] {
        struct stat info {};
        return ::stat(settings.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    // Taken after the permissions change and before the window starts, so it covers both the start
    // and the close.
    const auto inode = node();
    FrmColor& w = Start();
    QTest::mouseClick(Ui(w).lblPaletteNum, Qt::LeftButton);
    QTest::mouseClick(Ui(w).cmdCancel, Qt::LeftButton);
    EXPECT_EQ(platform.endings, 1);
    EXPECT_EQ(folder.Read("Orvanel.ini"), before);
    EXPECT_EQ(node(), inode);
    EXPECT_EQ(fs::status(settings).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(HardeningTest, SettingsWithTheColourFileInQuotesAndOddSpacing) {
    colorInc = folder.Write("my colors.inc", GeneratedColorFile(2));
    // Everything a hand-edited file may vary at once: a comment, a blank line, a section in lower
    // case with inner spaces, an indented key, spaces around the equals sign, quotes around a path
    // with a space, and trailing blanks. Reading it gives 28 + 2 = 30 colours.
    folder.Write("Orvanel.ini", "; mine\n\n[ orvanel ]\n  PovColorInc = \"" + colorInc + "\"  \n");
    FrmColor& w = Start();
    EXPECT_EQ(State(w).table->ColorCount, 30);
}

TEST_F(HardeningTest, AReadOnlyProgramFolderLeavesTheWindowUsable) {
    povExe = folder.Write("povray", "");
    WriteColorFile(GeneratedColorFile(3));
    // The program and the colour file have to be written before this, as the folder takes no new
    // files afterwards.
    ReadOnly readOnly(folder.Path());
    if (!readOnly.Held())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    FrmColor& w = Start();
    EXPECT_EQ(State(w).table->ColorCount, 31);
    Ui(w).cmdUpdateSamples->click();
    // Comparing the whole list proves this is the only message: the update stops at the scene file
    // it cannot write and does not go on to complain about the empty povray file, which could not
    // start either.
    EXPECT_EQ(platform.MessageTexts(),
              std::vector<std::string>{"Cannot Write to " + folder.File("Orvanel.inc") + "."});
    EXPECT_FALSE(folder.Exists("Colors01.bmp"));
    QTest::mouseClick(Ui(w).cmdCancel, Qt::LeftButton);
    EXPECT_EQ(platform.endings, 1);
}

TEST(DesktopPlatform, StartsOnlyRealPrograms) {
    TempFolder folder;
    DesktopPlatform platform;
    std::string empty = folder.Write("povray", "");
    // The file exists but is empty, so finding the path is not enough to report a start.
    EXPECT_FALSE(platform.StartProgram(empty, {}, folder.Path()));
    EXPECT_FALSE(platform.StartProgram(folder.File("none/povray"), {}, folder.Path()));
    EXPECT_FALSE(platform.StartProgram("", {}, ""));
    if (orvanel::platform::kIsWindows)
        return;
    // Arguments reach the program as they stand, shell characters and spaces included.
    std::string marker = folder.File("args.txt");
    // The sh after the script becomes $0, and the three that follow become "$@". printf repeats
    // its format for each, so every argument ends in a bar. Had the arguments been joined into one
    // shell line, "a b" would split and the touch would create pwned. The relative args.txt also
    // shows that the working folder is passed on.
    ASSERT_TRUE(platform.StartProgram(
        "/bin/sh", {"-c", "printf '%s|' \"$@\" > args.txt", "sh", "a b", "$(touch pwned)", ";"},
        folder.Path()));
    // StartProgram returns before the program has finished, so the output is polled for up to 100
    // * 20 ms, about two seconds.
    for (int i = 0; i < 100 && ReadBytes(marker).empty(); ++i)
        QTest::qWait(20);
    EXPECT_EQ(ReadBytes(marker), "a b|$(touch pwned)|;|");
    EXPECT_FALSE(folder.Exists("pwned"));
}

// A status whose text looks like markup, as a renderer's message naming such a path would.
class MarkupStatus final : public StatusSource {
public:
    std::string StatusText() const override { return "Rendering failed:\r<b>x.inc</b>"; }
    // The callback is dropped, so the status never changes and the wait box stays open until the
    // test answers it.
    void OnStatusChange(std::function<void()>) override {}
};

// The summary of an import of long names: its box fits on a screen of 1024 x 768, however long
// the names. Run on such a screen by a ctest entry of its own.
TEST(SmallScreen, AnImportSummaryOfLongNamesFitsTheScreen) {
    if (QGuiApplication::primaryScreen()->size() != QSize(1024, 768))
        GTEST_SKIP() << "runs on the 1024 x 768 screen of window.MessageBoxesOnASmallScreen";
    ImportPlan plan;
    // 25 skipped and 25 added entries, each with names of over 4000 characters, press on both the
    // height and the width of the box.
    for (int i = 0; i < 25; ++i) {
        const std::string name = std::string(4000, 'n') + std::to_string(i);
        plan.skipped.push_back({i + 2, name, "", SkipReason::TooLong});
        ImportedColor color;
        color.paletteName = name + " x";
        color.declared.name = name + "x";
        color.twin = name;
        plan.added.push_back(color);
    }
    const std::string summary = ImportSummary(plan, AppendResult::Written, "/tmp/colors.inc");
    QSize shown;
    QRect screen;
    // ShowMessage blocks until its box is closed, so the measuring is queued first and runs inside
    // the box's own event loop. Sizes are copied out because the box may be gone once ShowMessage
    // returns.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_TRUE(box);
        shown = box->frameGeometry().size();
        screen = box->screen()->availableGeometry();
        box->close();
    });
    DesktopPlatform platform;
    platform.ShowMessage({summary});
    // Room left for a desktop's panel.
    EXPECT_LE(shown.height(), screen.height() - 40) << shown.height();
    EXPECT_LE(shown.width(), screen.width()) << shown.width();
}

TEST(DesktopPlatform, MessageBoxesShowTextAsText) {
    DesktopPlatform platform;
    MarkupStatus status;
    std::vector<std::pair<QString, Qt::TextFormat>> shown;
    // Reads every label of the box once it is open, then answers it.
    auto readAndAnswer = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            // QMessageBox builds its labels itself, the icon's among them, so they are found by
            // type and those without text are passed over.
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    shown.emplace_back(label->text(), label->textFormat());
            }
            box->accept();
        });
    };
    // Each call queues one answer for one box, so it has to come before every message.
    readAndAnswer();
    platform.ShowMessage({"Cannot Start <i>povray</i>."});
    readAndAnswer();
    platform.ShowWaitMessage({"Wait for render to finish and click OK."}, status);
    // One text from the first box, then the message and the status from the wait box. A QLabel
    // left at its default format would guess that text with tags is rich text and hide them.
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& [text, format] : shown)
        EXPECT_EQ(format, Qt::PlainText) << text.toStdString();
    EXPECT_EQ(shown[0].first, QStringLiteral("Cannot Start <i>povray</i>."));
}

} // namespace
} // namespace orvanel::test
