#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtinnames.h"
#include "scenereader.h"
#include "table/colorloader.h"
#include "table/colortable.h"

namespace orvanel {

// A colour the scene holds once the colour file is read: its name and its five components (red,
// green, blue, filter, transmit) as the renderer keeps them, in single precision.
struct FormEntry {
    std::string name;
    std::array<double, 5> components{};
};

struct FormsReading {
    // In the order the colour file first declares them.
    std::vector<FormEntry> entries;
    // Declarations the renderer would refuse or the reader could not evaluate.
    int skipped = 0;
    // Why the reading was abandoned: the file unreadable, more than 1700 colours.
    std::optional<LoadFailure> failure;
};

// The colours the colour file leaves the scene, as the renderer reads the file: every form a
// colour takes, conditionals evaluated, the last declaration of a name winning, #undef removing
// it, macros called, included files followed (names they declare are used, but only the file's
// own declarations are entries). A bare vector of three is no colour. A colour equal in name and
// value to a built-in entry is not taken again.
[[nodiscard]] FormsReading ReadColorForms(std::string_view text,
                                          const IncludeFolders& folders = {});
[[nodiscard]] FormsReading ReadColorFormsOfFile(const std::string& path,
                                                const std::vector<std::string>& library = {});

// The table from the reader of every form: the built-in entries, then one entry per colour taken.
// A built-in entry has the filter and transmit of the file's own declaration of its name, where
// that gives the entry's red, green and blue; Clear lets all light through, as the stock colours
// declare it, unless the file says otherwise.
// Abandoned, leaving the table untouched: the file unreadable, more than 1700 colours.
[[nodiscard]] LoadResult LoadAllColorForms(ColorTable& table, const std::string& path,
                                           LoadFailure* failure = nullptr,
                                           const std::vector<std::string>& library = {});
[[nodiscard]] LoadResult LoadAllColorFormsFromText(ColorTable& table, std::string_view text,
                                                   LoadFailure* failure = nullptr);

// What the line loader leaves unread that the scene holds: colours no declaration line gives
// (missed), and declaration lines whose colour the scene holds with other values (different).
struct UnreadColors {
    int missed = 0;
    int different = 0;
    // False, and nothing counted, when the file declares more names than the count may hold
    // (about 20,000): it is read in a few MB however long it is, and says so rather
    // than give a count of part of the file.
    bool counted = true;
    [[nodiscard]] bool operator==(const UnreadColors&) const = default;
};
// None when either reading would be abandoned or the file cannot be read.
[[nodiscard]] UnreadColors UnreadColorsIn(std::string_view text);
[[nodiscard]] UnreadColors UnreadColorsOfFile(const std::string& path,
                                              const std::vector<std::string>& library = {});

} // namespace orvanel
