#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frmcolorui.h"
#include "mainwindow/sharedstate.h"

namespace orvanel {

// Selection by swatch, by name and by paging. Keeps CurrentIndex, CurrentPalette, the labels,
// the swatch, the selection box, the shown palette image and the list's selected entry in step.
class PaletteSelection {
public:
    PaletteSelection(SharedState& state, FrmColorUi& ui) : state_(state), ui_(ui) {}

    // The table entry behind each row of the name list, whose texts are the names shown.
    void SetListEntries(std::vector<int> entries) { listEntries_ = std::move(entries); }
    [[nodiscard]] int ListEntry(int row) const { return listEntries_[row]; }

    void SelectCell(float x, float y);
    void ShowSwatch(const std::string& name);
    void ShowSelection(const std::string& name);
    // The list's selected entry changed.
    void SelectListEntry();
    // Selects the table entry through its row of the name list, as a press on that row does.
    void SelectEntry(int index);
    // Shows the image of CurrentPalette and hides the others.
    void ShowCurrentPalette();
    void TurnPage(bool back);
    // Arrow keys move the selection a cell, Page Down and Page Up turn the page; false for any
    // other key.
    bool StepByKey(int key);
    // Rebuilds the component text in the form chkIndex holds.
    void ShowComponentText();

    // The table entry of the cell under a point of the shown palette, in twips; no value outside
    // the grid, beyond the table or on an entry without a name.
    [[nodiscard]] std::optional<int> EntryUnder(float x, float y) const;
    // The bytes of the name that lblColorName shows; empty while nothing is selected.
    [[nodiscard]] const std::string& ShownColorName() const { return shownColorName_; }

private:
    void SetColorName(const std::string& name);

    SharedState& state_;
    FrmColorUi& ui_;
    std::string shownColorName_;
    std::vector<int> listEntries_;
};

} // namespace orvanel
