/*
 * Rewrites colour components as percent texts, one word at a time or for all the entries of a
 * table that do not keep their digits.
 */
#include "normalize.h"

#include <cmath>
#include <limits>
#include <optional>

#include "numbertext.h"
#include "percenttext.h"

namespace orvanel {

std::string NormalizedComponent(const std::string& component) {
    std::optional<double> value = ParseNumber(component);
    if (!value)
        return "0.0";
    // A number beyond the float range cannot be cast to float, so it is written from the double.
    if (std::fabs(*value) > std::numeric_limits<float>::max())
        return PercentText(*value).value_or(component);
    return PercentText(static_cast<float>(*value));
}

void NormalizeComponents(ColorTable& table) {
    for (int i = 1; i <= table.ColorCount; ++i) {
        for (auto* column : {&table.ColorRed, &table.ColorGreen, &table.ColorBlue})
            if (!table.KeepsDigits[i])
                (*column)[i] = NormalizedComponent((*column)[i]);
    }
}

} // namespace orvanel
