// Committing a new colour from the dialog to the table and the colour file.
#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QTest>

#include <filesystem>

#include "addcolor/ui/frmaddcolor.h"
#include "base/platformchoices.h"
#include "base/ui/localtext.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

// Drives the Add Color dialog through its real widgets and checks what a press of OK does to the
// messages, the colour table, the name list and the bytes of the colour file. The fixture loads a
// file with one colour and opens the dialog; a test then fills the boxes with Compose and commits
// with PressOK. Messages, beeps and answers go through the fixture's platform object, so no box
// waits for a person. The table starts with 29 entries, Mine among them, and counts from 1, so the
// first colour accepted lands at index 30.
const char* const kFileStart =
    "// my colours\r\n#declare Mine = color red 0.1 green 0.2 blue 0.3;\r\n";

class CommitTest : public WindowTest {
protected:
    // The colour file has to exist before Start, which loads it, and the window has to run before
    // its button can open the dialog. The assertion ends a test here if no dialog came up, since
    // Compose and PressOK dereference the pointer unchecked.
    void SetUp() override {
        WriteColorFile(kFileStart);
        Start();
        QTest::mouseClick(Ui(*window).cmdAddColor, Qt::LeftButton);
        dialog = AddColorDialog(*window);
        ASSERT_NE(dialog, nullptr);
    }
    // Fills the four boxes without committing. The boxes' signals stay live, so whatever the
    // dialog does on a change of text runs here, before OK is pressed.
    void Compose(const char* name, const char* r, const char* g, const char* b) {
        Ui(*dialog).txtColorName->setText(QString::fromLocal8Bit(name));
        Ui(*dialog).txtR->setText(r);
        Ui(*dialog).txtG->setText(g);
        Ui(*dialog).txtB->setText(b);
    }
    void PressOK() { QTest::mouseClick(Ui(*dialog).cmdOK, Qt::LeftButton); }
    int Count() const { return State(*window).table->ColorCount; }
    int ListCount() const { return Ui(*window).lstSortName->count(); }

    // Found by SetUp and not owned by the fixture, which does not delete it.
    FrmAddColor* dialog = nullptr;
};

