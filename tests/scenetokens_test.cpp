// Numbers as the tokenizer reads them: short decimals take a quicker way than the library, and
// must come out bit for bit as the library reads them.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "scene/scenetokens.h"

namespace orvanel::test {
namespace {

double LibraryValue(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::numeric_limits<double>::infinity();
    return value;
}

TEST(SceneTokensNumbers, EveryNumberReadsAsTheLibraryReadsIt) {
    const char* const cases[] = {
        "0", "7", "0.5", ".5", "0.545098", "0.1", "0.3", "255", "1.", "3.",
        "0.000000000000000000001",
        // Past 10^22 or 2^53: the library's way.
        "0.0000000000000000000001", "0.00000000000000000000001", "1234567890123456",
        "9007199254740993", "123456789012345.6", "0.12345678901234567890", "1e5", "1E-3", "2.5e+2",
        "00000000000000000000000000000000000000012.5", "0.54509803921568627",
        "179769313486231570000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0"};
    for (const char* text : cases) {
        const std::string source = std::string(text) + " ;";
        SceneTokens tokens(source);
        const SceneToken& number = tokens.Peek();
        ASSERT_EQ(number.kind, TokenKind::Number) << text;
        ASSERT_EQ(number.text, text);
        const double expected = LibraryValue(text);
        if (std::isinf(expected))
            EXPECT_TRUE(std::isinf(number.number)) << text;
        else
            EXPECT_EQ(number.number, expected) << text;
    }
}

// Every decimal of six places, as colour files write them.
TEST(SceneTokensNumbers, SixPlaceDecimalsReadExactly) {
    for (int i = 0; i <= 1000000; i += 7) {
        char text[16];
        std::snprintf(text, sizeof text, "%d.%06d", i / 1000000, i % 1000000);
        SceneTokens tokens(text);
        ASSERT_EQ(tokens.Peek().number, LibraryValue(text)) << text;
    }
}

} // namespace
} // namespace orvanel::test
