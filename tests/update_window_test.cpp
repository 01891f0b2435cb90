// The update cycle: files written, renderer started, the wait, and both reloads, with a renderer
// that stands in for the real one.
#include <QApplication>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/platformchoices.h"
#include "render/renderheader.h"
#include "render/renderini.h"
#include "render/sampleinclude.h"
#include "render/ui/updatecycle.h"
#include "settings/settings.h"
#include "support/windowfixture.h"
#include "table/colorloader.h"

namespace orvanel::test {
namespace {

// Drives the update button end to end against shell scripts that log how they were started instead
// of rendering. A press loads the colour file again, writes the include, ini and header files,
// starts one renderer per palette and opens the wait box; answering the box loads everything a
// second time. Tests hook platform.onMessage, which runs while the box is open, to wait for the
// renderers and change files between the two loads. GeneratedColorFile(n) gives a table of n + 28
// colours, so the counts show which version of the file was loaded. A second fixture covers
// platforms where the renderer is not watched.
constexpr const char* kWait = "Wait for render to finish and click OK.";

// A renderer that notes where and how it was started, and what the program folder held then.
std::string FakeRenderer(const TempFolder& folder, const std::string& name) {
    // The log line is the working folder, a bar, and the arguments joined by spaces. Quotes that
    // show up in it are therefore characters of an argument, not shell quoting. The process id in
    // the temporary names keeps parallel starts apart, and the rename puts a whole copy in place,
    // so a test cannot read a half-written one.
    std::string path =
        folder.Write(name, "#!/bin/sh\n"
                           "printf '%s|%s\\n' \"$PWD\" \"$*\" >> started.log\n"
                           // Several start at once: each copies aside, then renames.
                           "cp Render.ini ini.$$ && mv -f ini.$$ ini-at-start.txt\n"
                           "cp Orvanel.inc inc.$$ && mv -f inc.$$ inc-at-start.txt\n");
    // The script is started as a program in its own right, so it needs the execute permission.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

// A renderer that writes each frame of its share from source.bmp, prints what POV-Ray prints for
// it, and then takes its time to end; it notes its process id, which the exec keeps.
std::string SlowEndingRenderer(const TempFolder& folder) {
    // The output name is the +O prefix with the frame number added: +SF2 +EF2
    // +OOrvanelRender/Colors0 copies source.bmp to OrvanelRender/Colors02.bmp. Frames are counted
    // within the share, so that same start prints "Rendering frame 1 of 1".
    std::string path = folder.Write(
        "slow-povray",
        "#!/bin/sh\n"
        "for arg; do case $arg in +SF*) first=${arg#+SF};; +EF*) last=${arg#+EF};;\n"
        "  +O*) out=${arg#+O};; esac; done\n"
        "echo $$ >> pids.log\n"
        "frame=$first\n"
        "while [ $frame -le $last ]; do\n"
        "  printf '\\nRendering frame %d of %d\\n' $((frame - first + 1)) $((last - first + 1))\n"
        "  cp source.bmp $out$frame.bmp\n"
        "  printf 'Render Statistics\\nRender Time:\\n  Photon Time:      No photons\\n'\n"
        "  frame=$((frame + 1))\n"
        "done\n"
        "exec sleep 300\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

// Reads the first three fields of the Linux process entry: id, name and state. A process that is
// gone has no entry, so the read fails and gives false. State Z is one that has ended but has not
// been collected by its parent, and counts as dead too. Splitting at blanks relies on a process
// name without spaces.
bool Alive(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string id, name, state;
    return stat >> id >> name >> state && state != "Z";
}

class UpdateTest : public WindowTest {
protected:
    void SetUp() override {
        if (!platform::kRendererIsWatched)
            GTEST_SKIP() << "the renderer is started through the platform here";
        povExe = FakeRenderer(folder, "povray");
    }
    void Update() { QTest::mouseClick(Ui(*window).cmdUpdateSamples, Qt::LeftButton); }
    // Lets the started processes run to their end while the box is open.
    void WaitForVerdict() {
        // The running status, "0 of 2 palettes rendered.", does not contain "Rendering " with a
        // capital and a blank; the verdict "Rendering finished." does, and ends the loop. Waiting
        // through qWait keeps events flowing, so that news of the processes can arrive. After
        // about 5 seconds (500 times 10 ms) it gives up silently and leaves the failure to the
        // caller's expectations.
        for (int i = 0; i < 500 && platform.waitStatus &&
                        platform.waitStatus->StatusText().find("Rendering ") == std::string::npos;
             ++i)
            QTest::qWait(10);
    }
    // The processes append in whatever order they get to run, so the lines are sorted to let tests
    // index them: +SF1 comes before +SF2. No log means no starts.
    std::vector<std::string> StartedLines() const {
        std::vector<std::string> lines;
        std::string log = folder.Exists("started.log") ? folder.Read("started.log") : "";
        for (std::size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos;
             start = end + 1)
            lines.push_back(log.substr(start, end - start));
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

TEST_F(UpdateTest, WritesTheFilesStartsTheRendererWaitsAndReloadsTwice) {
    // Three versions of the file tell the loads apart: 10 colours at the start, 200 for the load
    // before the wait, 300 for the load after it.
    WriteColorFile(GeneratedColorFile(10), "2");
    Start();
    WriteColorFile(GeneratedColorFile(200), "2");
    int countAtWait = 0;
    // Called from inside Update(), so the window is in the middle of its cycle here.
    platform.onMessage = [&](const MessageRequest& message) {
        if (message.text != kWait)
            return;
        // Taken before anything else in the box, so it can only come from the first of the two
        // loads.
        countAtWait = State(*window).table->ColorCount;
        WaitForVerdict();
        // The renderer's work, done while the box is open.
        WriteBitmap("Colors01.bmp", Qt::red);
        WriteBitmap("Colors02.bmp", QColor(10, 20, 30));
        WriteColorFile(GeneratedColorFile(300), "2");
    };
    Update();
    EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{kWait});
    EXPECT_EQ(countAtWait, 228);
    // Two palettes, each in a process of its own.
    const std::string common = "+HIOrvanelHeader.inc File_Gamma=1.0 -D \"Render.ini\" ";
    const std::string tail = " +OOrvanelRender/Colors0";
    const std::vector<std::string> lines = StartedLines();
    ASSERT_EQ(lines.size(), 2u);
    // Compared only up to +WT, POV-Ray's thread count, because that number may differ from machine
    // to machine. The output prefix behind it is checked separately.
    EXPECT_EQ(lines[0].substr(0, lines[0].find(" +WT")),
              folder.Path() + "|" + common + "+SF1 +EF1");
    EXPECT_EQ(lines[1].substr(0, lines[1].find(" +WT")),
              folder.Path() + "|" + common + "+SF2 +EF2");
    EXPECT_EQ(lines[0].substr(lines[0].size() - tail.size()), tail);
    // Both files were in place before the renderer was started.
    EXPECT_EQ(folder.Read("ini-at-start.txt"), RenderIniText(2));
    const std::string include = folder.Read("Orvanel.inc");
    EXPECT_EQ(folder.Read("inc-at-start.txt"), include);
    // rfind with position 0 matches only at the very start of the text. The count is 200 + 28, the
    // table of the first load.
    EXPECT_EQ(include.rfind("#declare nColors = 228;\r\n", 0), 0u);
    EXPECT_NE(include.find("  pigment {C200},\r\n}\r\n"), std::string::npos);
    // The colour file is linked under a fixed name rather than copied, and the link holds the
    // configured path unchanged.
    EXPECT_EQ(std::filesystem::read_symlink(folder.File("OrvanelColors.inc")), colorInc);
    EXPECT_EQ(platform.statusTexts.front(), "0 of 2 palettes rendered.");
    // The stand-in writes no bitmaps, so none is moved into place.
    EXPECT_EQ(platform.closingStatus, "0 of 2 palettes rendered.\rRendering finished.");

    FrmColor& w = *window;
    // 300 + 28: the load after the box took the version written while it was open.
    EXPECT_EQ(State(w).table->ColorCount, 328);
    EXPECT_EQ(State(w).PaletteCount, 3);
    EXPECT_EQ(VisiblePalette(), 2);
    // Twelve palettes for 1728 colours, as in the render button test, make 144 to a palette, so
    // 145 is the first colour of palette 2.
    EXPECT_EQ(State(w).CurrentIndex, 145);
    EXPECT_EQ(Ui(w).imgSamples[2]->Picture().pixelColor(5, 5), QColor(10, 20, 30));
    EXPECT_EQ(Ui(w).lstSortName->count(), 328);
}

// The colour file stays the same across the update, so the only thing that can change the
// selection is the KeepSelection value: with "1" the chosen name survives, with an empty value the
// selection returns to "Red".
TEST_F(UpdateTest, KeepSelectionKeepsTheColourByNameAcrossUpdate) {
    for (const char* keep : {"", "1"}) {
        SCOPED_TRACE(keep);
        WriteColorFile(GeneratedColorFile(200));
        WriteIniValue(folder.File("Orvanel.ini"), "ORVANEL", "KeepSelection", keep);
        Start();
        PressPalette(QPoint(65, 25));
        const std::string chosen = Shown();
        // If the press had landed on "Red", both settings would give the same result and the test
        // would prove nothing.
        ASSERT_NE(chosen, "Red");
        platform.onMessage = [&](const MessageRequest&) { WaitForVerdict(); };
        Update();
        EXPECT_EQ(Shown(), *keep ? chosen : "Red");
        EXPECT_EQ(ListSelection(), Shown());
        // The next round needs a window built from the changed settings.
        window.reset();
    }
}

TEST_F(UpdateTest, ARendererSlowToEndAfterItsLastFrameDelaysNeitherVerdictNorPalettes) {
    // Replaces the renderer chosen in SetUp, and has to come before the window starts.
    povExe = SlowEndingRenderer(folder);
    WriteColorFile(GeneratedColorFile(200));
    WriteBitmap("source.bmp", QColor(10, 20, 30));
    Start();
    std::vector<bool> aliveAfterVerdict;
    platform.onMessage = [&](const MessageRequest& message) {
        if (message.text != kWait)
            return;
        WaitForVerdict();
        std::istringstream pids(folder.Exists("pids.log") ? folder.Read("pids.log") : "");
        for (std::string pid; pids >> pid;) {
            // The scripts end in a sleep of 300 seconds, so a process gone within these 3 seconds
            // was ended by the program and did not finish by itself.
            for (int i = 0; i < 300 && Alive(pid); ++i)
                QTest::qWait(10);
            aliveAfterVerdict.push_back(Alive(pid));
        }
    };
    Update();
    EXPECT_EQ(platform.closingStatus, "2 of 2 palettes rendered.\rRendering finished.");
    // Both renderers would have gone on ending for minutes: the verdict, in, has ended them, while
    // the box is still open.
    EXPECT_EQ(aliveAfterVerdict, (std::vector<bool>{false, false}));
    // Palettes count from 1. The colour is that of source.bmp, so each picture came from its
    // renderer's output.
    for (int p = 1; p <= 2; ++p)
        EXPECT_EQ(Ui(*window).imgSamples[p]->Picture().pixelColor(5, 5), QColor(10, 20, 30)) << p;
}

TEST_F(UpdateTest, RenderButtonWritesTheSettingsAndStartsWithoutChangingPalettes) {
    // 1700 + 28 = 1728 colours fill twelve palettes of 144 exactly.
    WriteColorFile(GeneratedColorFile(1700));
    Start();
    ASSERT_EQ(State(*window).table->ColorCount, 1728);
    Ui(*window).cmdRenderSamples->click();
    EXPECT_EQ(folder.Read("Render.ini"), RenderIniText(12));
    EXPECT_EQ(State(*window).PaletteCount, 12);
    // Rendering alone leaves the include file to the update button, and it opens no wait box.
    EXPECT_FALSE(folder.Exists("Orvanel.inc"));
    EXPECT_TRUE(platform.messages.empty());
    // There is no box to wait in, so the processes get half a second to write their log lines.
    QTest::qWait(500);
    // One renderer per palette, however many cores the machine has.
    EXPECT_EQ(StartedLines().size(), 12u);
}

// Covers an empty setting, a path with no file, and a file that is not executable. An empty path
// is named in the message by its settings key, POVExe.
TEST_F(UpdateTest, ARendererThatCannotStartIsNamedAndThereIsNoWait) {
    struct Case {
        std::string povExe;
        std::string message;
    };
    const std::string missing = folder.File("no/povray");
    const std::string notAProgram = folder.Write("empty-povray", "");
    const Case cases[] = {
        {"", "Cannot Start POVExe."},
        {missing, "Cannot Start " + missing + "."},
        {notAProgram, "Cannot Start " + notAProgram + "."},
    };
    for (const Case& c : cases) {
        povExe = c.povExe;
        WriteColorFile(GeneratedColorFile(5));
        platform.ClearMessages();
        Start();
        Update();
        EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{c.message});
        // The include file is written before the start is tried, so it exists even though the
        // start fails.
        EXPECT_TRUE(folder.Exists("Orvanel.inc"));
        EXPECT_EQ(Shown(), "Red");
        // A failed start must also take back any busy cursor, or it would stay over the whole
        // application.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// Rendering an empty table would only fail in the renderer's words; the file is named instead.
TEST_F(UpdateTest, AColourFileThatCannotBeReadIsNamedAndNothingRenders) {
    // A directory exists under its name but cannot be read as a file, which a mere test for
    // existence would miss.
    std::filesystem::create_directory(folder.File("folder.inc"));
    struct Case {
        std::string colorInc;
        std::string message;
    };
    const Case cases[] = {
        {folder.File("missing.inc"), "Cannot Read " + folder.File("missing.inc") + "."},
        {folder.File("folder.inc"), "Cannot Read " + folder.File("folder.inc") + "."},
        {"", "Cannot Read PovColorInc."},
    };
    for (const Case& c : cases) {
        folder.Write("Orvanel.ini", SettingsText(c.colorInc, povExe));
        platform.ClearMessages();
        Start();
        Update();
        EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{c.message}) << c.colorInc;
        // Gives a renderer started by mistake time to leave its log before its absence is checked.
        QTest::qWait(100);
        EXPECT_FALSE(folder.Exists("started.log")) << c.colorInc;
        // The colour file is checked before anything is written, so a failed update leaves no
        // include behind.
        EXPECT_FALSE(folder.Exists("Orvanel.inc")) << c.colorInc;
    }
}

// A load abandoned at the start (too many declarations) leaves the table without colours.
TEST_F(UpdateTest, ATableWithoutColoursSaysSoAndNothingStarts) {
    WriteColorFile(GeneratedColorFile(kMaxDeclarations + 1));
    Start();
    // Not even the 28 colours that the other tables hold on top of the generated ones are there.
    ASSERT_EQ(State(*window).table->ColorCount, 0);
    Update();
    EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{"No Colors to Render."});
    // Both buttons refuse an empty table with the same message, each press adding one.
    Ui(*window).cmdRenderSamples->click();
    EXPECT_EQ(platform.MessageTexts(),
              (std::vector<std::string>{"No Colors to Render.", "No Colors to Render."}));
    QTest::qWait(100);
    EXPECT_FALSE(folder.Exists("started.log"));
    for (const char* name : {kSampleIncludeName, kRenderIniName, kRenderHeaderName})
        EXPECT_FALSE(folder.Exists(name)) << name;
}

TEST_F(UpdateTest, FilesThatCannotBeWrittenAreNamedAndNothingStarts) {
    // A directory in place of each output file makes writing fail whatever rights the user running
    // the tests has.
    for (const char* blocked : {kSampleIncludeName, kRenderIniName, kRenderHeaderName}) {
        // A folder, platform and window of its own per round, so that one blocked name cannot
        // affect the next. The window is declared last and so is destroyed before the folder and
        // platform it uses.
        TempFolder own;
        std::filesystem::create_directory(own.File(blocked));
        own.Write("colors.inc", GeneratedColorFile(3));
        own.Write("Orvanel.ini", SettingsText(own.File("colors.inc"), FakeRenderer(own, "pov")));
        RecordingPlatform recording;
        FrmColor w(own.Path(), recording);
        Ui(w).cmdUpdateSamples->click();
        EXPECT_EQ(recording.MessageTexts(),
                  std::vector<std::string>{"Cannot Write to " + own.File(blocked) + "."});
        QTest::qWait(100);
        EXPECT_FALSE(own.Exists("started.log")) << blocked;
        // 3 + 28: the window still holds its colours after the failed write.
        EXPECT_EQ(State(w).table->ColorCount, 31);
    }
}

TEST_F(UpdateTest, SettingsChangedBeforeAnUpdateTakeEffect) {
    WriteColorFile(GeneratedColorFile(5));
    Start();
    std::string other = folder.Write("other.inc", GeneratedColorFile(50));
    povExe = FakeRenderer(folder, "other-povray");
    // Only the file on disk changes while the window is open, so the update has to read the
    // settings again to find the new colour file and renderer.
    folder.Write("Orvanel.ini", SettingsText(other, povExe));
    platform.onMessage = [&](const MessageRequest&) { WaitForVerdict(); };
    Update();
    // 50 + 28 = 78 colours fit in one palette, hence one process.
    EXPECT_EQ(StartedLines().size(), 1u);
    EXPECT_EQ(folder.Read("OrvanelColors.inc"), GeneratedColorFile(50));
    EXPECT_EQ(State(*window).table->ColorCount, 78);
}

// The cycle runs for whatever gives it a table, settings and a start-up sequence.
TEST_F(UpdateTest, TheCycleRunsWithoutTheMainWindow) {
    folder.Write("colors.inc", GeneratedColorFile(150));
    SettingsValues settings;
    settings.PovExePath = povExe;
    settings.ColorIncPath = folder.File("colors.inc");
    ColorTable table;
    int startups = 0, focus = 0;
    // The host hands over callbacks to the locals above, so settings and table must outlive the
    // cycle. The start-up callback fills the table from text, while ColorIncPath still has to name
    // a file that can be read.
    UpdateCycle cycle(
        UpdateHost{folder.Path(), platform, [&]() -> const SettingsValues& { return settings; },
                   [&]() -> const ColorTable& { return table; },
                   [&] {
                       ++startups;
                       ASSERT_EQ(LoadColorTableFromText(table, GeneratedColorFile(150)),
                                 LoadResult::Completed);
                   },
                   [] { return false; }, [&] { ++focus; }});
    platform.onMessage = [&](const MessageRequest&) {
        // One start-up has run when the box opens; the second follows once it is answered.
        EXPECT_EQ(startups, 1);
        WaitForVerdict();
    };
    cycle.UpdateSamples();
    EXPECT_EQ(startups, 2);
    EXPECT_EQ(focus, 2);
    EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{kWait});
    EXPECT_EQ(platform.closingStatus, "0 of 2 palettes rendered.\rRendering finished.");
    EXPECT_EQ(StartedLines().size(), 2u);
    // 150 + 28 = 178 colours, which need two palettes and so two starts.
    EXPECT_EQ(folder.Read("Orvanel.inc").rfind("#declare nColors = 178;\r\n", 0), 0u);
}

// Where the renderer shows its own window (Windows), one start of it renders every palette: the
// program keeps no handle on it and reloads when the user answers the box.
class UnwatchedUpdateTest : public WindowTest {
protected:
    // The opposite condition to UpdateTest, so on any platform one of the two fixtures runs and
    // the other is skipped.
    void SetUp() override {
        if (platform::kRendererIsWatched)
            GTEST_SKIP() << "the renderer is watched here";
    }
};

TEST_F(UnwatchedUpdateTest, StartsTheRendererOnceByShortPathsWaitsAndReloadsTwice) {
    // The blank in the folder name makes the short path matter. The program can be an empty file,
    // because the platform here records the start.
    std::filesystem::create_directory(folder.File("pov ray"));
    povExe = folder.Write("pov ray/pvengine64.exe", "");
    WriteColorFile(GeneratedColorFile(10), "2");
    Start();
    WriteColorFile(GeneratedColorFile(200), "2");
    int countAtWait = 0;
    platform.onMessage = [&](const MessageRequest& message) {
        if (message.text != kWait)
            return;
        countAtWait = State(*window).table->ColorCount;
        // The renderer's work, done while the box is open.
        WriteBitmap("Colors01.bmp", Qt::red);
        WriteBitmap("Colors02.bmp", QColor(10, 20, 30));
        WriteColorFile(GeneratedColorFile(300), "2");
    };
    QTest::mouseClick(Ui(*window).cmdUpdateSamples, Qt::LeftButton);
    EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{kWait});
    EXPECT_EQ(countAtWait, 228);
    // One start covers both palettes, where the watched case has one process for each.
    ASSERT_EQ(platform.started.size(), 1u);
    const StartedProgram& started = platform.started[0];
    EXPECT_TRUE(NamesByShortPath(started.program, povExe)) << started.program;
    EXPECT_EQ(started.workingFolder, folder.Path());
    // Stops the test before the fourth argument is read if the list is shorter. That argument is a
    // short path, which varies, so it is checked by what it names instead of by its text.
    ASSERT_EQ(started.arguments.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(started.arguments.begin(), started.arguments.begin() + 3),
              (std::vector<std::string>{"/RENDER", "+HIOrvanelHeader.inc", "File_Gamma=1.0"}));
    EXPECT_TRUE(NamesByShortPath(started.arguments[3], folder.File("Render.ini")))
        << started.arguments[3];
    EXPECT_EQ(folder.Read("Render.ini"), RenderIniText(2));
    EXPECT_EQ(folder.Read("Orvanel.inc").rfind("#declare nColors = 228;\r\n", 0), 0u);

    FrmColor& w = *window;
    // 300 + 28 again proves the load after the box, here without any verdict to wait for.
    EXPECT_EQ(State(w).table->ColorCount, 328);
    EXPECT_EQ(State(w).PaletteCount, 3);
    EXPECT_EQ(Ui(w).imgSamples[1]->Picture().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(Ui(w).imgSamples[2]->Picture().pixelColor(5, 5), QColor(10, 20, 30));
}

} // namespace
} // namespace orvanel::test
