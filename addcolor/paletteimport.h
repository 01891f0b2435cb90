#pragma once

#include <string>
#include <vector>

#include "addcolor/commit.h"
#include "colour/gimppalette.h"
#include "scene/otherdeclarations.h"
#include "table/colortable.h"
#include "table/declarationline.h"

namespace orvanel {

// Why a palette's colour is not added.
enum class SkipReason {
    AlreadyDefined,
    SceneWord,
    NotValidName,
    TooLong,
    NoName,
    ValueAbove255,
    ValueBelow0,
    Malformed,
    LineTooLong,
    TableFull
};

struct SkippedColor {
    int line = 0;
    // The palette's name, and the one it was made into where that differs.
    std::string name;
    std::string identifier;
    SkipReason reason{};
};

struct ImportedColor {
    int line = 0;
    std::string paletteName;
    // Its name and percent texts, as the colour file is to declare them.
    Declaration declared;
    // The entry of the same index values that came first, as the duplicate question names it;
    // empty when there is none.
    std::string twin;
};

// What an import adds and what it skips, line by line, checked as the add dialog's OK checks a
// colour against the table and the colours added before it.
struct ImportPlan {
    std::vector<ImportedColor> added;
    std::vector<SkippedColor> skipped;
};

// declarations are what the colour file declares besides its colours, as the add dialog's OK
// reads them.
[[nodiscard]] ImportPlan PlanPaletteImport(const ColorTable& table,
                                           const OtherDeclarations& declarations,
                                           const std::vector<PaletteLine>& lines);

// Reads the palette at path and adds its colours to the table and to the colour file in one
// write, then tells the user in one message what was added and what was skipped. True when
// colours were added, so the name list is to be refilled.
[[nodiscard]] bool ImportPalette(const CommitHost& host, const std::string& palettePath,
                                 const AppendCalls& append = {});

} // namespace orvanel
