/*
 * Words a failed load for the user: an empty path is answered first, whatever the problem, and
 * otherwise the problem picks the sentence.
 */
#include "loadfailure.h"

#include <filesystem>

#include "settings/settingskeys.h"
#include "table/colortable.h"

namespace orvanel {

std::string LoadFailureText(const LoadFailure& failure, const std::string& colorIncPath) {
    const std::string name = std::filesystem::path(colorIncPath).filename().string();
    // With no path there is no file name to quote, so the message points to the settings key to
    // fill in.
    if (colorIncPath.empty())
        return std::string("No colour file is named: set ") + kPovColorIncKey + " in " +
               kIniFileName + ".";
    switch (failure.problem) {
    case LoadProblem::Unreadable:
        return "The colour file " + name + " cannot be read.";
    case LoadProblem::NoSemicolon:
        return "Line " + std::to_string(failure.line) + " of the colour file " + name +
               " declares a colour without \";\".";
    case LoadProblem::TooManyDeclarations:
        return "The colour file " + name + " declares more than " +
               std::to_string(kMaxDeclarations) + " colours.";
    }
    // Reached when the problem is none of the cases above; the caller then gets an empty text.
    return {};
}

} // namespace orvanel
