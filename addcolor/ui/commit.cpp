// Committing the composed colour to the table and the colour file.
#include "addcolor/newcolor.h"
#include "frmaddcolor.h"
#include "mainwindow/ui/frmcolor.h"
#include "settings/filewrite.h"
#include "settings/ui/busycursor.h"
#include "settings/ui/localtext.h"
#include "table/numbertext.h"

namespace orvanel {

namespace {

// Compares the number as typed, not the rounded index: 255.4 would round to 255 but is refused.
bool AnyAbove255(const std::string& red, const std::string& green, const std::string& blue) {
    for (const std::string* box : {&red, &green, &blue}) {
        if (ParseBoxNumber(*box).value_or(0) > 255)
            return true;
    }
    return false;
}

// Clears the four texts of the last entry and then lowers the count. The index is taken before the
// count changes, so the slot cleared is the one StoreAndWrite has just filled. The table must hold
// at least one entry.
void RemoveLastEntry(ColorTable& table) {
    int i = table.ColorCount;
    table.ColorName[i].clear();
    table.ColorRed[i].clear();
    table.ColorGreen[i].clear();
    table.ColorBlue[i].clear();
    --table.ColorCount;
}

} // namespace

void FrmAddColor::Warn(const char* text) {
    main_.Host().ShowMessage({text, kProgramTitle, MessageButtons::Ok, MessageIcon::Exclamation});
}

// Runs the checks one after the other and leaves at the first that fails, with nothing stored
// until all have passed. The handler does not change the boxes' text, so the user can correct it
// and press OK again.
void FrmAddColor::cmdOK_Click() {
    Platform& host = main_.Host();
    // Read once, so the check, the messages and the stored entry all use the same text.
    const std::string name = ToLocal(txtColorName->text());
    switch (CheckNewName(*main_.State().table, name)) {
    case NameProblem::Empty:
        // Warn returns nothing, so returning its call shows the message and leaves the handler in
        // one statement.
        return Warn("Color Must Have a Name.");
    case NameProblem::NotOneWord:
        return Warn("Color Name Must Be One Word.");
    case NameProblem::NotIdentifier:
        return Warn("Color Name Must Be a Valid Identifier.");
    case NameProblem::AlreadyDefined:
        host.Beep();
        host.ShowMessage({name + " Is Already Defined.\r"});
        return;
    case NameProblem::None:
        break;
    }
    const std::string red = ToLocal(txtR->text());
    const std::string green = ToLocal(txtG->text());
    const std::string blue = ToLocal(txtB->text());
    // Has to come before the limit check, because it refuses boxes without a number, which
    // AnyAbove255 would count as 0 and let through.
    if (!AcceptSameIndexValues(red, green, blue))
        return;
    if (AnyAbove255(red, green, blue)) {
        host.ShowMessage({"Index can not be greater than 255."});
        return;
    }
    StoreAndWrite(name, red, green, blue);
}

// Returns true when the colour may go on: no entry has its index values, or the user accepts the
// duplicate. Entries are matched by rounded index values, so one whose percent text differs
// slightly can still count as the same colour.
bool FrmAddColor::AcceptSameIndexValues(const std::string& red, const std::string& green,
                                        const std::string& blue) {
    Platform& host = main_.Host();
    BusyCursor busy;
    std::optional<IndexTriple> values = BoxIndexValues(red, green, blue);
    if (!values) {
        // The cursor is put back before the message box waits for an answer.
        busy.Restore();
        host.ShowMessage({"Invalid number."});
        return false;
    }
    const ColorTable& table = *main_.State().table;
    std::optional<int> same = FindSameIndexValues(table, *values);
    if (!same)
        return true;
    host.Beep();
    MessageAnswer answer =
        host.ShowMessage({"Color Has Already Been Defined As " + table.ColorName[*same] +
                              ".\rOK To Use Duplicate Name?",
                          "DUPLICATE NAME", MessageButtons::OkCancel});
    return answer == MessageAnswer::Ok;
}

void FrmAddColor::StoreAndWrite(const std::string& name, const std::string& red,
                                const std::string& green, const std::string& blue) {
    Platform& host = main_.Host();
    ColorTable& table = *main_.State().table;
    std::optional<std::string> pr = BoxPercentText(red);
    std::optional<std::string> pg = BoxPercentText(green);
    std::optional<std::string> pb = BoxPercentText(blue);
    // Tested before the count is raised, so a full table is left alone and the new index cannot
    // pass kCapacity.
    if (!pr || !pg || !pb || table.ColorCount >= kCapacity) {
        host.ShowMessage({"Invalid number."});
        return;
    }
    // Entries are numbered from 1, so the raised count is also the new entry's index: the first
    // colour of an empty table goes to 1.
    int i = ++table.ColorCount;
    table.ColorName[i] = name;
    table.ColorRed[i] = *pr;
    table.ColorGreen[i] = *pg;
    table.ColorBlue[i] = *pb;

    const std::string& path = main_.State().settings.ColorIncPath;
    const std::string line = DeclarationLineFor(name, *pr, *pg, *pb);
    // The file's last byte is fetched before the append because the bytes to be written depend on
    // it as well as on the line.
    switch (AppendToFile(path, AppendedBytes(LastByteOf(path), line))) {
    case AppendResult::FolderNotFound:
        host.ShowMessage({"File Not Found."});
        return;
    case AppendResult::Failed:
        // What is not in the file must not stay in the table either.
        RemoveLastEntry(table);
        host.ShowMessage({"Cannot Write to " + path + "."});
        return;
    case AppendResult::Written:
        break;
    }
    host.ShowMessage(
        {"New Color: " + name + "\rWritten to " + path + "\rUpdate samples to refresh colors."});
    // The Failed case returns before this, so a colour taken back from the table does not lead to
    // a new listing.
    main_.ListColors();
}

} // namespace orvanel
