/*
 * Takes a new colour from the texts of the add boxes to a table entry and a declaration line in
 * the colour file. ColorCommit::Commit checks the name, then the numbers and a possible twin, then
 * the 255 limit, and the first refusal ends it before the table or the file is changed.
 * StoreAndWrite then changes the table first and the file second, and takes the entry out again
 * when the write ends in Failed or Damaged. The append, its outcome text and the name messages are
 * free functions, so that other writers of declarations can share them.
 */
#include "commit.h"

#include "base/busyguard.h"
#include "newcolor.h"
#include "scene/otherdeclarations.h"
#include "table/declarationline.h"
#include "table/numbertext.h"

namespace orvanel {

namespace {

// Tests the number as typed, not its rounded index value: 255.4 is refused although it would round
// to 255. A box without a number counts as 0 here; in Commit, AcceptSameIndexValues has already
// turned such a box away.
bool AnyAbove255(const ComposedColor& color) {
    for (const std::string* box : {&color.red, &color.green, &color.blue}) {
        if (ParseBoxNumber(*box).value_or(0) > 255)
            return true;
    }
    return false;
}

void RemoveLastEntry(ColorTable& table) {
    // The slot is blanked while ColorCount still points at it, so no old name or percent text
    // stays behind the end of the table.
    StoreEntry(table, table.ColorCount, {}, {}, {}, {});
    --table.ColorCount;
}

} // namespace

AppendResult AppendDeclarations(const std::string& path, const std::vector<Declaration>& colors,
                                const AppendCalls& append) {
    std::string lines;
    for (const Declaration& color : colors)
        lines += DeclarationLine(color);
    return AppendToFile(path, lines, append);
}

std::string AppendOutcomeText(AppendResult result, const std::string& path) {
    switch (result) {
    case AppendResult::Written:
        return "Written to " + path + "\rUpdate samples to refresh colors.";
    case AppendResult::FolderNotFound:
        return "File Not Found.";
    case AppendResult::Failed:
        return CannotWriteMessage(path);
    case AppendResult::Damaged:
        return CannotWriteMessage(path) + "\rThe file may be damaged.";
    }
    return CannotWriteMessage(path);
}

void ColorCommit::Tell(const std::string& text) { host_.platform.ShowMessage({text}); }

bool ColorCommit::Commit(const ComposedColor& color) {
    const NameProblem problem = CheckNewName(
        host_.table, color.name,
        DeclarationsForNewNames(host_.colorIncPath, {color.name}, host_.LibraryFolders()));
    // The short circuit matters: a refused name has already shown its box, so the question about a
    // twin is not asked on top of it.
    if (!NameIsAccepted(host_.platform, problem, color.name) || !AcceptSameIndexValues(color))
        return false;
    if (AnyAbove255(color)) {
        Tell("Index can not be greater than 255.");
        return false;
    }
    return StoreAndWrite(color);
}

bool NameIsAccepted(Platform& platform, NameProblem problem, const std::string& name) {
    auto warn = [&platform](const std::string& text) {
        platform.ShowMessage({text, kProgramTitle, MessageButtons::Ok, MessageIcon::Exclamation});
    };
    switch (problem) {
    case NameProblem::Empty:
        warn("Color Must Have a Name.");
        return false;
    case NameProblem::NotOneWord:
        warn("Color Name Must Be One Word.");
        return false;
    case NameProblem::NotIdentifier:
    case NameProblem::SceneWord:
        warn("Color Name Must Be a Valid Identifier.");
        return false;
    case NameProblem::TooLong:
        warn("Color Name Must Be at Most " + std::to_string(kLongestSceneIdentifier) +
             " Characters.");
        return false;
    case NameProblem::AlreadyDefined:
        platform.Beep();
        platform.ShowMessage({name + " Is Already Defined.\r"});
        return false;
    case NameProblem::None:
        return true;
    }
    // Reached only by a value that is none of the enumerators, which is refused.
    return false;
}

bool ColorCommit::AcceptSameIndexValues(const ComposedColor& color) {
    BusyGuard busy(host_.showBusy);
    std::optional<IndexTriple> values = BoxIndexValues(color.red, color.green, color.blue);
    if (!values) {
        busy.Restore();
        Tell("Invalid number.");
        return false;
    }
    // Only the first twin is named in the question, even when several entries share the index
    // values.
    std::optional<int> same = FindSameIndexValues(host_.table, *values);
    if (!same)
        return true;
    host_.platform.Beep();
    MessageAnswer answer = host_.platform.ShowMessage({"Color Has Already Been Defined As " +
                                                           host_.table.ColorName[*same] +
                                                           ".\rOK To Use Duplicate Name?",
                                                       "DUPLICATE NAME", MessageButtons::OkCancel});
    return answer == MessageAnswer::Ok;
}

bool ColorCommit::StoreAndWrite(const ComposedColor& color) {
    ColorTable& table = host_.table;
    // The same three percent texts go to the table and to the file, so the entry in memory and its
    // declaration line cannot differ.
    std::optional<std::string> pr = BoxPercentText(color.red);
    std::optional<std::string> pg = BoxPercentText(color.green);
    std::optional<std::string> pb = BoxPercentText(color.blue);
    if (!pr || !pg || !pb || table.ColorCount >= kCapacity) {
        Tell("Invalid number.");
        return false;
    }
    // Entries count from 1, so the raised count is itself the new index: with 5 entries the colour
    // goes into slot 6. The test against kCapacity has to come before this.
    StoreEntry(table, ++table.ColorCount, color.name, *pr, *pg, *pb);

    const std::string& path = host_.colorIncPath;
    AppendResult result = AppendDeclarations(path, {{color.name, *pr, *pg, *pb}}, append_);
    if (result == AppendResult::Written) {
        Tell("New Color: " + color.name + "\r" + AppendOutcomeText(result, path));
        return true;
    }
    // What is not in the file must not stay in the table either.
    if (result != AppendResult::FolderNotFound)
        RemoveLastEntry(table);
    Tell(AppendOutcomeText(result, path));
    return false;
}

} // namespace orvanel
