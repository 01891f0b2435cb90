// Palette bitmaps read at start-up by their header and decoded when a palette first shows.
#include <QBuffer>
#include <QImage>

#include "base/ui/localtext.h"
#include "mainwindow/ui/palettepicture.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

class PalettePictureTest : public WindowTest {
protected:
    std::string Bitmap(const std::string& name, QColor color) const {
        WriteBitmap(name, color);
        return folder.File(name);
    }
    std::string Garbage(const std::string& name) const {
        return folder.Write(name, "BM not really a bitmap");
    }
};

TEST_F(PalettePictureTest, TakesAReadableFileAndDecodesItWhenAskedFor) {
    PalettePicture picture;
    ASSERT_TRUE(picture.Take(Bitmap("Colors01.bmp", Qt::blue)));
    EXPECT_TRUE(picture.IsWaiting());
    // The file is read again when the picture is asked for, not when it was taken.
    WriteBitmap("Colors01.bmp", Qt::green);
    EXPECT_EQ(picture.Image().size(), QSize(245, 245));
    EXPECT_EQ(picture.Image().pixelColor(244, 244), QColor(Qt::green));
    EXPECT_FALSE(picture.IsWaiting());
    picture.Clear();
    EXPECT_TRUE(picture.Image().isNull());
}

TEST_F(PalettePictureTest, AFileThatDoesNotReadOrDecodeLeavesThePictureBefore) {
    PalettePicture picture;
    ASSERT_TRUE(picture.Take(Bitmap("Colors01.bmp", Qt::blue)));
    ASSERT_EQ(picture.Image().pixelColor(0, 0), QColor(Qt::blue));

    EXPECT_FALSE(picture.Take(Garbage("Colors02.bmp")));
    EXPECT_FALSE(picture.Take(folder.Write("Colors03.bmp", "")));
    EXPECT_FALSE(picture.Take(folder.File("Missing.bmp")));
    EXPECT_FALSE(picture.IsWaiting());
    EXPECT_EQ(picture.Image().pixelColor(0, 0), QColor(Qt::blue));

    // Readable when taken, spoilt before it is shown.
    ASSERT_TRUE(picture.Take(Bitmap("Colors04.bmp", Qt::red)));
    Garbage("Colors04.bmp");
    EXPECT_EQ(picture.Image().pixelColor(0, 0), QColor(Qt::blue));
}

// A 24-bit BMP of 2 x 2 pixels stored top row first, which a negative height says: blue above,
// red below.
std::string TopDownBitmap() {
    auto le = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((value >> (8 * i)) & 0xFF);
        return out;
    };
    const std::string blueRow = std::string("\xFF\x00\x00\xFF\x00\x00", 6) + std::string(2, '\0');
    const std::string redRow = std::string("\x00\x00\xFF\x00\x00\xFF", 6) + std::string(2, '\0');
    const std::string pixels = blueRow + redRow;
    return "BM" + le(54 + static_cast<std::uint32_t>(pixels.size()), 4) + le(0, 4) + le(54, 4) +
           le(40, 4) + le(2, 4) + le(static_cast<std::uint32_t>(-2), 4) + le(1, 2) + le(24, 2) +
           le(0, 4) + le(static_cast<std::uint32_t>(pixels.size()), 4) + le(2835, 4) + le(2835, 4) +
           le(0, 4) + le(0, 4) + pixels;
}

TEST_F(PalettePictureTest, ATopDownBitmapShowsTheRightWayUp) {
    PalettePicture picture;
    ASSERT_TRUE(picture.Take(folder.Write("Colors01.bmp", TopDownBitmap())));
    ASSERT_EQ(picture.Image().size(), QSize(2, 2));
    EXPECT_EQ(picture.Image().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(picture.Image().pixelColor(1, 1), QColor(Qt::red));
}

// Nothing but a regular file is opened: a pipe would wait for a writer, a device never ends.
TEST_F(PalettePictureTest, APipeADeviceOrAFolderIsNoPicture) {
    PalettePicture picture;
    ASSERT_TRUE(picture.Take(Bitmap("Colors01.bmp", Qt::blue)));
    ASSERT_EQ(picture.Image().pixelColor(0, 0), QColor(Qt::blue));
    std::vector<std::string> paths = {"/dev/zero", folder.Path()};
    if (MakeFifo(folder.File("Colors02.bmp")))
        paths.push_back(folder.File("Colors02.bmp"));
    for (const std::string& path : paths) {
        EXPECT_FALSE(picture.Take(path)) << path;
        EXPECT_EQ(picture.Image().pixelColor(0, 0), QColor(Qt::blue)) << path;
    }
}

TEST_F(PalettePictureTest, ABitmapFileHoldingAnotherFormatStillLoads) {
    QImage image(245, 245, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    PalettePicture picture;
    ASSERT_TRUE(picture.Take(folder.Write("Colors01.bmp", png.toStdString())));
    EXPECT_EQ(picture.Image().pixelColor(10, 10), QColor(Qt::yellow));
}

TEST_F(PalettePictureTest, ALaterRunReadsTheShownPaletteAtOnceAndTheOthersWhenTheyShow) {
    WriteColorFile(GeneratedColorFile(200));
    WriteBitmap("Colors01.bmp", Qt::red);
    WriteBitmap("Colors02.bmp", Qt::blue);
    FrmColor& w = Start();
    PressPaletteNumber();
    ASSERT_EQ(Ui(w).imgSamples[2]->Picture().pixelColor(5, 5), QColor(Qt::blue));
    PressPaletteNumber();
    ASSERT_EQ(VisiblePalette(), 1);

    WriteBitmap("Colors01.bmp", Qt::green);
    WriteBitmap("Colors02.bmp", Qt::yellow);
    RunStartupSequence(w);
    WriteBitmap("Colors01.bmp", Qt::black);
    EXPECT_EQ(Ui(w).imgSamples[1]->Picture().pixelColor(5, 5), QColor(Qt::green));

    // Palette 2's new file is spoilt before it shows: the picture had before the run stays.
    folder.Write("Colors02.bmp", "BM not really a bitmap");
    PressPaletteNumber();
    ASSERT_EQ(VisiblePalette(), 2);
    EXPECT_EQ(Ui(w).imgSamples[2]->Picture().pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(PalettePictureTest, AHiddenPaletteShowsItsFileAsItIsWhenItFirstShows) {
    WriteColorFile(GeneratedColorFile(200));
    WriteBitmap("Colors01.bmp", Qt::red);
    WriteBitmap("Colors02.bmp", Qt::blue);
    FrmColor& w = Start();
    WriteBitmap("Colors02.bmp", Qt::yellow);
    PressPaletteNumber();
    ASSERT_EQ(VisiblePalette(), 2);
    EXPECT_EQ(Ui(w).imgSamples[2]->Picture().pixelColor(5, 5), QColor(Qt::yellow));
    // However large its bitmap, the image keeps the palette area.
    EXPECT_EQ(Ui(w).imgSamples[2]->geometry(), Ui(w).imgSamples[0]->geometry());
}

} // namespace
} // namespace orvanel::test
