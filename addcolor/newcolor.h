#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "scene/otherdeclarations.h"
#include "table/colortable.h"

namespace orvanel {

// What is wrong with a new colour's name, tested in this order; the name itself, spaces
// included, is what is compared with the table. A word of the scene language is no identifier a
// colour may have; a name longer than the renderer reads would stop every scene. The names the
// sample include declares for itself, and those the colour file declares besides its colours
// (macros, say), count as defined.
enum class NameProblem {
    None,
    Empty,
    NotOneWord,
    NotIdentifier,
    SceneWord,
    TooLong,
    AlreadyDefined
};
[[nodiscard]] NameProblem CheckNewName(const ColorTable& table, const std::string& name,
                                       const OtherDeclarations& declarations = {});
// What the colour file at path declares besides its colours, answering for each new name as
// CheckNewName reads it, however many names the file declares.
// library: the renderer's include folders, where the file's includes are looked for after its
// own folder.
[[nodiscard]] OtherDeclarations
DeclarationsForNewNames(const std::string& path, const std::vector<std::string>& names,
                        const std::vector<std::string>& library = {});

// The index values a component box stands for: its number rounded halves to even.
struct IndexTriple {
    long long red = 0;
    long long green = 0;
    long long blue = 0;
    auto operator<=>(const IndexTriple&) const = default;
};

// The table's names and each entry's index values, looked up at once rather than by a pass over
// the table: for checking many new colours, each against the table and those added before it.
// Ordered containers, so that no crafted names or values can make a look-up slow.
class TableIndex {
public:
    explicit TableIndex(const ColorTable& table);
    // Takes in entry i, just stored.
    void Add(const ColorTable& table, int i);
    [[nodiscard]] bool HasName(std::string_view name) const;
    // The first entry whose components give these index values, as FindSameIndexValues.
    [[nodiscard]] std::optional<int> FirstWithIndexValues(IndexTriple values) const;

private:
    std::set<std::string, std::less<>> names_;
    std::map<IndexTriple, int> firstWithValues_;
};
// CheckNewName with the table's names looked up in its index.
[[nodiscard]] NameProblem CheckNewName(const TableIndex& index, const std::string& name,
                                       const OtherDeclarations& declarations = {});
// No value when a box holds no number.
[[nodiscard]] std::optional<IndexTriple>
BoxIndexValues(std::string_view red, std::string_view green, std::string_view blue);
// The first opaque entry whose components give the same index values.
[[nodiscard]] std::optional<int> FindSameIndexValues(const ColorTable& table, IndexTriple values);

// The percent text of a box's number as typed; no value for a box that holds no number.
[[nodiscard]] std::optional<std::string> BoxPercentText(std::string_view box);

} // namespace orvanel
