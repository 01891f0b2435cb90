#include "loadfailure.h"

#include <filesystem>

#include "table/colortable.h"
#include "table/declarationline.h"
#include "table/readfile.h"
#include "table/textlines.h"

namespace orvanel {

std::optional<LoadFailure> FindLoadFailure(const std::string& colorIncPath) {
    if (colorIncPath.empty())
        return LoadFailure{LoadProblem::NoFileNamed};
    std::optional<std::string> text = ReadWholeFile(colorIncPath);
    if (!text)
        return LoadFailure{LoadProblem::Unreadable};
    int lineNumber = 0;
    int declarations = 0;
    for (std::string_view line : SplitLines(*text)) {
        ++lineNumber;
        if (!IsDeclarationLine(line))
            continue;
        if (line.find(';') == std::string_view::npos)
            return LoadFailure{LoadProblem::NoSemicolon, lineNumber};
        if (++declarations > kMaxDeclarations)
            return LoadFailure{LoadProblem::TooManyDeclarations};
    }
    return std::nullopt;
}

std::string LoadFailureText(const LoadFailure& failure, const std::string& colorIncPath) {
    const std::string name = std::filesystem::path(colorIncPath).filename().string();
    switch (failure.problem) {
    case LoadProblem::NoFileNamed:
        return "No colour file is named: set PovColorInc in Orvanel.ini.";
    case LoadProblem::Unreadable:
        return "The colour file " + name + " cannot be read.";
    case LoadProblem::NoSemicolon:
        return "Line " + std::to_string(failure.line) + " of the colour file " + name +
               " declares a colour without \";\".";
    case LoadProblem::TooManyDeclarations:
        return "The colour file " + name + " declares more than " +
               std::to_string(kMaxDeclarations) + " colours.";
    }
    return {};
}

} // namespace orvanel
