#pragma once

#include <optional>
#include <string>

namespace orvanel {

// Why a load of the colour file was abandoned, told in a line of text for the user.
enum class LoadProblem { NoFileNamed, Unreadable, NoSemicolon, TooManyDeclarations };

struct LoadFailure {
    LoadProblem problem = LoadProblem::Unreadable;
    // The line, counted from 1, of a declaration without ";".
    int line = 0;
};

// Reads the colour file again to find why its load was abandoned; no value when it now loads.
[[nodiscard]] std::optional<LoadFailure> FindLoadFailure(const std::string& colorIncPath);

// The reason, naming the colour file by its file name.
[[nodiscard]] std::string LoadFailureText(const LoadFailure& failure,
                                          const std::string& colorIncPath);

} // namespace orvanel
