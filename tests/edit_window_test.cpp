// The Edit buttons when the editor does not open the file: a message with the file's full path
// and the reason, heard after the click has returned.
#include <QTest>

#include <cstdlib>
#include <filesystem>

#include "base/platformchoices.h"
#include "base/ui/desktopplatform.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

// How the desktop's opener ends when no program is set for the file's type.
ProgramEnd NoMethod() {
    // Only the exit status is set. The kind keeps its initial value, and the texts expected from
    // this result are those for a program that exited by itself.
    ProgramEnd end;
    end.exitCode = 3;
    return end;
}

// Writes the colour file but leaves Start to the tests, because the tests with a real opener have
// to change PATH before the window runs.
class EditTest : public WindowTest {
protected:
    void SetUp() override { WriteColorFile("#declare Sky = color red 0.5 green 0.25 blue 1;\n"); }

    // Builds the expected text in three parts separated by CR: the path, the reason and the
    // advice. The tests vary the first two only.
    std::string Message(const std::string& path, const std::string& reason) const {
        return "Cannot open " + path + "\r" + reason + "\rOpen the file in a text editor yourself.";
    }
};

// Plays the end of the opener by hand, so the moment between the click and the end can be
// inspected. Exit status 0 gives no message. A crash is told by its kind, so the status of 0 in
// that case must not make it pass for a success.
TEST_F(EditTest, AFailedOpenNamesThePathAndTheReasonOnceTheOpenerHasEnded) {
    FrmColor& w = Start();
    const std::string opener = platform::kEditorProgram;
    const std::string ini = folder.File("Orvanel.ini");
    struct Case {
        ProgramEnd::Kind kind;
        int exitCode;
        std::string reason; // empty: no message
    };
    using Kind = ProgramEnd::Kind;
    std::vector<Case> cases = {
        {Kind::Exited, 0, ""},
        {Kind::Exited, 1, opener + " ended with exit status 1."},
        {Kind::Crashed, 0, opener + " stopped unexpectedly."},
    };
    // Statuses 2, 3 and 4 get a wording of their own only off Windows. Status 1 has the general
    // wording everywhere, with the program's name and the number.
    if (!platform::kIsWindows) {
        cases.push_back({Kind::Exited, 2, "The file does not exist."});
        for (int noMethod : {3, 4})
            cases.push_back({Kind::Exited, noMethod, "No program is set to open text files."});
    }
    for (const Case& c : cases) {
        platform.ClearMessages();
        // Must be emptied in each pass, since FinishStarted(0, ...) below means the first program
        // started and would otherwise pick the one from an earlier case.
        platform.started.clear();
        QTest::mouseClick(Ui(w).cmdEditIni, Qt::LeftButton);
        ASSERT_EQ(platform.started.size(), 1u);
        // The click has returned and the opener still runs: nothing is said yet.
        EXPECT_TRUE(platform.messages.empty());
        ProgramEnd end;
        end.kind = c.kind;
        end.exitCode = c.exitCode;
        // Delivers the result to the callback the window handed over at the click; the message has
        // to be there when this returns.
        ASSERT_TRUE(platform.FinishStarted(0, end));
        if (c.reason.empty()) {
            EXPECT_TRUE(platform.messages.empty());
            // Nothing was recorded in this case, so reading the first message below would go out
            // of range.
            continue;
        }
        EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{Message(ini, c.reason)})
            << c.exitCode;
        EXPECT_EQ(platform.messages[0].title, "ORVANEL");
    }
}

// Three openers run at once and end in the order 2, 0, 1. Each message must name the file of its
// own start, so the expected texts follow the order of the ends: samples, ini, inc. An index goes
// on meaning the same start after others have ended.
TEST_F(EditTest, EachButtonNamesItsOwnFile) {
    FrmColor& w = Start();
    QPushButton* buttons[] = {Ui(w).cmdEditIni, Ui(w).cmdEditInc, Ui(w).cmdEditSamples};
    // Matched to the buttons by position; a button added or moved above needs the same change
    // here.
    const std::string paths[] = {folder.File("Orvanel.ini"), colorInc, folder.File("Orvanel.inc")};
    for (QPushButton* button : buttons)
        QTest::mouseClick(button, Qt::LeftButton);
    // They end in another order than they started.
    for (std::size_t i : {2u, 0u, 1u})
        ASSERT_TRUE(platform.FinishStarted(i, NoMethod()));
    // Only the desktop's opener gives its exit status a meaning.
    const std::string reason =
        platform::kIsWindows ? std::string(platform::kEditorProgram) + " ended with exit status 3."
                             : "No program is set to open text files.";
    std::vector<std::string> expected;
    for (std::size_t i : {2u, 0u, 1u})
        expected.push_back(Message(paths[i], reason));
    EXPECT_EQ(platform.MessageTexts(), expected);
}

