/*
 * Joins a table entry's component strings into the text for the clipboard or for display.
 * MakeCopyText finds the entry by name, has MakeComponents fetch or convert its red, green and
 * blue, and lays them out in the form asked for, while ComponentText takes the entry's index and
 * needs no lookup. Both add filter and transmit when IsSeeThrough holds for the entry, except in
 * the index form of MakeCopyText.
 */
#include "copytext.h"

#include <array>
#include <optional>
#include <utility>

#include "table/conversions.h"
#include "table/declarationline.h"
#include "table/findcolor.h"
#include "table/percenttext.h"

namespace orvanel {

namespace {

constexpr const char* kCrLf = "\r\n";

using Components = std::array<std::string, 3>;

std::array<const ColorTable::Column*, 3> ColumnsOf(const ColorTable& table) {
    return {&table.ColorRed, &table.ColorGreen, &table.ColorBlue};
}

// Each component is its own step: a missing entry or a failed conversion fails that step only.
Components MakeComponents(const ColorTable& table, std::optional<int> i, bool indexForm,
                          int& failedSteps) {
    // Parts start empty and a failed step leaves its part so. A name that is not in the table
    // therefore costs three steps, and its index form reads "<, , >/255".
    Components parts;
    auto columns = ColumnsOf(table);
    for (std::size_t c = 0; c < parts.size(); ++c) {
        if (!i) {
            ++failedSteps;
            continue;
        }
        const std::string& stored = (*columns[c])[*i];
        if (!indexForm) {
            parts[c] = stored;
            continue;
        }
        std::optional<std::string> index = IndexText(stored);
        if (index)
            parts[c] = std::move(*index);
        else
            ++failedSteps;
    }
    return parts;
}

} // namespace

std::array<std::string, 2> SeeThroughComponents(const ColorTable& table, int index) {
    return {PercentText(table.ColorFilter[index]), PercentText(table.ColorTransmit[index])};
}

CopyText MakeCopyText(const ColorTable& table, const std::string& name, CopyForm form,
                      bool declare) {
    CopyText result;
    std::string pigment = "pigment {color " + name + "}";
    // The name forms return before the lookup, so they report no failed step even for a name the
    // table lacks.
    if (form == CopyForm::Name) {
        result.text = declare ? pigment : name;
        return result;
    }
    bool indexForm = form == CopyForm::Index;
    // With no match there is no index to read the columns by, so i is tested before IsSeeThrough
    // and such a name ends in the last branch.
    std::optional<int> i = FindColor(table, name);
    Components p = MakeComponents(table, i, indexForm, result.failedSteps);
    if (indexForm) {
        // Index values have no room for filter and transmit; the colour menu says so.
        std::string vector = "<" + p[0] + ", " + p[1] + ", " + p[2] + ">/255";
        result.text =
            declare ? "#declare " + name + " = color " + vector + ";" + kCrLf + pigment : vector;
    } else if (i && IsSeeThrough(table, *i)) {
        auto [f, t] = SeeThroughComponents(table, *i);
        result.text = declare ? "#declare " + name + " = color red " + p[0] + " green " + p[1] +
                                    " blue " + p[2] + " filter " + f + " transmit " + t + ";" +
                                    kCrLf + pigment
                              : p[0] + ", " + p[1] + ", " + p[2] + ", " + f + ", " + t;
    } else {
        // No kCrLf is added here, unlike in the declarations above: any break before the pigment
        // has to come from DeclarationLine itself.
        result.text = declare ? DeclarationLine({name, p[0], p[1], p[2]}) + pigment
                              : p[0] + ", " + p[1] + ", " + p[2];
    }
    return result;
}

std::string ComponentText(const ColorTable& table, int index, bool indexForm) {
    const std::pair<const char*, const ColorTable::Column*> labelled[] = {
        {"r: ", &table.ColorRed}, {"g: ", &table.ColorGreen}, {"b: ", &table.ColorBlue}};
    std::string text;
    for (const auto& [label, column] : labelled) {
        const std::string& stored = (*column)[index];
        // A component that has no index text leaves its label with nothing after it, and unlike in
        // MakeCopyText the failure is not counted.
        text.append(label).append(indexForm ? IndexText(stored).value_or("") : stored).append("  ");
    }
    if (!IsSeeThrough(table, index))
        return text;
    // Filter and transmit are fractions in either form, as scenes write them.
    auto [f, t] = SeeThroughComponents(table, index);
    return text + "f: " + f + "  t: " + t + "  ";
}

} // namespace orvanel
