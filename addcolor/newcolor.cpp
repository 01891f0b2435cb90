#include "newcolor.h"

#include "render/sampleinclude.h"
#include "scene/identifier.h"
#include "table/conversions.h"
#include "table/declarationline.h"
#include "table/numbertext.h"
#include "table/percenttext.h"

namespace orvanel {

namespace {

std::optional<long long> BoxIndexValue(std::string_view box) {
    std::optional<double> number = ParseBoxNumber(box);
    if (!number || *number > 1e15)
        return std::nullopt;
    return static_cast<long long>(RoundHalfEven(*number));
}

bool HasIndexValues(const ColorTable& table, int i, IndexTriple values) {
    return PercentToIndex(table.ColorRed[i]) == values.red &&
           PercentToIndex(table.ColorGreen[i]) == values.green &&
           PercentToIndex(table.ColorBlue[i]) == values.blue;
}

} // namespace

NameProblem CheckNewName(const ColorTable& table, const std::string& name,
                         const OtherDeclarations& declarations) {
    std::string_view trimmed = TrimSpaces(name);
    if (trimmed.empty())
        return NameProblem::Empty;
    if (trimmed.find(' ') != std::string_view::npos)
        return NameProblem::NotOneWord;
    if (!IsSceneIdentifier(trimmed))
        return IsReservedWord(trimmed) ? NameProblem::SceneWord : NameProblem::NotIdentifier;
    if (trimmed.size() > kLongestSceneIdentifier)
        return NameProblem::TooLong;
    if (IsSampleIncludeName(trimmed) || declarations.names.contains(trimmed))
        return NameProblem::AlreadyDefined;
    for (int i = 1; i <= table.ColorCount; ++i) {
        if (table.ColorName[i] == name)
            return NameProblem::AlreadyDefined;
    }
    return NameProblem::None;
}

std::optional<IndexTriple> BoxIndexValues(std::string_view red, std::string_view green,
                                          std::string_view blue) {
    std::optional<long long> r = BoxIndexValue(red);
    std::optional<long long> g = BoxIndexValue(green);
    std::optional<long long> b = BoxIndexValue(blue);
    if (!r || !g || !b)
        return std::nullopt;
    return IndexTriple{*r, *g, *b};
}

std::optional<int> FindSameIndexValues(const ColorTable& table, IndexTriple values) {
    for (int i = 1; i <= table.ColorCount; ++i) {
        if (HasIndexValues(table, i, values))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> BoxPercentText(std::string_view box) {
    if (!ParseBoxNumber(box))
        return std::nullopt;
    std::optional<double> percent = IndexToPercent(box);
    return percent ? PercentText(*percent) : std::nullopt;
}

} // namespace orvanel
