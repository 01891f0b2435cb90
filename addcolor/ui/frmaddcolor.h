#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>

#include <functional>
#include <memory>
#include <string>

#include "addcolor/commit.h"
#include "base/platform.h"
#include "colour/palettelook.h"
#include "frmaddcolorui.h"
#include "hsvboxes.h"
#include "pickbutton.h"
#include "table/colortable.h"

namespace orvanel {

// What the dialog needs of the main window, which outlives it.
struct AddColorHost {
    // The name the main window shows for its selection; empty while nothing is selected.
    const std::string& shownColorName;
    ColorTable& table;
    const std::string& colorIncPath;
    // The renderer as the settings name it, whose include folders the colour file's includes are
    // looked for in.
    const std::string& povExePath;
    // How the preview shows the composed colour.
    const PaletteLook& look;
    // Whether Esc closes the window as Cancel does.
    const bool& escapeCloses;
    Platform& platform;
    // The main window, by whose outer frame the dialog is placed.
    const QWidget& mainWindow;
    // Refills the main window's name list after a commit.
    std::function<void()> listColors;
    // Selects a table entry in the main window.
    std::function<void(int index)> selectEntry;
};

// The modeless window in which a new colour is composed and committed to the colour file.
class FrmAddColor : public QDialog {
    Q_OBJECT
public:
    // Creating the window runs its load: it is placed beside the main window.
    explicit FrmAddColor(AddColorHost host);

    // Fills the component boxes from the main window's selection and shows the window.
    void ShowForSelection();
    // Paints the preview from the component boxes, in the look the main window shows.
    void UpdatePreview();

signals:
    // The user closed the window through its title bar: it is to be discarded.
    void discarded();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Tests reach the controls through this seam.
    friend struct WindowSeam;

    void ClampComponentText(QLineEdit* box, QScrollBar* bar);
    void cmdOK_Click();
    void cmdCancel_Click();
    void ConnectComponent(QLineEdit* box, QScrollBar* bar);
    void PlaceBesideMainWindow();
    void WriteComponentBoxes(const QString& red, const QString& green, const QString& blue);

    AddColorHost host_;
    FrmAddColorUi ui_;
    // Our own: the colour by hue, saturation and value.
    HsvBoxes* hsv_ = nullptr;
    std::unique_ptr<PickButton> pick_;
    ColorCommit commit_;
};

} // namespace orvanel