// The refusals come in a fixed order: no name, more than one word, not an identifier, already
// defined. Case matters, as "red" fails as an identifier while "Red" is a name already in the
// table. Just the last kind beeps, and it does so before its message appears.
TEST_F(CommitTest, RefusedNamesChangeNothing) {
    struct Case {
        const char* name;
        const char* message;
        MessageIcon icon;
        int beeps;
    };
    const Case cases[] = {
        {"", "Color Must Have a Name.", MessageIcon::Exclamation, 0},
        {"   ", "Color Must Have a Name.", MessageIcon::Exclamation, 0},
        {"Sky Blue", "Color Name Must Be One Word.", MessageIcon::Exclamation, 0},
        {" Sky  Blue ", "Color Name Must Be One Word.", MessageIcon::Exclamation, 0},
        {"red", "Color Name Must Be a Valid Identifier.", MessageIcon::Exclamation, 0},
        {"steps", "Color Name Must Be a Valid Identifier.", MessageIcon::Exclamation, 0},
        {"Sky-Blue", "Color Name Must Be a Valid Identifier.", MessageIcon::Exclamation, 0},
        {"Sky;#include", "Color Name Must Be a Valid Identifier.", MessageIcon::Exclamation, 0},
        {"9Sky", "Color Name Must Be a Valid Identifier.", MessageIcon::Exclamation, 0},
        {"Red", "Red Is Already Defined.\r", MessageIcon::None, 1},
        {"Mine", "Mine Is Already Defined.\r", MessageIcon::None, 1},
        {"Color", "Color Is Already Defined.\r", MessageIcon::None, 1},
    };
    for (const Case& c : cases) {
        platform.ClearMessages();
        Compose(c.name, "1", "2", "3");
        PressOK();
        // Stops the test unless exactly one message came, because the lines after it index the
        // first element of the recorded messages and beeps.
        ASSERT_EQ(platform.MessageTexts(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(platform.messages[0].icon, c.icon);
        EXPECT_EQ(platform.messages[0].title, "ORVANEL");
        EXPECT_EQ(platform.beeps, c.beeps) << c.name;
        EXPECT_EQ(platform.beepsBeforeMessage[0], c.beeps) << c.name;
    }
    // Checked once after all the cases: had one of the refused names slipped through, the count or
    // the file's bytes would differ here.
    EXPECT_EQ(Count(), 29);
    EXPECT_EQ(ReadBytes(colorInc), kFileStart);
    EXPECT_TRUE(dialog->isVisible());
}

// A component is stored as the typed value divided by 255, to six decimals with trailing zeros
// dropped: 128 gives 0.501961, 64 gives 0.250980 and so 0.25098, while 255 keeps one decimal as
// 1.0. The file and the table must hold the same text, or the colour would change at the next
// load.
TEST_F(CommitTest, ANewColourIsAppendedConfirmedAndListed) {
    Compose("Sky", "128", "64", "255");
    PressOK();
    const std::string message =
        "New Color: Sky\rWritten to " + colorInc + "\rUpdate samples to refresh colors.";
    EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{message});
    EXPECT_EQ(ReadBytes(colorInc),
              std::string(kFileStart) +
                  "#declare Sky = color red 0.501961 green 0.25098 blue 1.0;\r\n");
    ASSERT_EQ(Count(), 30);
    const ColorTable& table = *State(*window).table;
    EXPECT_EQ(table.ColorName[30], "Sky");
    EXPECT_EQ(table.ColorRed[30], "0.501961");
    EXPECT_EQ(table.ColorGreen[30], "0.25098");
    EXPECT_EQ(table.ColorBlue[30], "1.0");
    EXPECT_EQ(ListCount(), 30);
    EXPECT_EQ(Ui(*window).lstSortName->findItems("Sky", Qt::MatchExactly).size(), 1);
    // Adding a colour does not move the selection: the main window still shows Red although Sky is
    // now in the list.
    EXPECT_EQ(Shown(), "Red");
    // The busy cursor is gone by the time the confirmation appears, and no override cursor is left
    // on the application's stack after the commit.
    EXPECT_FALSE(platform.busyDuringMessage[0]);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The dialog keeps its contents, so OK at once finds the name taken.
    EXPECT_TRUE(dialog->isVisible());
    PressOK();
    EXPECT_EQ(platform.MessageTexts().back(), "Sky Is Already Defined.\r");

    // The next load reads the colour back from the file.
    RunStartupSequence(*window);
    EXPECT_EQ(State(*window).table->ColorName[30], "Sky");
    EXPECT_EQ(State(*window).table->ColorRed[30], "0.501961");
}

// A colour's words in its name lend it nothing, so the name is taken and reads back as written.
TEST_F(CommitTest, ANameHoldingAComponentsWordIsTakenAndReadBack) {
    // The fractions follow from the boxes, 46 / 255 = 0.180392 for red, and are compared after a
    // reload, so they have passed through the file's parser and not just through the table.
    Compose("Seagreen", "46", "139", "87");
    PressOK();
    ASSERT_EQ(platform.MessageTexts().size(), 1u);
    EXPECT_EQ(platform.MessageTexts()[0].rfind("New Color: Seagreen\r", 0), 0u);
    RunStartupSequence(*window);
    const ColorTable& table = *State(*window).table;
    ASSERT_EQ(table.ColorCount, 30);
    EXPECT_EQ(table.ColorName[30], "Seagreen");
    EXPECT_EQ(table.ColorRed[30], "0.180392");
    EXPECT_EQ(table.ColorGreen[30], "0.545098");
    EXPECT_EQ(table.ColorBlue[30], "0.341176");
}

// Runs where the platform constant says that appended lines copy the file's own line end. The
// file's last line end decides, not the first or the most frequent one, and CR LF is used when the
// file has none.
TEST_F(CommitTest, AppendedLinesEndAsTheFilesLastLineDoes) {
    if (!platform::kAppendedLinesFollowFile)
        GTEST_SKIP() << "every line written ends with CR LF here";
    struct Case {
        const char* file;
        const char* appended;
    };
    const Case cases[] = {
        {"// LF\n#declare Mine = color red 0.1 green 0.2 blue 0.3;\n", "\n"},
        {"// CR LF\r\n#declare Mine = color red 0.1 green 0.2 blue 0.3;\r\n", "\r\n"},
        // The last line end counts, and an open last line is ended with it first.
        {"// CR LF\r\n// LF\n// open", "\n"},
        {"// LF\n// CR LF\r\n// open", "\r\n"},
        // No line end to follow: as on Windows.
        {"// open", "\r\n"},
        {"", "\r\n"},
    };
    int added = 0;
    for (const Case& c : cases) {
        WriteBytes(colorInc, c.file);
        platform.ClearMessages();
        // The window is not reloaded between cases, so names committed earlier stay in the table.
        // Counting up from Sky1 keeps the next case from being refused as already defined.
        const std::string name = "Sky" + std::to_string(++added);
        Compose(name.c_str(), "0", "0", "255");
        PressOK();
        const std::string file = c.file;
        // An empty file does not count as open, so no blank line is put before the first entry.
        // For a file ending in "// LF\n// open" the expected bytes are the old text, a LF, the new
        // line and another LF.
        const bool open = !file.empty() && file.back() != '\n';
        const std::string expected = file + (open ? c.appended : "") + "#declare " + name +
                                     " = color red 0.0 green 0.0 blue 1.0;" + c.appended;
        EXPECT_EQ(ReadBytes(colorInc), expected) << c.file;
    }
}

// The one-word check ignores a space at the edge, yet the name is not trimmed: the space shows up
// in the message, the table and the file, hence the two blanks after "New Color:" and "#declare".
// The fraction counts as typed, 12.5 / 255 = 0.04902, where a rounded 12 would have given
// 0.047059.
TEST_F(CommitTest, SpacesAroundTheNameAreKeptFractionsStoredAsTyped) {
    Compose(" Sky", "12", "0", "0");
    // The bar already stands at 12, so the fraction stays in the box.
    Ui(*dialog).txtR->setText("12.5");
    PressOK();
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.MessageTexts()[0].rfind("New Color:  Sky\r", 0), 0u);
    EXPECT_EQ(State(*window).table->ColorName[30], " Sky");
    EXPECT_EQ(State(*window).table->ColorRed[30], "0.04902");
    EXPECT_NE(ReadBytes(colorInc).find("#declare  Sky = color red 0.04902 green 0.0 blue 0.0;\r\n"),
              std::string::npos);
}

