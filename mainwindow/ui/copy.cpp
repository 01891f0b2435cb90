// Copy to the clipboard, from the Copy button or Ctrl+C.
#include <QClipboard>
#include <QGuiApplication>

#include "base/ui/localtext.h"
#include "frmcolor.h"
#include "mainwindow/copytext.h"

namespace orvanel {

// Takes the form from the option buttons, with the name as the form when neither index nor percent
// is checked, and copies for the shown name rather than for a table index.
void FrmColor::CopyToClipboard() {
    CopyForm form = optCopyIndex->isChecked()     ? CopyForm::Index
                    : optCopyPercent->isChecked() ? CopyForm::Percent
                                                  : CopyForm::Name;
    CopyText copy = MakeCopyText(*state_.table, shownColorName_, form, chkDeclare->isChecked());
    // One message for each failed step: an unknown name in index form shows three, and the text
    // with its empty components is copied afterwards all the same.
    for (int step = 0; step < copy.failedSteps; ++step)
        platform_.ShowMessage({"Select a Color to Copy."});
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(FromLocal(copy.text));
}

void FrmColor::cmdCopy_Click() { CopyToClipboard(); }

} // namespace orvanel
