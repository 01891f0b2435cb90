// The update cycle: files written, renderer started, the wait, and both reloads.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QStandardPaths>
#include <QTest>

#include <filesystem>

#include "render/renderini.h"
#include "render/sampleinclude.h"
#include "settings/ui/localtext.h"
#include "support/windowfixture.h"
#include "table/conversions.h"

namespace orvanel::testing {
namespace {

constexpr const char* kWait = "Wait for render to finish and click OK.";

class UpdateTest : public WindowTest {
protected:
    void SetUp() override { povExe = folder.Write("povray", ""); }
    void Update() { QTest::mouseClick(window->cmdUpdateSamples, Qt::LeftButton); }
};

TEST_F(UpdateTest, WritesBothFilesStartsTheRendererWaitsAndReloadsTwice) {
    WriteColorFile(GeneratedColorFile(10), "2");
    Start();
    PressPaletteNumber(); // only one palette: stays 1
    WriteColorFile(GeneratedColorFile(200), "2");
    std::string includeAtStart;
    std::string settingsAtStart;
    platform.onStart = [&](const StartedProgram&) {
        includeAtStart = folder.Read("Orvanel.inc");
        settingsAtStart = folder.Read("Render.ini");
    };
    int countAtWait = 0;
    platform.onMessage = [&](const MessageRequest& message) {
        if (message.text != kWait)
            return;
        countAtWait = window->State().table->ColorCount;
        // The renderer's work, done while the box is open.
        WriteBitmap("Colors01.bmp", Qt::red);
        WriteBitmap("Colors02.bmp", QColor(10, 20, 30));
        WriteColorFile(GeneratedColorFile(300), "2");
    };
    Update();
    EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{kWait});
    EXPECT_EQ(countAtWait, 228);
    ASSERT_EQ(platform.started.size(), 1u);
    const StartedProgram& started = platform.started[0];
    EXPECT_EQ(started.program, povExe);
    EXPECT_EQ(started.arguments.back(), Quoted(folder.File("Render.ini")));
    EXPECT_EQ(started.arguments.front(), "+HI" + Quoted(colorInc));
    EXPECT_EQ(started.workingFolder, folder.Path());
    EXPECT_EQ(folder.Read("Render.ini"), RenderIniText(2));
    const std::string include = folder.Read("Orvanel.inc");
    // Both files were in place before the renderer was started.
    EXPECT_EQ(settingsAtStart, RenderIniText(2));
    EXPECT_EQ(includeAtStart, include);
    EXPECT_EQ(include.rfind("#declare nColors = 228;\r\n", 0), 0u);
    EXPECT_NE(include.find("  pigment {C200},\r\n}\r\n"), std::string::npos);

