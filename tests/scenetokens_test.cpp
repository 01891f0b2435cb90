// Numbers as the tokenizer reads them: short decimals take a quicker way than the library, and
// must come out bit for bit as the library reads them.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "scene/scenetokens.h"
#include "support/tempfolder.h"

namespace orvanel::test {
namespace {

// Reads the text with the library, as the yardstick for the tokenizer's numbers. A number out of
// range leaves the value untouched, so without the check it would come back as 0. Infinity is
// returned instead, and also when characters are left over, so a case the library can't read whole
// isn't compared by its first digits.
double LibraryValue(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::numeric_limits<double>::infinity();
    return value;
}

TEST(SceneTokensNumbers, EveryNumberReadsAsTheLibraryReadsIt) {
    // A double holds powers of ten up to 10^22 and whole numbers up to 2^53 exactly, and one
    // division of two such values rounds once. The cases lie on both sides of these limits:
    // 9007199254740993 is 2^53 + 1, which no double holds.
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
        // The space and the semicolon make the number end at another character. The six-place test
        // below covers a number that ends with the text.
        const std::string source = std::string(text) + " ;";
        SceneTokens tokens(source);
        const SceneToken& number = tokens.Peek();
        ASSERT_EQ(number.kind, TokenKind::Number) << text;
        // The token must take the literal whole: "1." with its point, "2.5e+2" with its sign and
        // exponent.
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
    // Steps of 7 end at 999999, so the whole part stays 0 and the test reads 142858 decimals.
    for (int i = 0; i <= 1000000; i += 7) {
        char text[16];
        // Whole-number division builds the text without rounding: 545097 gives "0.545097", and 7
        // keeps its leading zeros as "0.000007".
        std::snprintf(text, sizeof text, "%d.%06d", i / 1000000, i % 1000000);
        SceneTokens tokens(text);
        ASSERT_EQ(tokens.Peek().number, LibraryValue(text)) << text;
    }
}

// Takes tokens until Peek shows End, which isn't put in the list. The source is used up
// afterwards, so each one is passed here once.
std::vector<SceneToken> AllTokens(TokenSource& tokens) {
    std::vector<SceneToken> all;
    while (tokens.Peek().kind != TokenKind::End)
        all.push_back(tokens.Next());
    return all;
}

// A file is read a piece at a time: tokens, comments and strings that cross a piece's edge read
// as they do from the text held whole, and so do their lines.
TEST(SceneTokensFile, PiecesReadAsTheWholeText) {
    std::string text;
    int i = 0;
    // The lines differ in length as the digits of i grow, so different parts of them fall on the
    // edges of the pieces.
    while (text.size() < std::size_t{3} * 65536) {
        text += "#declare Name" + std::to_string(i) + " = rgb <0." + std::to_string(i % 997) +
                ", 1e-" + std::to_string(i % 7) + ", .5>; // a comment\r\n";
        // Every fiftieth line, the first included, adds what is hardest to cut: a nested comment,
        // an escaped quote, two-character symbols and a directive with spaces after its sign. With
        // "\r\n", "\n" and a lone "\r" in the text, the line numbers are put to the test too.
        if (i % 50 == 0)
            text += "/* a block /* nested */ over\nlines */ \"a string \\\" over\rlines\" <= >= != "
                    "#  end\n";
        ++i;
    }
    TempFolder folder;
    std::unique_ptr<SceneTokens> file = SceneTokens::OfFile(folder.Write("big.inc", text));
    ASSERT_FALSE(file->Failed());
    SceneTokens whole(text);
    const std::vector<SceneToken> fromFile = AllTokens(*file);
    const std::vector<SceneToken> fromText = AllTokens(whole);
    // The loop indexes both lists by the same number, so their sizes must agree first.
    ASSERT_EQ(fromFile.size(), fromText.size());
    for (std::size_t t = 0; t < fromText.size(); ++t) {
        ASSERT_EQ(fromFile[t].kind, fromText[t].kind) << t;
        ASSERT_EQ(fromFile[t].text, fromText[t].text) << t;
        ASSERT_EQ(fromFile[t].line, fromText[t].line) << t;
        ASSERT_EQ(fromFile[t].number, fromText[t].number) << t;
    }
    // A file that can't be opened still gives an object to ask, and Failed tells of it.
    EXPECT_TRUE(SceneTokens::OfFile(folder.File("missing.inc"))->Failed());
}

TEST(SceneTokensText, KindsAsTheRendererReadsThem) {
    // "<=>!=" must split into "<=", ">" and "!=", the longer symbol first. A "#" with no word
    // after it is a symbol, and ".5." is a number and then a point.
    SceneTokens tokens("#  declare A=\"x\ny\";<=>!= # 5 .5. _b2");
    const std::vector<SceneToken> all = AllTokens(tokens);
    const std::vector<std::pair<TokenKind, std::string>> expected = {
        {TokenKind::Directive, "declare"}, {TokenKind::Word, "A"},    {TokenKind::Symbol, "="},
        {TokenKind::String, "x\ny"},       {TokenKind::Symbol, ";"},  {TokenKind::Symbol, "<="},
        {TokenKind::Symbol, ">"},          {TokenKind::Symbol, "!="}, {TokenKind::Symbol, "#"},
        {TokenKind::Number, "5"},          {TokenKind::Number, ".5"}, {TokenKind::Symbol, "."},
        {TokenKind::Word, "_b2"}};
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t t = 0; t < all.size(); ++t) {
        EXPECT_EQ(all[t].kind, expected[t].first) << t;
        EXPECT_EQ(all[t].text, expected[t].second) << t;
    }
    EXPECT_EQ(all.back().line, 2);
}

} // namespace
} // namespace orvanel::test
