// The program's own files: made afresh in the program folder whatever a name there holds, never
// written through it; names the colour file already uses kept out of it; paths kept as bytes.
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <map>

#include "addcolor/ui/frmaddcolor.h"
#include "base/ui/desktopplatform.h"
#include "support/windowfixture.h"
#include "support/windowseam.h"

namespace orvanel::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kWait = "Wait for render to finish and click OK.";
const std::string kStockColors = "/usr/share/povray-3.7/include/colors.inc";

// Every entry below a folder, by its path, with what it is and the bytes of a file.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::file_status status = fs::symlink_status(entry.path());
        std::string& seen = entries[fs::relative(entry.path(), folder).string()];
        seen = fs::is_regular_file(status) ? ReadBytes(entry.path().string()) : std::string();
        seen.insert(seen.begin(), static_cast<char>('0' + static_cast<int>(status.type())));
    }
    return entries;
}

// The renderer's pixels are the colours' index values, give or take one.
::testing::AssertionResult Near(QColor got, QColor want) {
    if (std::abs(got.red() - want.red()) <= 1 && std::abs(got.green() - want.green()) <= 1 &&
        std::abs(got.blue() - want.blue()) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << got.name().toStdString() << " is not " << want.name().toStdString();
}

// A window on the real renderer, with the sample scene in its program folder.
class OwnFilesTest : public RendererTest {
protected:
    // Keeps the wait box open, as the user would, until the renderer has ended.
    void WaitThroughRenders(RecordingPlatform& recording) {
        recording.onMessage = [&recording](const MessageRequest& message) {
            if (message.text != kWait)
                return;
            for (int i = 0; i < 6000 && recording.waitStatus; ++i) {
                const std::string status = recording.waitStatus->StatusText();
                if (status.find("Rendering finished.") != std::string::npos ||
                    status.find("Rendering failed:") != std::string::npos)
                    return;
                QTest::qWait(10);
            }
            ADD_FAILURE() << "the renderer did not end";
        };
    }

    // Adds a colour through the dialog as a person would.
    void Add(FrmColor& w, const std::string& name) {
        QTest::mouseClick(Ui(w).cmdAddColor, Qt::LeftButton);
        FrmAddColor* dialog = AddColorDialog(w);
        ASSERT_NE(dialog, nullptr);
        Ui(*dialog).txtColorName->setText(
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        Ui(*dialog).txtR->setText("12");
        Ui(*dialog).txtG->setText("34");
        Ui(*dialog).txtB->setText("56");
        QTest::mouseClick(Ui(*dialog).cmdOK, Qt::LeftButton);
    }
};

enum class Planted { LinkOut, LinkToFolder, DanglingLink, Folder, Fifo };

struct PlantedCase {
    const char* name;
    Planted planted;
};

void PrintTo(const PlantedCase& c, std::ostream* out) {
    *out << c.name << "/" << static_cast<int>(c.planted);
}

class PlantedNameTest : public OwnFilesTest, public ::testing::WithParamInterface<PlantedCase> {};

// A name of the program folder that a planted link, pipe or folder stands at: Update renders
// or says what it cannot write, Add, an export and Close work, and nothing outside is touched.
TEST_P(PlantedNameTest, NothingOutsideTheProgramFolderIsWritten) {
    const PlantedCase& c = GetParam();
    TempFolder outside;
    outside.Write("theirs.txt", "their bytes");
    fs::create_directory(outside.File("their folder"));
    outside.Write("their folder/kept.txt", "kept");
    fs::copy_file(ORVANEL_SCENE_FILE, folder.File("Orvanel.pov"));
    WriteColorFile("#declare Rose = color red 0.9 green 0.2 blue 0.4;\n");
    const std::string planted = folder.File(c.name);
    std::error_code error;
    switch (c.planted) {
    case Planted::LinkOut:
        fs::create_symlink(outside.File("theirs.txt"), planted, error);
        break;
    case Planted::LinkToFolder:
        fs::create_directory_symlink(outside.File("their folder"), planted, error);
        break;
    case Planted::DanglingLink:
        fs::create_symlink(outside.File("made.txt"), planted, error);
        break;
    case Planted::Folder:
        fs::create_directory(planted, error);
        WriteBytes(planted + "/kept.txt", "kept");
        break;
    case Planted::Fifo:
        if (!MakeFifo(planted))
            GTEST_SKIP() << "no named pipes here";
        break;
    }
    ASSERT_FALSE(error) << error.message();
    const auto before = Snapshot(outside.Path());

    WaitThroughRenders(platform);
    FrmColor& w = Start();
    QTest::mouseClick(Ui(w).cmdUpdateSamples, Qt::LeftButton);
    Add(w, "Planted");
    Exchange(w).choosePath = [this](PaletteExchange::Direction) {
        return QString::fromStdString(folder.File("exported.gpl"));
    };
    Exchange(w).Export();
    QTest::mouseClick(Ui(w).cmdCancel, Qt::LeftButton);

    EXPECT_EQ(Snapshot(outside.Path()), before);
    EXPECT_EQ(platform.endings, 1);
    EXPECT_NE(ReadBytes(colorInc).find("#declare Planted = color red"), std::string::npos);
    EXPECT_NE(ReadBytes(folder.File("exported.gpl")).find("\tPlanted\n"), std::string::npos);
    const fs::file_status now = fs::symlink_status(planted);
    const std::string name = c.name;
    if (c.planted == Planted::Folder) {
        EXPECT_TRUE(fs::is_directory(now));
    } else if (name == "OrvanelColors.inc") {
        EXPECT_EQ(fs::read_symlink(planted), colorInc);
    } else if (name != "OrvanelRender") {
        EXPECT_TRUE(fs::is_regular_file(now)) << "the planted name is replaced";
    }
}

// Every name the program makes in its folder, with every kind of planted thing.
std::vector<PlantedCase> PlantedCases() {
    std::vector<PlantedCase> cases;
    for (const char* name : {"Orvanel.inc", "Render.ini", "OrvanelHeader.inc", "OrvanelColors.inc",
                             "OrvanelPalettes.stamp", "Colors01.bmp", "OrvanelRender"}) {
        for (Planted planted : {Planted::LinkOut, Planted::LinkToFolder, Planted::DanglingLink,
                                Planted::Folder, Planted::Fifo})
            cases.push_back({name, planted});
    }
    return cases;
}

std::string PlantedCaseName(const ::testing::TestParamInfo<PlantedCase>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '.', '_');
    const char* kinds[] = {"LinkOut", "LinkToFolder", "DanglingLink", "Folder", "Fifo"};
    return name + "_" + kinds[static_cast<int>(info.param.planted)];
}

INSTANTIATE_TEST_SUITE_P(GeneratedNames, PlantedNameTest, ::testing::ValuesIn(PlantedCases()),
                         PlantedCaseName);

// The stock colour file's macros, and names longer than the renderer reads, would stop every
// scene that includes the colour file; commented out, they still render by their colour.
TEST_F(OwnFilesTest, NamesTheColourFileUsesAreRefusedAndCommentedOutStillRender) {
    if (!fs::exists(kStockColors))
        GTEST_SKIP() << "povray-includes is not installed";
    const std::string tooLong(256, 'A');
    fs::copy_file(ORVANEL_SCENE_FILE, folder.File("Orvanel.pov"));
    const std::string text = ReadBytes(kStockColors) +
                             "// #declare CH2RGB = color red 0.1 green 0.8 blue 0.3;\n"
                             "// #declare " +
                             tooLong + " = color red 0.7 green 0.1 blue 0.9;\n";
    WriteColorFile(text);
    WaitThroughRenders(platform);
    FrmColor& w = Start();
    ASSERT_EQ(State(w).table->ColorCount, 126);
    struct Case {
        std::string name;
        std::string message;
        int beeps;
    };
    const Case cases[] = {
        {"CRGB2HSV", "CRGB2HSV Is Already Defined.\r", 1},
        {"Mica", "Mica Is Already Defined.\r", 1},
        {tooLong, "Color Name Must Be at Most 255 Characters.", 0},
    };
    for (const Case& c : cases) {
        platform.ClearMessages();
        Add(w, c.name);
        EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(platform.beeps, c.beeps);
    }
    EXPECT_EQ(ReadBytes(colorInc), text);
    EXPECT_EQ(State(w).table->ColorCount, 126);

    platform.ClearMessages();
    QTest::mouseClick(Ui(w).cmdUpdateSamples, Qt::LeftButton);
    ASSERT_EQ(platform.MessageTexts(), std::vector<std::string>{kWait});
    EXPECT_EQ(platform.closingStatus, "1 of 1 palettes rendered.\rRendering finished.");
    const QImage& palette = Ui(w).imgSamples[1]->Picture();
    ASSERT_EQ(palette.size(), QSize(245, 245));
    // Entries 125 and 126: the last row's fifth and sixth cells.
    EXPECT_TRUE(Near(palette.pixelColor(20 * 4 + 10, 20 * 10 + 10), QColor(26, 204, 77)));
    EXPECT_TRUE(Near(palette.pixelColor(20 * 5 + 10, 20 * 10 + 10), QColor(179, 26, 230)));
}

// A data folder and a colour file whose paths hold bytes that are no UTF-8.
TEST_F(OwnFilesTest, PathsThatAreNoUtf8KeepTheirBytes) {
    const std::string data = folder.File("data\xE9");
    const std::string colors = folder.File("colours\xEF");
    fs::create_directories(data);
    fs::create_directories(colors);
    fs::create_directories(folder.File("bin"));
    const std::string colorFile = colors + "/colors.inc";
    WriteBytes(colorFile, "#declare Rose = color red 0.9 green 0.2 blue 0.4;\n");
    fs::copy_file(ORVANEL_SCENE_FILE, data + "/Orvanel.pov");
    WriteBytes(data + "/Orvanel.ini", SettingsText(colorFile, povExe));
    // A stand-in for the desktop's opener, found first on PATH, that records its arguments.
    const std::string opener = folder.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$*\" > "
                                                            "\"$(dirname \"$0\")/opened\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(folder.File("bin") + ":") + path);

    RecordingPlatform recording;
    recording.startWatchedReally = [](const StartedProgram& program,
                                      std::function<void(const ProgramEnd&)> ended) {
        DesktopPlatform().StartWatchedProgram(program.program, program.arguments,
                                              program.workingFolder, std::move(ended));
    };
    WaitThroughRenders(recording);
    FrmColor w(data, recording);
    w.show();
    ASSERT_EQ(State(w).table->ColorCount, 29);
    QTest::mouseClick(Ui(w).cmdUpdateSamples, Qt::LeftButton);
    EXPECT_EQ(recording.MessageTexts(), std::vector<std::string>{kWait});
    EXPECT_EQ(recording.closingStatus, "1 of 1 palettes rendered.\rRendering finished.");
    EXPECT_TRUE(
        Near(Ui(w).imgSamples[1]->Picture().pixelColor(20 * 4 + 10, 20 * 2 + 10), {230, 51, 102}));

    QTest::mouseClick(Ui(w).cmdEditInc, Qt::LeftButton);
    const std::string opened = folder.File("bin/opened");
    // The platform hears the opener's end: it must still be there then.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recording.ends.empty(); }, 20000));
    qputenv("PATH", path);
    EXPECT_EQ(ReadBytes(opened), colorFile);
}

} // namespace
} // namespace orvanel::test
