#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/filewrite.h"
#include "base/platform.h"
#include "newcolor.h"
#include "table/colortable.h"
#include "table/declarationline.h"

namespace orvanel {

// The composed colour as the dialog's boxes hold it.
struct ComposedColor {
    std::string name;
    std::string red;
    std::string green;
    std::string blue;
};

// What a commit works on: the table, the colour file, the platform's boxes and beep, and the
// busy cursor (shown with true, restored with false).
struct CommitHost {
    ColorTable& table;
    const std::string& colorIncPath;
    Platform& platform;
    std::function<void(bool busy)> showBusy;
    // The renderer's include folders as the settings name them now, where the colour file's
    // includes are looked for after its own folder; none when not given.
    std::function<std::vector<std::string>()> libraryFolders = {};

    [[nodiscard]] std::vector<std::string> LibraryFolders() const {
        return libraryFolders ? libraryFolders() : std::vector<std::string>();
    }
};

// Appends the colours' declaration lines to the colour file in one write, after ending a last
// line that has no end; a write that fails leaves the file's bytes as they were. Every writer of
// new colours goes through here, so all of them write the same lines.
[[nodiscard]] AppendResult AppendDeclarations(const std::string& path,
                                              const std::vector<Declaration>& colors,
                                              const AppendCalls& append);
// What the user is told of an append of new colours to the colour file at path: where they were
// written, "File Not Found." for a missing folder, or that the file could not be written (and may
// be damaged). Add and the palette import both say it.
[[nodiscard]] std::string AppendOutcomeText(AppendResult result, const std::string& path);

// Tells the user what is wrong with a new name, as the add dialog does; false when a box was
// shown. Every writer of new names goes through here.
[[nodiscard]] bool NameIsAccepted(Platform& platform, NameProblem problem, const std::string& name);

// Commits a composed colour: checks it, asks about a twin, stores it as the table's last entry
// and appends its declaration line to the colour file, telling the user each outcome.
class ColorCommit {
public:
    explicit ColorCommit(CommitHost host, AppendCalls append = {})
        : host_(std::move(host)), append_(std::move(append)) {}

    // True when the colour went into the file, so the name list is to be refilled.
    [[nodiscard]] bool Commit(const ComposedColor& color);

private:
    [[nodiscard]] bool AcceptSameIndexValues(const ComposedColor& color);
    [[nodiscard]] bool StoreAndWrite(const ComposedColor& color);
    void Tell(const std::string& text);

    CommitHost host_;
    AppendCalls append_;
};

} // namespace orvanel
