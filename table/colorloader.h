#pragma once

#include <string>
#include <string_view>

#include "colortable.h"

namespace orvanel {

enum class LoadResult { Completed, Abandoned };

// Why a load was abandoned.
enum class LoadProblem { Unreadable, NoSemicolon, TooManyDeclarations };
struct LoadFailure {
    LoadProblem problem = LoadProblem::Unreadable;
    // The line, counted from 1, of a declaration without ";".
    int line = 0;
};

// Built-in entries, then one entry per declaration line, the file read line by line. An abandoned
// load (the file unreadable or not a regular file, a declaration line without ";", more than 1700
// declaration lines) stops reading at once and leaves the table untouched.
// The reason of an abandoned load goes to failure when one is given.
[[nodiscard]] LoadResult LoadColorTable(ColorTable& table, const std::string& path,
                                        LoadFailure* failure = nullptr);
[[nodiscard]] LoadResult LoadColorTableFromText(ColorTable& table, std::string_view text,
                                                LoadFailure* failure = nullptr);

} // namespace orvanel
