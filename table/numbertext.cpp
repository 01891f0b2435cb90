/*
 * Checks the shape of a number by hand before std::from_chars converts it, so that spellings such
 * as inf or nan, and trailing characters, are refused. ParseNumber takes off the sign and walks
 * over mantissa and exponent, while ParseBoxNumber lets only a bare mantissa pass. Both end in
 * Convert.
 */
#include "numbertext.h"

#include <charconv>
#include <cmath>
#include <string>

namespace orvanel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// Length of the leading "digits[.digits]" or ".digits" part, 0 if there is none.
std::size_t MantissaLength(std::string_view text) {
    std::size_t pos = SkipDigits(text, 0);
    bool digits = pos > 0;
    if (pos < text.size() && text[pos] == '.') {
        std::size_t after = SkipDigits(text, pos + 1);
        // A point alone is no number: at least one side of it must have digits.
        digits = digits || after > pos + 1;
        pos = after;
    }
    return digits ? pos : 0;
}

std::optional<double> Convert(std::string_view text, bool negativeExponent) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars reports too large and too small alike, so the exponent's sign decides:
    // 1e-400 becomes 0, 1e400 gives no value.
    if (error == std::errc::result_out_of_range)
        return negativeExponent ? std::optional<double>(0.0) : std::nullopt;
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> ParseNumber(std::string_view text) {
    bool negative = false;
    // std::from_chars takes no leading plus, so the sign is removed here; a second sign then fails
    // as an empty mantissa.
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::size_t mantissa = MantissaLength(text);
    if (mantissa == 0)
        return std::nullopt;
    bool negativeExponent = false;
    std::size_t pos = mantissa;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        std::size_t digitsEnd = SkipDigits(text, pos);
        // An exponent mark needs digits: "1e" and "1e+" are refused.
        if (digitsEnd == pos)
            return std::nullopt;
        pos = digitsEnd;
    }
    if (pos != text.size())
        return std::nullopt;
    std::optional<double> value = Convert(text, negativeExponent);
    if (value && negative)
        *value = -*value;
    return value;
}

std::optional<double> ParseBoxNumber(std::string_view text) {
    if (text.empty() || MantissaLength(text) != text.size())
        return std::nullopt;
    return Convert(text, false);
}

double RoundHalfEven(double value) {
    double lower = std::floor(value);
    double fraction = value - lower;
    if (fraction < 0.5)
        return lower;
    if (fraction > 0.5)
        return lower + 1;
    // Holds below zero too: -2.5 has the odd floor -3 and so gives -2.
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

} // namespace orvanel