// The window is destroyed while its opener still runs. The end is then delivered to a callback
// whose window no longer exists, which must neither touch it nor show a message. FinishStarted has
// to return true, or the test would pass without a callback having run.
TEST_F(EditTest, AnOpenerThatEndsAfterTheWindowIsGoneSaysNothing) {
    Start();
    QTest::mouseClick(Ui(*window).cmdEditInc, Qt::LeftButton);
    window.reset();
    ASSERT_TRUE(platform.FinishStarted(0, NoMethod()));
    EXPECT_TRUE(platform.messages.empty());
}

#ifndef _WIN32
// The desktop platform itself: a real opener on PATH, started and heard ending.
class RealOpenerTest : public EditTest {
protected:
    // A null result from getenv is turned into an empty text, as a std::string must not be built
    // from a null pointer.
    void SetUp() override {
        EditTest::SetUp();
        savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        platform.startWatchedReally = [](const StartedProgram& program,
                                         std::function<void(const ProgramEnd&)> ended) {
            // The DesktopPlatform is a temporary that is gone when this statement ends, while the
            // program may run on. Watching the program and calling back must therefore not depend
            // on that object staying alive.
            DesktopPlatform().StartWatchedProgram(program.program, program.arguments,
                                                  program.workingFolder, std::move(ended));
        };
    }
    // PATH belongs to the whole process. Left unrestored, it would send later tests looking for
    // programs in this test's temporary folder.
    void TearDown() override {
        setenv("PATH", savedPath_.c_str(), 1);
        EditTest::TearDown();
    }
    // PATH holds only a folder with an opener that exits with the status given, or no opener.
    void UseOpener(std::optional<int> exitStatus) {
        std::filesystem::create_directories(folder.File("bin"));
        if (exitStatus) {
            // The script names its shell by full path and uses only a shell builtin, so it runs
            // although PATH leads nowhere else. It also needs the execute permission set below.
            folder.Write("bin/xdg-open", "#!/bin/sh\nexit " + std::to_string(*exitStatus) + "\n");
            std::filesystem::permissions(folder.File("bin/xdg-open"),
                                         std::filesystem::perms::owner_all);
        }
        // Replaces PATH instead of extending it, so an xdg-open installed on the machine cannot be
        // found in place of the script.
        setenv("PATH", folder.File("bin").c_str(), 1);
    }
    // Keeps the event loop running, which a plain sleep would not, until an end has been recorded.
    // It gives up after 20 seconds and returns false.
    bool WaitForEnd() {
        return QTest::qWaitFor([this] { return !platform.ends.empty(); }, 20000);
    }
    std::string savedPath_;
};

TEST_F(RealOpenerTest, AnOpenerWithNoMethodGivesTheMessageWithThePath) {
    UseOpener(3);
    Start();
    QTest::mouseClick(Ui(*window).cmdEditInc, Qt::LeftButton);
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(platform.ends[0].kind, ProgramEnd::Kind::Exited);
    EXPECT_EQ(platform.ends[0].exitCode, 3);
    EXPECT_EQ(platform.MessageTexts(),
              std::vector<std::string>{Message(colorInc, "No program is set to open text files.")});
}

TEST_F(RealOpenerTest, AnOpenerThatSucceedsSaysNothingAndAMissingOneIsNamed) {
    UseOpener(0);
    Start();
    QTest::mouseClick(Ui(*window).cmdEditIni, Qt::LeftButton);
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(platform.ends[0].exitCode, 0);
    EXPECT_TRUE(platform.messages.empty());

    // PATH still names only this folder, so with the script gone there is no opener to start. The
    // failure arrives by the same route as a normal end, with the kind NotStarted.
    std::filesystem::remove(folder.File("bin/xdg-open"));
    // WaitForEnd returns as soon as one end is recorded, so the one from the first click has to go
    // before the second.
    platform.ends.clear();
    QTest::mouseClick(Ui(*window).cmdEditIni, Qt::LeftButton);
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(platform.ends[0].kind, ProgramEnd::Kind::NotStarted);
    ASSERT_EQ(platform.messages.size(), 1u);
    // Only the beginning is compared; whatever follows the program's name in the text is left
    // open.
    EXPECT_EQ(platform.messages[0].text.rfind(
                  "Cannot open " + folder.File("Orvanel.ini") + "\rCannot Start xdg-open", 0),
              0u)
        << platform.messages[0].text;
}
#endif

} // namespace
} // namespace orvanel::test