// A colour whose three indexes equal those of an existing entry is questioned, not refused. Cancel
// leaves the table as it was and ends with that one message; OK adds the entry and brings the
// confirmation as a second message.
TEST_F(CommitTest, SameIndexValuesAskFirstAnsweredBothWays) {
    struct Case {
        const char* name;
        const char* r;
        const char* g;
        const char* b;
        const char* twin;
        MessageAnswer answer;
        int count;
    };
    const Case cases[] = {
        {"Scarlet", "255", "0", "0", "Red", MessageAnswer::Cancel, 29},
        {"Snow", "255", "255", "255", "Clear", MessageAnswer::Cancel, 29},
        // 25.5 compares as 26, the value rounded halves to even.
        {"Dim", "25.5", "51", "77", "Mine", MessageAnswer::Cancel, 29},
        {"Scarlet", "255", "0", "0", "Red", MessageAnswer::Ok, 30},
    };
    for (const Case& c : cases) {
        platform.ClearMessages();
        // The answer must be queued before OK is pressed, as the question is asked and answered
        // inside that click.
        platform.answers = {c.answer};
        Compose(c.name, c.r, c.g, c.b);
        PressOK();
        ASSERT_GE(platform.messages.size(), 1u) << c.name;
        const MessageRequest& question = platform.messages[0];
        EXPECT_EQ(question.text, std::string("Color Has Already Been Defined As ") + c.twin +
                                     ".\rOK To Use Duplicate Name?");
        EXPECT_EQ(question.title, "DUPLICATE NAME");
        EXPECT_EQ(question.buttons, MessageButtons::OkCancel);
        EXPECT_EQ(question.icon, MessageIcon::None);
        EXPECT_EQ(platform.beepsBeforeMessage[0], 1);
        // Unlike the confirmation, this question appears while the busy state is still on. The
        // cursor check at the end of the pass shows that it is lifted after either answer.
        EXPECT_TRUE(platform.busyDuringMessage[0]);
        EXPECT_EQ(platform.messages.size(), c.answer == MessageAnswer::Ok ? 2u : 1u);
        EXPECT_EQ(Count(), c.count) << c.name;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // Scarlet was cancelled first and accepted last, so it sits at 30 once. The accepting case has
    // to come last, because afterwards the name is taken.
    EXPECT_EQ(State(*window).table->ColorName[30], "Scarlet");
}

TEST_F(CommitTest, BoxesThatBypassedTheirHandlingAreStillChecked) {
    struct Case {
        const char* r;
        const char* message;
    };
    for (Case c : {Case{"abc", "Invalid number."}, Case{"", "Invalid number."},
                   Case{"300", "Index can not be greater than 255."}}) {
        platform.ClearMessages();
        // Green gets 300 with its signals live, and yet the one message expected below is about
        // red.
        Compose("Sky", "1", "300", "2");
        // Blocked only after Compose, so that just the next text reaches the red box without a
        // change signal. OK therefore has to validate the box itself. The blocker lasts to the end
        // of the pass, covering the click as well.
        QSignalBlocker block(Ui(*dialog).txtR);
        Ui(*dialog).txtR->setText(c.r);
        PressOK();
        EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{c.message}) << c.r;
        EXPECT_FALSE(platform.busyDuringMessage[0]);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(Count(), 29);
    EXPECT_EQ(ReadBytes(colorInc), kFileStart);
}

// 1700 colours from the file on top of the 28 entries the table has without any give 1728. One
// more is answered with "Invalid number." before a byte is written.
TEST_F(CommitTest, AFullTableTakesNoMore) {
    WriteColorFile(GeneratedColorFile(1700));
    RunStartupSequence(*window);
    ASSERT_EQ(Count(), 1728);
    const std::string before = ReadBytes(colorInc);
    Compose("Sky", "1", "2", "250");
    PressOK();
    EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{"Invalid number."});
    EXPECT_EQ(Count(), 1728);
    EXPECT_EQ(ReadBytes(colorInc), before);
}

