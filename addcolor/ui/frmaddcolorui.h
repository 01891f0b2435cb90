#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "nearestline.h"

namespace orvanel {

// The add-colour dialog's controls, named as the program names them, built at their places in
// twips.
struct FrmAddColorUi {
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
    // Our own: the nearest table entry, in a strip below the other controls.
    NearestLine* lblNearest = nullptr;

    // Creates every control in the dialog, with the dialog's own size and title.
    void Build(QDialog& window);
};

} // namespace orvanel
