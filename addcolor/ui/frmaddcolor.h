#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace orvanel {

class FrmColor;

// The modeless window in which a new colour is composed and committed to the colour file.
class FrmAddColor : public QDialog {
    Q_OBJECT
public:
    // Creating the window runs its load: it is placed beside the main window.
    explicit FrmAddColor(FrmColor& main);

    // Fills the component boxes from the main window's selection and shows the window.
    void Open();
    void ClampComponentText(QLineEdit* box, QScrollBar* bar);
    void UpdatePreview();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* Label1 = nullptr;
    QLineEdit* txtColorName = nullptr;
    QLineEdit* txtR = nullptr;
    QScrollBar* HScrollR = nullptr;
    QLineEdit* txtG = nullptr;
    QScrollBar* HScrollG = nullptr;
    QLineEdit* txtB = nullptr;
    QScrollBar* HScrollB = nullptr;
    QWidget* Picture1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

signals:
    // The user closed the window through its title bar: it is to be discarded.
    void discarded();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ConnectComponent(QLineEdit* box, QScrollBar* bar);
    void PlaceBesideMainWindow();
    void WriteComponentBoxes(const QString& red, const QString& green, const QString& blue);
    bool AcceptSameIndexValues(const std::string& red, const std::string& green,
                               const std::string& blue);
    void StoreAndWrite(const std::string& name, const std::string& red, const std::string& green,
                       const std::string& blue);
    void Warn(const char* text);

    FrmColor& main_;
};

} // namespace orvanel
