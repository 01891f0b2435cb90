// The quiet line under the frames: colours the load left unread, and what AllColorForms changes.
#include <QTest>

#include <chrono>
#include <filesystem>

#include "mainwindow/tablehint.h"
#include "render/palettestamp.h"
#include "scene/colorforms.h"
#include "support/windowfixture.h"
#include "table/normalize.h"

namespace orvanel::test {
namespace {

constexpr const char* kStock = "/usr/share/povray-3.7/include/colors.inc";

class TableHintTest : public WindowTest {
protected:
    // Writes the colour file and, when a value is given, settings that carry the AllColorForms
    // key. WriteColorFile has to come first, as it sets the colorInc that the second settings text
    // names. A null value leaves the key out altogether, which is a different case from "0".
    void UseColorFile(std::string_view text, const char* allColorForms = nullptr) {
        WriteColorFile(text);
        if (allColorForms)
            folder.Write("Orvanel.ini",
                         SettingsText(colorInc) + "AllColorForms=" + allColorForms + "\r\n");
    }
    // Asks about the label relative to the window, so the answer does not depend on the window
    // itself being on screen.
    bool HintShown() const { return Ui(*window).lblTableHint->isVisibleTo(window.get()); }
    std::string HintText() const { return Ui(*window).lblTableHint->text().toStdString(); }
};

TEST_F(TableHintTest, TheStockFileSaysHowManyColoursWereNotReadUntilTheKeyIsOn) {
    if (!std::filesystem::exists(kStock))
        GTEST_SKIP() << "povray-includes is not installed";
    const std::string stock = ReadBytes(kStock);
    struct Case {
        const char* key;
        int count;
        const char* hint;
    };
    const Case cases[] = {
        {nullptr, 124,
         "6 colours in other forms were not read: right-click and choose Read Every Colour "
         "Form."},
        {"0", 124,
         "6 colours in other forms were not read: right-click and choose Read Every Colour "
         "Form."},
        {"yes", 124,
         "6 colours in other forms were not read: right-click and choose Read Every Colour "
         "Form."},
        {"1", 130, nullptr},
    };
    for (const Case& c : cases) {
        UseColorFile(stock, c.key);
        Start();
        EXPECT_EQ(State(*window).table->ColorCount, c.count) << (c.key ? c.key : "no key");
        EXPECT_EQ(HintShown(), c.hint != nullptr) << (c.key ? c.key : "no key");
        if (c.hint) {
            EXPECT_EQ(HintText(), c.hint);
            // The settings key is the tooltip's, plain for a screen reader.
            EXPECT_EQ(Ui(*window).lblTableHint->accessibleDescription(),
                      "Or set AllColorForms=1 in Orvanel.ini.");
        }
        window.reset();
    }
}

// Update loads the file twice: a file left as it was counted keeps its count and is not counted
// again (bytes no change of size or time shows stay unread), and a changed one is counted afresh.
TEST_F(TableHintTest, AFileLeftAsItWasIsNotCountedAgain) {
    namespace fs = std::filesystem;
    UseColorFile("#declare A = color red 1 green 0 blue 0;\n#declare B = rgb 0.5;\n");
    // Settled, as a file the user saved a while ago, so that the load keeps its table.
    const fs::file_time_type settled = fs::file_time_type::clock::now() - std::chrono::seconds(10);
    fs::last_write_time(colorInc, settled);
    Start();
    const std::string one =
        "1 colour in another form was not read: right-click and choose Read Every Colour Form.";
    EXPECT_EQ(HintText(), one);
    WriteBytes(colorInc, "#declare A = rgb <1, 0, 0>; //xxxxxxxxxx\n#declare B = rgb 0.5;\n");
    fs::last_write_time(colorInc, settled);
    RunStartupSequence(*window);
    EXPECT_EQ(HintText(), one);

    WriteColorFile("#declare A = rgb 1;\n#declare B = rgb 0.5;\n");
    RunStartupSequence(*window);
    EXPECT_EQ(HintText(), "2 colours in other forms were not read: right-click and choose Read "
                          "Every Colour Form.");
}

TEST_F(TableHintTest, NothingShowsWhenEveryColourWasRead) {
    struct Case {
        const char* what;
        const char* text;
        const char* hint;
    };
    const Case cases[] = {
        {"declaration lines only",
         "#declare A = color red 1 green 0 blue 0;\n// #declare B = rgb 1;\n#declare C = 5;\n",
         nullptr},
        {"one other form", "#declare A = color red 1 green 0 blue 0;\n#declare B = rgb 0.5;\n",
         "1 colour in another form was not read: right-click and choose Read Every Colour "
         "Form."},
        // The reader of every form would abandon the load: nothing to offer.
        {"no semicolon", "#declare A = color red 1 green 0 blue 0;\n#declare B = rgb 0.5\n",
         nullptr},
    };
    for (const Case& c : cases) {
        UseColorFile(c.text);
        Start();
        EXPECT_EQ(HintShown(), c.hint != nullptr) << c.what;
        if (c.hint) {
            EXPECT_EQ(HintText(), c.hint) << c.what;
        }
        window.reset();
    }
}

// A colour file that uses more names than the count may hold says so, in place of a count of
// part of it; with the key on every colour is read all the same.
TEST_F(TableHintTest, AFileTooLongToCountSaysSo) {
    std::string text = "#declare A = color red 1 green 0 blue 0;\n#declare B = rgb 0.5;\n";
    text += "#declare F0 = <0, 1, 2>;\n";
    for (int i = 1; i < 100000; ++i)
        text += "#declare F" + std::to_string(i) + " = F" + std::to_string(i - 1) + " + 1;\n";
    text += "#declare C = rgb 0.25;\n";
    struct Case {
        const char* key;
        int count;
        const char* hint;
    };
    const Case cases[] = {
        {nullptr, kBuiltInCount + 1,
         "Too many names to count the colours in other forms: right-click and choose Read Every "
         "Colour Form."},
        {"1", kBuiltInCount + 3, nullptr},
    };
    for (const Case& c : cases) {
        UseColorFile(text, c.key);
        Start();
        EXPECT_EQ(State(*window).table->ColorCount, c.count) << (c.key ? c.key : "no key");
        EXPECT_EQ(HintShown(), c.hint != nullptr) << (c.key ? c.key : "no key");
        if (c.hint) {
            EXPECT_EQ(HintText(), c.hint);
            EXPECT_EQ(Ui(*window).lblTableHint->accessibleDescription(),
                      "Or set AllColorForms=1 in Orvanel.ini.");
        }
        window.reset();
    }
}

// The line lies where no control of the window stands and inside the window.
TEST_F(TableHintTest, TheLineCoversNoControl) {
    // One unread colour is enough to make the line show; a hidden line would have no place worth
    // checking.
    UseColorFile("#declare B = rgb 0.5;\n");
    Start();
    const QWidget* line = Ui(*window).lblTableHint;
    ASSERT_TRUE(HintShown());
    EXPECT_TRUE(window->rect().contains(line->geometry()));
    // Only direct children are compared, because their geometry is in the window's coordinates, as
    // the line's is.
    for (const QWidget* other : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden controls and those lying wholly outside the window cannot be covered.
        if (other == line || !other->isVisibleTo(window.get()) ||
            !window->rect().intersects(other->geometry()))
            continue;
        EXPECT_FALSE(line->geometry().intersects(other->geometry()))
            << other->metaObject()->className() << " " << other->objectName().toStdString();
    }
}

// A stamp of the table the bitmaps were made from, as the update cycle writes one.
TEST_F(TableHintTest, PalettesOfAnotherTableSaySoAndTheirSwatchesStillWork) {
    UseColorFile("#declare Rose = color red 0.9 green 0.2 blue 0.4;\n");
    WriteBitmap("Colors01.bmp", Qt::red);
    Start();
    // A bitmap without a record.
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(HintText(), kStalePalettesHint);
    RecordPalettesOf(folder.Path(), *State(*window).table);
    RunStartupSequence(*window);
    EXPECT_FALSE(HintShown());
    // Another colour file, the palettes left as they were.
    UseColorFile("#declare Moss = color red 0.3 green 0.4 blue 0.1;\n");
    RunStartupSequence(*window);
    EXPECT_EQ(HintText(), kStalePalettesHint);
    EXPECT_TRUE(HintShown());
    PressPalette(QPoint(10 + 20 * 4, 10 + 20 * 2));
    EXPECT_EQ(Shown(), "Moss");
}

TEST_F(TableHintTest, ARecordThatCannotBeReadSaysWhy) {
    UseColorFile("#declare Rose = color red 0.9 green 0.2 blue 0.4;\n");
    WriteBitmap("Colors01.bmp", Qt::red);
    const std::string record = folder.File(kPaletteStampName);
    std::filesystem::create_directory(record);
    Start();
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(HintText(), "The palettes' record " + record +
                              " cannot be read, it is a folder: remove it, then press Update.");
    std::filesystem::remove(record);
    folder.Write(kPaletteStampName, "not a record");
    RunStartupSequence(*window);
    EXPECT_EQ(HintText(), "The palettes' record " + record +
                              " cannot be read, it holds no record of the palettes: press Update "
                              "to render the palettes again.");
}

} // namespace
} // namespace orvanel::test
