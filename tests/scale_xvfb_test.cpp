// The windows on a real X display at the scale and in the palette the run gives: text drawn at
// the screen's pixels, not at the layout's, palettes kept sharp, text on fixed colours readable
// in a dark palette, and the frames' first controls clear of their borders. Run by
// tests/xvfb/scale-tests.sh at each scale.
#include <QApplication>
#include <QTest>

#include <optional>

#include "colour/contrast.h"
#include "support/windowfixture.h"
#include "support/windowseam.h"

namespace orvanel::test {
namespace {

SwatchRgb Rgb(QColor c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

// The box around the pixels that differ from the background, in the image's own pixels.
std::optional<QRect> InkBox(const QImage& image, QColor background) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (ContrastRatio(Rgb(image.pixelColor(x, y)), Rgb(background)) > 1.5)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box.isNull() ? std::nullopt : std::optional<QRect>(box);
}

// The colour of the image that stands out most against the background: the text's, inside
// its letters.
QColor StrongestInk(const QImage& image, QColor background) {
    QColor strongest = background;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QColor c = image.pixelColor(x, y);
            if (ContrastRatio(Rgb(c), Rgb(background)) >
                ContrastRatio(Rgb(strongest), Rgb(background)))
                strongest = c;
        }
    }
    return strongest;
}

QImage Grab(QWidget* control) { return control->grab().toImage(); }

class ScaleTest : public WindowTest {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsSet("ORVANEL_DARK_PALETTE"))
            QApplication::setPalette(DarkPalette());
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setPalette(QPalette());
    }
    static QPalette DarkPalette() {
        QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Text, QColor(240, 240, 240));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(35, 35, 35));
        dark.setColor(QPalette::Light, QColor(80, 80, 80));
        return dark;
    }
    FrmAddColor& OpenAddDialog() {
        QTest::mouseClick(Ui(*window).cmdAddColor, Qt::LeftButton);
        FrmAddColor* dialog = AddColorDialog(*window);
        EXPECT_TRUE(dialog && QTest::qWaitForWindowExposed(dialog));
        return *dialog;
    }
    static double Scale(const QWidget* control) { return control->devicePixelRatioF(); }
};

TEST_F(ScaleTest, LettersGrowWithTheScreensPixelsInBothWindows) {
    WriteColorFile(GeneratedColorFile(20));
    Start();
    FrmAddColor& dialog = OpenAddDialog();
    // Pictures of both windows for a person to look at, where the run asks for them.
    const QString shots = qEnvironmentVariable("ORVANEL_SHOTS");
    if (!shots.isEmpty()) {
        Ui(dialog).txtColorName->setText("Gray50");
        window->grab().save(shots + "/main.png");
        dialog.grab().save(shots + "/add.png");
    }
    const QWidget* labels[] = {Ui(dialog).Label1, Ui(*window).lblColorName, Ui(*window).Label2};
    for (const QWidget* label : labels) {
        const QImage image = const_cast<QWidget*>(label)->grab().toImage();
        std::optional<QRect> ink = InkBox(image, image.pixelColor(0, 0));
        ASSERT_TRUE(ink) << label->metaObject()->className();
        // Capitals fill about half a label's height at any scale; letters drawn at the layout's
        // pixels in a window of twice as many fill a quarter.
        EXPECT_GE(double(ink->height()) / image.height(), 0.42)
            << label->metaObject()->className() << " at " << Scale(label) << ": ink "
            << ink->height() << " of " << image.height();
    }
}

TEST_F(ScaleTest, PalettesStaySharp) {
    WriteColorFile(GeneratedColorFile(20));
    QImage checker(245, 245, QImage::Format_RGB32);
    const QColor one(200, 20, 40), other(20, 180, 220);
    for (int y = 0; y < 245; ++y)
        for (int x = 0; x < 245; ++x)
            checker.setPixelColor(x, y, ((x / 20 + y / 20) % 2) ? other : one);
    ASSERT_TRUE(checker.save(QString::fromStdString(folder.File("Colors01.bmp")), "BMP"));
    Start();
    const QImage shown = Grab(Ui(*window).imgSamples[1]);
    const int end = static_cast<int>(240 * Scale(Ui(*window).imgSamples[1]));
    int blended = 0;
    for (int y = 0; y < end; ++y)
        for (int x = 0; x < end; ++x)
            blended += shown.pixelColor(x, y) != one && shown.pixelColor(x, y) != other;
    EXPECT_EQ(blended, 0) << "at " << Scale(window.get());
}

TEST_F(ScaleTest, TextOnFixedColoursReadsInThePaletteOfTheRun) {
    WriteColorFile(GeneratedColorFile(20));
    Start();
    FrmAddColor& dialog = OpenAddDialog();
    Ui(dialog).txtColorName->setText("Gray50");
    QWidget* boxes[] = {Ui(dialog).txtR, Ui(dialog).txtG, Ui(dialog).txtB, Ui(dialog).txtColorName};
    Ui(dialog).txtR->setText("888");
    for (QWidget* box : boxes) {
        const QImage image = Grab(box);
        // Beyond the text's end, inside the frame.
        const QColor background = image.pixelColor(image.width() - 6, image.height() / 2);
        // The text's side of the box, inside its frame, whose own colour follows the palette.
        const int frame = static_cast<int>(3 * Scale(box));
        const QColor text = StrongestInk(
            image.copy(frame, frame, image.width() / 2, image.height() - 2 * frame), background);
        EXPECT_GE(ContrastRatio(Rgb(text), Rgb(background)), kReadableContrast)
            << box->accessibleName().toStdString() << " " << text.name().toStdString() << " on "
            << background.name().toStdString();
    }
    NameList* list = Ui(*window).lstSortName;
    list->scrollToTop();
    const QRect row = list->visualRect(list->model()->index(1, 0));
    const QImage rows = list->viewport()->grab(row).toImage();
    const QColor background = rows.pixelColor(rows.width() - 3, rows.height() / 2);
    EXPECT_GE(ContrastRatio(Rgb(StrongestInk(rows, background)), Rgb(background)),
              kReadableContrast);
}

TEST_F(ScaleTest, FramesBordersClearTheirFirstControls) {
    WriteColorFile(GeneratedColorFile(20));
    Start();
    struct Case {
        QWidget* frame;
        QWidget* first;
    };
    for (Case c : {Case{Ui(*window).Frame6, Ui(*window).optCopyName},
                   Case{Ui(*window).Frame7, Ui(*window).cmdEditSamples},
                   Case{Ui(*window).Frame5, Ui(*window).cmdEditInc}}) {
        const QImage image = Grab(c.frame);
        const double scale = Scale(c.frame);
        // The border's top row, right of the caption.
        const int x = image.width() * 9 / 10;
        const QColor background = image.pixelColor(image.width() / 2, image.height() / 2);
        int borderTop = -1;
        for (int y = 0; y < image.height() && borderTop < 0; ++y)
            if (image.pixelColor(x, y) != background)
                borderTop = y;
        ASSERT_GE(borderTop, 0);
        EXPECT_LT(borderTop, c.first->geometry().top() * scale)
            << c.first->metaObject()->className() << " at " << scale;
    }
}

} // namespace
} // namespace orvanel::test
