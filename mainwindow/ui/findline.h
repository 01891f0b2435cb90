#pragma once

#include <QLineEdit>
#include <QShortcut>

#include <string>
#include <vector>

#include "mainwindow/namefind.h"
#include "namelist.h"

namespace orvanel {

// A line over the bottom of the name list that finds a name by any part of it, blind to case.
// Ctrl+F or "/" from any control of the window opens it; each key selects the first name that
// holds the text, Enter and F3 the next, Shift+F3 the one before, through the list's own
// selection; Escape closes it and gives the keyboard back to the list.
class FindLine : public QLineEdit {
    Q_OBJECT
public:
    FindLine(NameList& list, QWidget& window);

    void Open();
    void Close();
    void Find(FindStep step);
    // False while the text is held by no name.
    [[nodiscard]] bool Matched() const { return matched_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowMatched(bool matched);
    void EnableSteps(bool enabled);
    void SelectRow(int row);
    const std::vector<std::string>& FoldedNames();

    NameList& list_;
    // The list's names case-folded, in list order; made again after the list changes.
    std::vector<std::string> folded_;
    bool stale_ = true;
    bool matched_ = true;
    QPalette normal_;
    std::vector<QShortcut*> steps_;
};

} // namespace orvanel
