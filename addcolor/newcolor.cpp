/*
 * Holds the rules for a new colour: whether its name may be used, whether an entry already has its
 * index values, and what percent text its boxes give. Both CheckNewName overloads share the tests
 * of the name's form and of the file's declarations, and differ only in how they look up the
 * table's names: by a pass over the table, or in a TableIndex. The index answers as the table does
 * only while each newly stored entry is passed to Add.
 */
#include "newcolor.h"

#include "base/trim.h"
#include "render/sampleinclude.h"
#include "scene/identifier.h"
#include "table/conversions.h"
#include "table/numbertext.h"
#include "table/percenttext.h"

namespace orvanel {

namespace {

std::optional<long long> BoxIndexValue(std::string_view box) {
    std::optional<double> number = ParseBoxNumber(box);
    // The limit comes before the cast because converting a double too large for long long is
    // undefined. Halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
    if (!number || *number > 1e15)
        return std::nullopt;
    return static_cast<long long>(RoundHalfEven(*number));
}

// A composed colour is opaque: an entry with filter or transmit is never the same.
bool HasIndexValues(const ColorTable& table, int i, IndexTriple values) {
    // A component without an index value gives an empty optional, which equals no number, so such
    // an entry never matches.
    return !IsSeeThrough(table, i) && PercentToIndex(table.ColorRed[i]) == values.red &&
           PercentToIndex(table.ColorGreen[i]) == values.green &&
           PercentToIndex(table.ColorBlue[i]) == values.blue;
}

// Every test of a new name but the one against the table's names.
NameProblem NameFormProblem(const std::string& name, const OtherDeclarations& declarations) {
    std::string_view trimmed = TrimSpaces(name);
    if (trimmed.empty())
        return NameProblem::Empty;
    if (trimmed.find(' ') != std::string_view::npos)
        return NameProblem::NotOneWord;
    // The reserved words are looked up only after the identifier test fails, to choose the more
    // exact of the two reasons.
    if (!IsSceneIdentifier(trimmed))
        return IsReservedWord(trimmed) ? NameProblem::SceneWord : NameProblem::NotIdentifier;
    if (trimmed.size() > kLongestSceneIdentifier)
        return NameProblem::TooLong;
    if (IsSampleIncludeName(trimmed) || declarations.notColors.contains(trimmed))
        return NameProblem::AlreadyDefined;
    return NameProblem::None;
}

// A colour of the file that the table does not hold (one in another form) would be declared
// again; one the table holds is compared by the name as typed, as the table's are.
bool DeclaredOutsideTable(std::string_view trimmed, bool tableHoldsTrimmed,
                          const OtherDeclarations& declarations) {
    return declarations.names.contains(trimmed) && !tableHoldsTrimmed;
}

} // namespace

NameProblem CheckNewName(const ColorTable& table, const std::string& name,
                         const OtherDeclarations& declarations) {
    if (NameProblem problem = NameFormProblem(name, declarations); problem != NameProblem::None)
        return problem;
    const std::string_view trimmed = TrimSpaces(name);
    // One pass answers two questions: whether an entry has the name exactly as typed, which
    // refuses it at once, and whether one has it without outer spaces. A name the file declares
    // but no entry holds is refused after the loop.
    bool tableHoldsTrimmed = false;
    for (int i = 1; i <= table.ColorCount; ++i) {
        if (table.ColorName[i] == name)
            return NameProblem::AlreadyDefined;
        tableHoldsTrimmed = tableHoldsTrimmed || table.ColorName[i] == trimmed;
    }
    return DeclaredOutsideTable(trimmed, tableHoldsTrimmed, declarations)
               ? NameProblem::AlreadyDefined
               : NameProblem::None;
}

OtherDeclarations DeclarationsForNewNames(const std::string& path,
                                          const std::vector<std::string>& names,
                                          const std::vector<std::string>& library) {
    // The names are trimmed because NameFormProblem and DeclaredOutsideTable look up the trimmed
    // form in the result.
    std::vector<std::string> asked;
    asked.reserve(names.size());
    for (const std::string& name : names)
        asked.emplace_back(TrimSpaces(name));
    return OtherDeclarationsOf(path, library, asked);
}

TableIndex::TableIndex(const ColorTable& table) {
    for (int i = 1; i <= table.ColorCount; ++i)
        Add(table, i);
}

// Entry i must already be stored in the table. Nothing here takes an entry out again, so an index
// is out of date once the table loses one.
void TableIndex::Add(const ColorTable& table, int i) {
    names_.insert(table.ColorName[i]);
    // An entry without index values, or one with filter or transmit, is never the same as a
    // composed colour.
    if (IsSeeThrough(table, i))
        return;
    const std::optional<IndexValue> values[] = {PercentToIndex(table.ColorRed[i]),
                                                PercentToIndex(table.ColorGreen[i]),
                                                PercentToIndex(table.ColorBlue[i])};
    // try_emplace keeps the entry already there. As the constructor adds in rising order, the
    // lowest index wins, just as in FindSameIndexValues.
    if (values[0].has_value() && values[1].has_value() && values[2].has_value())
        firstWithValues_.try_emplace(
            IndexTriple{values[0].value(), values[1].value(), values[2].value()}, i);
}

bool TableIndex::HasName(std::string_view name) const { return names_.contains(name); }

std::optional<int> TableIndex::FirstWithIndexValues(IndexTriple values) const {
    auto found = firstWithValues_.find(values);
    return found == firstWithValues_.end() ? std::nullopt : std::optional<int>(found->second);
}

NameProblem CheckNewName(const TableIndex& index, const std::string& name,
                         const OtherDeclarations& declarations) {
    if (NameProblem problem = NameFormProblem(name, declarations); problem != NameProblem::None)
        return problem;
    // The exact name is looked up first and the trimmed one only for the file's declarations, so
    // both overloads give the same answer for the same table.
    if (index.HasName(name))
        return NameProblem::AlreadyDefined;
    const std::string_view trimmed = TrimSpaces(name);
    return DeclaredOutsideTable(trimmed, index.HasName(trimmed), declarations)
               ? NameProblem::AlreadyDefined
               : NameProblem::None;
}

// There is no upper limit of 255 here: a box with 300 gives 300, and the caller has to test the
// range itself.
std::optional<IndexTriple> BoxIndexValues(std::string_view red, std::string_view green,
                                          std::string_view blue) {
    std::optional<long long> r = BoxIndexValue(red);
    std::optional<long long> g = BoxIndexValue(green);
    std::optional<long long> b = BoxIndexValue(blue);
    if (!r || !g || !b)
        return std::nullopt;
    return IndexTriple{*r, *g, *b};
}

// Runs upward from entry 1, so the lowest matching index is returned when several entries share
// the values.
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
    // The percent is worked out from the box's text and not from the rounded index value, so a
    // fraction such as 127.5 is not first turned into 128 as it is in BoxIndexValues.
    std::optional<double> percent = IndexToPercent(box);
    return percent ? PercentText(*percent) : std::nullopt;
}

} // namespace orvanel
