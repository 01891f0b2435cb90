#include "normalize.h"

#include <charconv>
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
    if (std::fabs(*value) > std::numeric_limits<float>::max())
        return PercentText(*value).value_or(component);
    return PercentText(static_cast<float>(*value));
}

std::string NormalizedExactComponent(const std::string& component) {
    std::optional<double> value = ParseNumber(component);
    if (!value || *value == 0 || std::fabs(*value) > std::numeric_limits<float>::max())
        return NormalizedComponent(component);
    // The shortest digits that give the single-precision value back.
    char digits[64];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, static_cast<float>(*value),
                                      std::chars_format::fixed);
    if (error != std::errc{})
        return NormalizedComponent(component);
    std::string text(digits, end);
    if (text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

void NormalizeComponents(ColorTable& table) {
    for (int i = 1; i <= table.ColorCount; ++i) {
        for (auto* column : {&table.ColorRed, &table.ColorGreen, &table.ColorBlue})
            (*column)[i] = table.KeepsDigits[i] ? NormalizedExactComponent((*column)[i])
                                                : NormalizedComponent((*column)[i]);
    }
}

} // namespace orvanel
