/*
 * Drives the real main window for tests and reads back what it shows. A test writes its colour
 * file and bitmaps to the folder, calls Start, then sends presses and keys and asks for the shown
 * name, selection, cell or tooltip. The input and query methods use the window without checking
 * it, so Start must come first. RendererTest adds the path of the installed renderer before the
 * test body runs.
 */
#include "windowfixture.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTest>
#include <QToolTip>

#include "base/platformchoices.h"
#include "base/ui/localtext.h"
#include "base/ui/twips.h"
#include "render/palettestamp.h"
#include "table/palettebitmap.h"

namespace orvanel::test {

WindowTest::WindowTest() {
    platform.busyShown = [] { return QApplication::overrideCursor() != nullptr; };
}

void WindowTest::TearDown() {
    // The window goes while the folder and platform it was given still exist.
    window.reset();
    // Windows closed through their title bar are deleted later; do it before the folder goes.
    QApplication::processEvents();
}

void WindowTest::WriteColorFile(std::string_view text, const std::string& lastPalette) {
    colorInc = folder.Write("colors.inc", text);
    folder.Write("Orvanel.ini", SettingsText(colorInc, povExe, lastPalette));
}

void WindowTest::WriteBitmap(const std::string& name, QColor color) const {
    QImage image(245, 245, QImage::Format_RGB32);
    image.fill(color);
    // The format is named outright, so it does not depend on the file name's ending. A failed save
    // ends this function but not the calling test.
    ASSERT_TRUE(image.save(FromLocal(folder.File(name)), "BMP"));
}

FrmColor& WindowTest::Start() {
    window = std::make_unique<FrmColor>(folder.Path(), platform);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Being exposed is not enough: the window is handed back only after this wait as well.
    AwaitUnreadCount(*window);
    return *window;
}

void WindowTest::PressPalette(QPoint pixel) {
    int shown = VisiblePalette();
    QWidget* image = Ui(*window).imgSamples[shown];
    // Sent directly: QTest reads the point (0, 0) as the widget's centre.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pixel), image->mapToGlobal(QPointF(pixel)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Delivered synchronously, so the press has been handled on return. No release follows it.
    QApplication::sendEvent(image, &press);
}

void WindowTest::PressPaletteNumber(Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(Ui(*window).lblPaletteNum, Qt::LeftButton, modifiers);
}

void WindowTest::TypeKey(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    window->activateWindow();
    focus->setFocus();
    // The window becomes active when the platform says so, which a loaded machine may delay past
    // the key; the key goes to the focus only then.
    (void)QTest::qWaitFor([focus] { return focus->hasFocus(); }, 2000);
    // Sent to the window rather than to the control, so it takes the usual route through the
    // focus. It is sent even if the wait above ran out.
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void WindowTest::ClickComponentText() { QTest::mouseClick(Ui(*window).lblRGB, Qt::LeftButton); }

std::string WindowTest::Shown() const { return ToLocal(Ui(*window).lblColorName->text()); }

std::string WindowTest::ListSelection() const {
    QList<QListWidgetItem*> selected = Ui(*window).lstSortName->selectedItems();
    // No selection and several selected items both give the placeholder.
    return selected.size() == 1 ? ToLocal(selected.front()->text()) : std::string("<none>");
}

QPoint WindowTest::BoxCell() const {
    // The subtracted point is the top left of cell (1, 1), and cells lie 20 pixels apart: an
    // offset of (40, 20) is column 3, row 2.
    QPoint offset = Ui(*window).shpBox->pos() - TwipsRect(100, 640, 1, 1).topLeft();
    return {offset.x() / 20 + 1, offset.y() / 20 + 1};
}

QString WindowTest::ToolTipAt(QPoint pixel) {
    // An older tip must be gone first, or it could be taken for the answer to this hover.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    QWidget* image = Ui(*window).imgSamples[VisiblePalette()];
    QHelpEvent help(QEvent::ToolTip, pixel, image->mapToGlobal(pixel));
    QApplication::sendEvent(image, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

int WindowTest::VisiblePalette() const {
    int shown = 0;
    // Starts at 1 because image 0 is the answer when none of the others is visible. A second
    // visible one fails the test.
    for (std::size_t i = 1; i < Ui(*window).imgSamples.size(); ++i) {
        if (Ui(*window).imgSamples[i]->isVisibleTo(window.get())) {
            EXPECT_EQ(shown, 0) << "two palette images are visible";
            shown = static_cast<int>(i);
        }
    }
    return shown;
}

std::string InstalledRenderer() { return QStandardPaths::findExecutable("povray").toStdString(); }

void RecordPalettesOf(const std::string& folder, const ColorTable& table, std::string_view look) {
    const int count = ComputePaletteCount(table.ColorCount);
    PaletteRecord record;
    // Palettes count from 1, and the total goes into both the bitmap name and the digest, so a
    // record fits only a table with the same number of palettes.
    for (int palette = 1; palette <= count; ++palette)
        record[PaletteBitmapName(palette, count)] = {
            PaletteEntriesDigest(table, palette, count, look), "rendered"};
    ASSERT_TRUE(WritePaletteRecord(folder, record));
}

void RendererTest::SetUp() {
    if (!platform::kRendererIsWatched)
        GTEST_SKIP() << "the renderer shows its own window here";
    // Set before the test body, so WriteColorFile puts this path into the settings. A skip here
    // keeps the body from running.
    povExe = InstalledRenderer();
    if (povExe.empty())
        GTEST_SKIP() << "POV-Ray is not installed";
}

} // namespace orvanel::test
