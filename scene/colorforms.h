#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/colorloader.h"
#include "table/colortable.h"

namespace orvanel {

// A colour the reader of every form took: its name, its red, green and blue (filter and
// transmit are not kept), and where its declaration stands in the text.
struct FormEntry {
    std::string name;
    std::array<double, 3> rgb{};
    // Each component as the text writes it, where it is a plain number; empty where computed.
    // They point into the text read.
    std::array<std::string_view, 3> written{};
    // The scene cannot use the name as a pigment: as the file leaves it, it holds a bare vector
    // or no colour at all.
    bool pigmentFromValues = false;
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct FormsReading {
    std::vector<FormEntry> entries;
    // Declarations that are no colour or could not be evaluated.
    int skipped = 0;
    // Why the reading was abandoned: a colour declared without ";", more than 1700 colours.
    std::optional<LoadFailure> failure;
};

// Every colour the text declares at its top level, as the renderer reads it: "#declare" and
// "#local" of a colour in any of its forms ("color", "rgb" and its kin, "srgb" ones made linear,
// "red ... blue ..." in any order, a bare vector, a name declared before and sums of these),
// comments skipped, conditionals not evaluated, macro bodies and included files not read. A
// colour equal in name and value to a built-in entry is not taken again.
[[nodiscard]] FormsReading ReadColorForms(std::string_view text);

// The table from the reader of every form: the built-in entries, then one entry per colour taken.
// Abandoned, leaving the table untouched, as the line loader is: the file unreadable, a colour
// without ";", more than 1700 colours.
[[nodiscard]] LoadResult LoadAllColorForms(ColorTable& table, const std::string& path,
                                           LoadFailure* failure = nullptr);
[[nodiscard]] LoadResult LoadAllColorFormsFromText(ColorTable& table, std::string_view text,
                                                   LoadFailure* failure = nullptr);

// The colours the reader of every form takes that no declaration line of the line loader holds;
// 0 when that reading would be abandoned or the file cannot be read.
[[nodiscard]] int ColorsInOtherForms(std::string_view text);
[[nodiscard]] int ColorsInOtherFormsOfFile(const std::string& path);

} // namespace orvanel