// With the folder missing, the entry goes into the table but not into the list, so the two counts
// part: 30 against 29. The second press shows that the name counts as taken although no file holds
// it.
TEST_F(CommitTest, AMissingFolderKeepsTheEntryInTheTableOnly) {
    State(*window).settings.ColorIncPath = folder.File("gone/colors.inc");
    Compose("Sky", "1", "2", "3");
    PressOK();
    EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{"File Not Found."});
    EXPECT_EQ(Count(), 30);
    EXPECT_EQ(ListCount(), 29);
    EXPECT_FALSE(std::filesystem::exists(folder.File("gone")));
    PressOK();
    EXPECT_EQ(platform.MessageTexts().back(), "Sky Is Already Defined.\r");
}

// Only the folder has to exist. The new file holds nothing but the appended line, with no empty
// line in front and with CR LF, as there is no earlier line end to follow.
TEST_F(CommitTest, AMissingFileInAnExistingFolderIsCreated) {
    State(*window).settings.ColorIncPath = folder.File("new.inc");
    Compose("Sky", "1", "2", "3");
    PressOK();
    EXPECT_EQ(folder.Read("new.inc"),
              "#declare Sky = color red 0.003922 green 0.007843 blue 0.011765;\r\n");
}

// Differs from a missing folder in that the table must end up without the entry. Each pass commits
// the same name, so an entry left behind would turn the next message into "Sky Is Already
// Defined."
TEST_F(CommitTest, AFileThatCannotBeWrittenKeepsNothing) {
    // A file nobody may write is kept from the superuser too.
    const std::string noWriteBits = folder.Write("mine.inc", kFileStart);
    std::filesystem::permissions(noWriteBits, std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::group_read |
                                                  std::filesystem::perms::others_read);
    std::vector<std::string> unwritable = {folder.Path(), "", noWriteBits};
    // Holds the colour file read-only until the end of the test. Where the protection does not
    // take effect, Held is false and that path is left out, as writing to it would succeed.
    ReadOnly readOnly(colorInc);
    if (readOnly.Held())
        unwritable.push_back(colorInc);
    for (const std::string& path : unwritable) {
        platform.ClearMessages();
        State(*window).settings.ColorIncPath = path;
        Compose("Sky", "1", "2", "3");
        PressOK();
        EXPECT_EQ(platform.MessageTexts(),
                  std::vector<std::string>{"Cannot Write to " + path + "."});
        EXPECT_EQ(Count(), 29);
        EXPECT_EQ(ListCount(), 29);
    }
    EXPECT_EQ(ReadBytes(colorInc), kFileStart);
    EXPECT_EQ(ReadBytes(noWriteBits), kFileStart);
}

