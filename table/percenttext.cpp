/*
 * Writes numbers as decimal texts without an exponent. PercentText goes through Format, which
 * takes a fixed count of significant digits, rounds them as text to six decimals and then places
 * the point. ExactPercentText bypasses this and lets to_chars choose the digits.
 */
#include "percenttext.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orvanel {

namespace {

constexpr int kDecimals = 6;

// Decimal digits of a value with a fixed count of significant digits, and the power of ten of
// the first digit.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The scientific form has one digit before the point: 0.5 with seven digits is "5.000000e-01",
// giving the digits "5000000" and the exponent -1.
Decimal ToDecimal(double value, int significant) {
    char buffer[64];
    std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer - 1, value,
                                             std::chars_format::scientific, significant - 1);
    *end.ptr = '\0';
    Decimal result;
    const char* p = buffer;
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            result.digits += *p;
    }
    result.exponent = std::atoi(p + 1);
    return result;
}

// Digits of the value scaled by 10^6, rounded half away from zero on the decimal digits.
std::string ScaledDigits(const Decimal& decimal) {
    // The count of digits down to the sixth decimal: 6 for 0.5, 8 for 12.5. Below 0 the value is
    // less than half a unit of that decimal. At 0 the first digit still decides: 0.0000005 becomes
    // "1", one millionth.
    int kept = decimal.exponent + 1 + kDecimals;
    if (kept < 0)
        return "0";
    std::string digits = decimal.digits;
    if (kept >= static_cast<int>(digits.size()))
        return digits + std::string(kept - digits.size(), '0');
    bool roundUp = digits[kept] >= '5';
    digits.resize(kept);
    if (roundUp) {
        int pos = kept - 1;
        // The carry runs through the nines: 0.9999996 keeps "999999", turns it into zeros and
        // gains a leading 1, giving "1000000".
        while (pos >= 0 && digits[pos] == '9')
            digits[pos--] = '0';
        if (pos < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[pos];
    }
    return digits.empty() ? "0" : digits;
}

std::string Format(double value, int significant) {
    Decimal decimal = ToDecimal(value, significant);
    std::string scaled = ScaledDigits(decimal);
    // Seven digits at least, so that one is left for the integer part: "1" becomes "0000001" and
    // then "0.000001".
    if (scaled.size() <= kDecimals)
        scaled.insert(0, kDecimals + 1 - scaled.size(), '0');
    std::string integerPart = scaled.substr(0, scaled.size() - kDecimals);
    std::string fraction = scaled.substr(scaled.size() - kDecimals);
    while (fraction.size() > 1 && fraction.back() == '0')
        fraction.pop_back();
    integerPart.erase(0, std::min(integerPart.find_first_not_of('0'), integerPart.size() - 1));
    // A negative value that rounds to nothing loses its sign, so "-0.0" is not written.
    bool zero = integerPart == "0" && fraction == "0";
    return (decimal.negative && !zero ? "-" : "") + integerPart + "." + fraction;
}

} // namespace

std::string PercentText(float value) { return Format(value, 7); }

std::optional<std::string> PercentText(double value) {
    // ToDecimal reads up to the "e" of the exponent, which the text of an infinity or a NaN lacks.
    if (!std::isfinite(value))
        return std::nullopt;
    return Format(value, 15);
}

std::string ExactPercentText(float value) {
    // Negative zero compares equal to 0 too and so gets no sign.
    if (value == 0)
        return "0.0";
    char digits[64];
    // Without a precision, to_chars writes the shortest digits that read back as the same float. A
    // whole number comes without a point and gets ".0" below.
    auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    if (error != std::errc{})
        return PercentText(value);
    std::string text(digits, end);
    if (text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

} // namespace orvanel