    FrmColor& w = *window;
    EXPECT_EQ(w.State().table->ColorCount, 328);
    EXPECT_EQ(w.State().PaletteCount, 3);
    EXPECT_EQ(VisiblePalette(), 2);
    EXPECT_EQ(w.State().CurrentIndex, 145);
    EXPECT_EQ(w.imgSamples[2]->Picture().pixelColor(5, 5), QColor(10, 20, 30));
    EXPECT_EQ(w.lstSortName->count(), 328);
}

TEST_F(UpdateTest, RenderButtonWritesTheSettingsAndStartsWithoutChangingPalettes) {
    WriteColorFile(GeneratedColorFile(1700));
    Start();
    ASSERT_EQ(window->State().table->ColorCount, 1728);
    window->cmdRenderSamples->click();
    EXPECT_EQ(folder.Read("Render.ini"), RenderIniText(12));
    EXPECT_EQ(platform.started.size(), 1u);
    EXPECT_EQ(window->State().PaletteCount, 12);
    EXPECT_FALSE(folder.Exists("Orvanel.inc"));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(UpdateTest, ARendererThatCannotStartIsNamedAndThereIsNoWait) {
    struct Case {
        std::string povExe;
        bool startSucceeds;
        std::string message;
    };
    const std::string missing = folder.File("no/povray");
    const Case cases[] = {
        {"", true, "Cannot Start POVExe."},
        {missing, true, "Cannot Start " + missing + "."},
        {folder.File("povray"), false, "Cannot Start " + folder.File("povray") + "."},
    };
    for (const Case& c : cases) {
        povExe = c.povExe;
        WriteColorFile(GeneratedColorFile(5));
        platform.ClearMessages();
        platform.startSucceeds = c.startSucceeds;
        Start();
        Update();
        EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(folder.Exists("Orvanel.inc"));
        EXPECT_EQ(Shown(), "Red");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(UpdateTest, FilesThatCannotBeWrittenAreNamedAndNothingStarts) {
    for (const char* blocked : {kSampleIncludeName, kRenderIniName}) {
        TempFolder own;
        std::filesystem::create_directory(own.File(blocked));
        own.Write("colors.inc", GeneratedColorFile(3));
        own.Write("Orvanel.ini", SettingsText(own.File("colors.inc"), povExe));
        RecordingPlatform recording;
        FrmColor w(own.Path(), recording);
        w.cmdUpdateSamples->click();
        EXPECT_EQ(recording.MessageTexts(),
                  std::vector<std::string>{"Cannot Write to " + own.File(blocked) + "."});
        EXPECT_TRUE(recording.started.empty());
        EXPECT_EQ(w.State().table->ColorCount, 31);
    }
}

TEST_F(UpdateTest, SettingsChangedBeforeAnUpdateTakeEffect) {
    WriteColorFile(GeneratedColorFile(5));
    Start();
    std::string other = folder.Write("other.inc", GeneratedColorFile(50));
    povExe = folder.Write("other-povray", "");
    folder.Write("Orvanel.ini", SettingsText(other, povExe));
    Update();
    ASSERT_EQ(platform.started.size(), 1u);
    EXPECT_EQ(platform.started[0].program, povExe);
    EXPECT_EQ(platform.started[0].arguments.front(), "+HI" + Quoted(other));
    EXPECT_EQ(window->State().table->ColorCount, 78);
}

// The real renderer through the program's own render path.
class RealRenderTest : public WindowTest {
protected:
    void SetUp() override {
        povExe = QStandardPaths::findExecutable("povray").toStdString();
        if (povExe.empty())
            GTEST_SKIP() << "POV-Ray is not installed";
        std::filesystem::copy_file(ORVANEL_SCENE_FILE, folder.File("Orvanel.pov"));
        platform.startReally = true;
    }

    // Waits, as the user does, until every frame's bitmap is there in full.
    void WaitForBitmaps(int frames, int paletteCount) {
        QElapsedTimer timer;
        timer.start();
        auto complete = [&] {
            for (int k = 1; k <= frames; ++k) {
                std::string name = "Colors0" + std::string(frames >= 10 && k < 10 ? "0" : "") +
                                   std::to_string(k) + ".bmp";
                std::error_code error;
                if (std::filesystem::file_size(folder.File(name), error) != 180374)
                    return false;
            }
            return true;
        };
        while (!complete() && timer.elapsed() < 120000)
            QTest::qWait(50);
        ASSERT_TRUE(complete()) << "the renderer wrote no bitmaps for " << paletteCount;
        QTest::qWait(200);
    }

    void RenderAndCheck(int expectedPalettes) {
        platform.onMessage = [&](const MessageRequest& message) {
            if (message.text == kWait)
                WaitForBitmaps(FrameCount(window->State().table->ColorCount), expectedPalettes);
        };
        QTest::mouseClick(window->cmdUpdateSamples, Qt::LeftButton);
        ASSERT_EQ(platform.MessageTexts(), std::vector<std::string>{kWait});
        const ColorTable& table = *window->State().table;
        ASSERT_EQ(window->State().PaletteCount, expectedPalettes);
        for (int p = 1; p <= expectedPalettes; ++p) {
            const QImage& image = window->imgSamples[p]->Picture();
            ASSERT_EQ(image.size(), QSize(245, 245)) << p;
            for (int n = 0; n < 144; ++n) {
                int i = 144 * (p - 1) + n + 1;
                if (i > table.ColorCount)
                    break;
                QColor pixel = image.pixelColor(20 * (n % 12) + 10, 20 * (n / 12) + 10);
                const std::string* components[] = {&table.ColorRed[i], &table.ColorGreen[i],
                                                   &table.ColorBlue[i]};
                const int got[] = {pixel.red(), pixel.green(), pixel.blue()};
                for (int c = 0; c < 3; ++c) {
                    long long want = std::clamp<long long>(*PercentToIndex(*components[c]), 0, 255);
                    ASSERT_LE(std::abs(got[c] - want), 1)
                        << table.ColorName[i] << " component " << c << " palette " << p;
                }
            }
        }
    }
};

TEST_F(RealRenderTest, SeveralPalettesOfAColourFileWithSpacesInItsPath) {
    std::filesystem::create_directory(folder.File("my colours"));
    colorInc = folder.Write("my colours/My Colors.inc", GeneratedColorFile(300));
    folder.Write("Orvanel.ini", SettingsText(colorInc, povExe));
    Start();
    RenderAndCheck(3);
    EXPECT_FALSE(folder.Exists("Colors04.bmp"));
}

TEST_F(RealRenderTest, TheStockColourFileGivesItsOnePalette) {
    colorInc = folder.Write("colors.inc", ReadBytes("/usr/share/povray-3.7/include/colors.inc"));
    folder.Write("Orvanel.ini", SettingsText(colorInc, povExe));
    Start();
    ASSERT_EQ(window->State().table->ColorCount, 124);
    RenderAndCheck(1);
}

} // namespace
} // namespace orvanel::testing