// Without ending the open line first, the declaration would become part of the comment and be lost
// to the next load. No line end exists to copy, so the result is the same on each platform.
TEST_F(CommitTest, AnOpenLastLineIsEndedFirst) {
    WriteBytes(colorInc, "// last line without an end");
    Compose("Sky", "0", "0", "255");
    PressOK();
    EXPECT_EQ(ReadBytes(colorInc), "// last line without an end\r\n"
                                   "#declare Sky = color red 0.0 green 0.0 blue 1.0;\r\n");
}

// The file changes after the window has loaded it. The commit must append to what is on disk now;
// writing the file out again from the table would drop the other program's line, which the table
// does not know.
TEST_F(CommitTest, AnotherProgramAppendingMeanwhileLosesNothing) {
    const std::string theirs = "#declare Theirs = color red 0.5 green 0.5 blue 0.5;\n";
    std::string mine = ReadBytes(colorInc);
    WriteBytes(colorInc, mine + theirs);
    Compose("Sky", "0", "255", "128");
    PressOK();
    // Their line ends with a LF, which the appended line follows where lines may end so.
    const char* lineEnd = platform::kAppendedLinesFollowFile ? "\n" : "\r\n";
    EXPECT_EQ(ReadBytes(colorInc),
              mine + theirs + "#declare Sky = color red 0.0 green 1.0 blue 0.501961;" + lineEnd);
}

// Commits into a copy of the renderer's own colour file, then renders a plane in the new colour.
// With ambient and diffuse off, emission 1 and both gammas at 1.0, the pixel is the pigment
// itself, so 0.501961 must come back as 128.
TEST_F(CommitTest, TheRendererParsesTheAppendedLine) {
    const std::string povray = InstalledRenderer();
    if (povray.empty())
        GTEST_SKIP() << "POV-Ray is not installed";
    WriteBytes(colorInc, ReadBytes("/usr/share/povray-3.7/include/colors.inc"));
    RunStartupSequence(*window);
    Compose("Sky_2", "128", "64", "255");
    PressOK();
    ASSERT_EQ(platform.MessageTexts().size(), 1u);
    folder.Write("scene.pov",
                 "#version 3.7;\nglobal_settings { assumed_gamma 1.0 }\n#include \"colors.inc\"\n"
                 "camera { location <0, 0, -1> look_at 0 }\n"
                 "plane { z, 1 pigment { Sky_2 } finish { ambient 0 diffuse 0 emission 1 } }\n");
    QProcess render;
    // The scene includes colors.inc by its bare name, so the renderer has to run in the folder
    // that holds the file with Sky_2 in it.
    render.setWorkingDirectory(FromLocal(folder.Path()));
    render.start(FromLocal(povray),
                 {"-D", "+W8", "+H8", "File_Gamma=1.0", "+FN", "+Oout.png", "+Iscene.pov"});
    ASSERT_TRUE(render.waitForFinished(60000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    QImage image(FromLocal(folder.File("out.png")));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(4, 4), QColor(128, 64, 255));
}

} // namespace
} // namespace orvanel::test
