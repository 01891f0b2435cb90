/*
 * Works out scene-language expressions and colours straight from the tokens of a SceneInput,
 * without building a tree. The entry functions at the end put a new ExpressionReader on the input,
 * which goes down from conditionals through binary operators, signs and member reads to primaries,
 * each step consuming its tokens and handing its result up. A value of one term is a float and
 * spreads over the terms of a vector it meets. An empty result means the text was refused; it
 * passes straight up, and the tokens consumed by then are not put back. Declared names and the
 * nesting count belong to the input.
 */
#include "colorexpression.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "colour/srgb.h"

namespace orvanel {

namespace {

using Value = std::optional<SceneValue>;

// The highest count Deeper allows on an input: the 64th open level is read, the 65th refused, and
// that refusal fails the whole value.
constexpr int kMostNesting = 64;

// Positions in SceneValue::at. Red, green and blue must stay first and adjacent: SetFrom converts
// sRGB by running from kRed to kBlue, and ColorItems copies a plain vector by position.
constexpr int kRed = 0, kGreen = 1, kBlue = 2, kFilter = 3, kTransmit = 4;

SceneValue Float(double number) { return {1, {number}}; }

// The list has to fit the array in SceneValue, as its length is not checked here; the longest one
// passed in is the four terms of "t".
SceneValue Vector(std::initializer_list<double> at) {
    SceneValue value{static_cast<int>(at.size()), {}};
    std::copy(at.begin(), at.end(), value.at.begin());
    return value;
}

// The components an "rgb"-like keyword sets, in the order its value gives them.
struct ColorKeyword {
    std::string_view word;
    bool srgb;
    std::array<int, 5> sets;
    // Keeps the zero-filled tail of a shorter list out of use: the fifth entry of sets for "rgbt"
    // is 0, which would otherwise write over red.
    int count;
};
constexpr ColorKeyword kColorKeywords[] = {
    {"rgb", false, {kRed, kGreen, kBlue, kFilter, kTransmit}, 5},
    {"rgbf", false, {kRed, kGreen, kBlue, kFilter, kTransmit}, 5},
    {"rgbt", false, {kRed, kGreen, kBlue, kTransmit}, 4},
    {"rgbft", false, {kRed, kGreen, kBlue, kFilter, kTransmit}, 5},
    {"srgb", true, {kRed, kGreen, kBlue, kFilter, kTransmit}, 5},
    {"srgbf", true, {kRed, kGreen, kBlue, kFilter, kTransmit}, 5},
    {"srgbt", true, {kRed, kGreen, kBlue, kTransmit}, 4},
    {"srgbft", true, {kRed, kGreen, kBlue, kFilter, kTransmit}, 5},
};
// What a single number stands for after each keyword: rgb sets three components, rgbf four...
constexpr std::pair<std::string_view, std::array<bool, 5>> kFloatSets[] = {
    {"rgb", {true, true, true, false, false}},  {"rgbf", {true, true, true, true, false}},
    {"rgbt", {true, true, true, false, true}},  {"rgbft", {true, true, true, true, true}},
    {"srgb", {true, true, true, false, false}}, {"srgbf", {true, true, true, true, false}},
    {"srgbt", {true, true, true, false, true}}, {"srgbft", {true, true, true, true, true}},
};

const ColorKeyword* ColorKeywordOf(std::string_view word) {
    // Most words are names or other keywords: only these letters begin one.
    if (word.size() < 3 || (word[0] != 'r' && word[0] != 's') || word[1] == 'e')
        return nullptr;
    // The test above has to let every row of the table through. Its 'e' check turns away "red",
    // which is a component, and a new keyword beginning with another letter would be missed.
    for (const ColorKeyword& keyword : kColorKeywords) {
        if (keyword.word == word)
            return &keyword;
    }
    return nullptr;
}

// The single component a keyword sets: "red 0.5".
std::optional<int> ComponentKeyword(std::string_view word) {
    // These bounds come from the table below: "red" is the shortest word, "transmit" the longest,
    // and the first letters run from the 'b' of "blue" to the 't' of "transmit". A word added
    // outside them would not be found.
    if (word.size() < 3 || word.size() > 8 || word[0] < 'b' || word[0] > 't')
        return std::nullopt;
    constexpr std::pair<std::string_view, int> kComponents[] = {{"red", kRed},
                                                                {"green", kGreen},
                                                                {"blue", kBlue},
                                                                {"filter", kFilter},
                                                                {"transmit", kTransmit}};
    for (auto [name, index] : kComponents) {
        if (name == word)
            return index;
    }
    return std::nullopt;
}

bool IsColorWord(std::string_view word) { return word == "color" || word == "colour"; }

// Which component ".x", ".red" and the like read.
std::optional<int> MemberIndex(std::string_view word) {
    // The letters and the colour names share positions, so ".t" on a colour reads its filter. No
    // single letter reads transmit.
    constexpr std::pair<std::string_view, int> kMembers[] = {
        {"x", 0}, {"u", 0},    {"red", 0}, {"y", 1},      {"v", 1},       {"green", 1},
        {"z", 2}, {"blue", 2}, {"t", 3},   {"filter", 3}, {"transmit", 4}};
    for (auto [name, index] : kMembers) {
        if (name == word)
            return index;
    }
    return std::nullopt;
}

// Named asks here last, so a name that Find knows, or a function, wins over these. The vectors
// differ in length: x has three terms and t four, so x + t gives <1, 0, 0, 1>.
std::optional<SceneValue> Constant(std::string_view word) {
    if (word == "pi")
        return Float(std::numbers::pi);
    if (word == "true" || word == "yes" || word == "on")
        return Float(1);
    if (word == "false" || word == "no" || word == "off" || word == "clock" ||
        word == "initial_clock" || word == "final_clock" || word == "frame_number" ||
        word == "initial_frame" || word == "final_frame")
        return Float(0);
    if (word == "clock_on")
        return Float(0);
    if (word == "version")
        return Float(3.7);
    if (word == "x")
        return Vector({1, 0, 0});
    if (word == "y")
        return Vector({0, 1, 0});
    if (word == "z")
        return Vector({0, 0, 1});
    if (word == "t")
        return Vector({0, 0, 0, 1});
    if (word == "u")
        return Vector({1, 0});
    if (word == "v")
        return Vector({0, 1});
    return std::nullopt;
}

// A float stands for every term, a shorter vector gains zeros.
double TermOf(const SceneValue& value, int i) {
    // The float case has to come first: in 2 * <1, 0.5, 0> the 2 is read for each term, where the
    // missing third term of <1, 2> reads as 0.
    if (value.terms == 1)
        return value.at[0];
    return i < value.terms ? value.at[i] : 0;
}

bool AllFinite(const SceneValue& value) {
    return std::all_of(value.at.begin(), value.at.begin() + value.terms,
                       [](double c) { return std::isfinite(c); });
}

// Turns an overflow or a NaN into a refusal, so that callers can compute first and test once at
// the end. Slots beyond the value's terms are not looked at.
Value Finite(SceneValue value) { return AllFinite(value) ? Value(value) : std::nullopt; }

Value Combined(const SceneValue& left, const SceneValue& right, char op) {
    // The longer operand sets the length: <1, 2> + <1, 1, 1> gives <2, 3, 1>, and two floats give
    // a float.
    SceneValue result{std::max(left.terms, right.terms), {}};
    for (int i = 0; i < result.terms; ++i) {
        const double a = TermOf(left, i);
        const double b = TermOf(right, i);
        switch (op) {
        case '+':
            result.at[i] = a + b;
            break;
        case '-':
            result.at[i] = a - b;
            break;
        case '*':
            result.at[i] = a * b;
            break;
        default:
            // A missing term counts as zero here too, so <1, 2, 3> / <1, 2> is refused at its
            // third term, while <1, 2, 3> / 2 gives <0.5, 1, 1.5>.
            if (b == 0)
                return std::nullopt;
            result.at[i] = a / b;
        }
    }
    return Finite(result);
}

// A colour as the renderer keeps one: each term in single precision. None where a term is too
// large for it, which no swatch could show.
Value Kept(SceneValue color) {
    // 0.1 becomes about 0.1000000015, and 1e39 turns infinite, which Finite then refuses.
    for (double& term : color.at)
        term = static_cast<float>(term);
    return Finite(color);
}

using Arguments = std::vector<SceneValue>;

double Length(const SceneValue& v) {
    double sum = 0;
    for (int i = 0; i < v.terms; ++i)
        sum += v.at[i] * v.at[i];
    return std::sqrt(sum);
}

// The float functions of the scene language, and the vector ones a colour may use.
Value Called(std::string_view name, const Arguments& a) {
    auto floats = [&a](std::size_t count) {
        return a.size() == count &&
               std::all_of(a.begin(), a.end(), [](const SceneValue& v) { return v.IsFloat(); });
    };
    using Unary = double (*)(double);
    // Input outside a function's domain comes out as NaN, which Finite refuses: acos(2), ln(0) and
    // sqrt(-1) give nothing. "log" is to base 10 and "ln" the natural one; "int" cuts towards
    // zero, so int(-1.5) is -1 where floor(-1.5) is -2.
    constexpr std::pair<std::string_view, Unary> kUnary[] = {
        {"abs", [](double x) { return std::fabs(x); }},
        {"acos", [](double x) { return std::acos(x); }},
        {"acosh", [](double x) { return std::acosh(x); }},
        {"asin", [](double x) { return std::asin(x); }},
        {"asinh", [](double x) { return std::asinh(x); }},
        {"atan", [](double x) { return std::atan(x); }},
        {"atanh", [](double x) { return std::atanh(x); }},
        {"ceil", [](double x) { return std::ceil(x); }},
        {"cos", [](double x) { return std::cos(x); }},
        {"cosh", [](double x) { return std::cosh(x); }},
        {"degrees", [](double x) { return x * 180 / std::numbers::pi; }},
        {"exp", [](double x) { return std::exp(x); }},
        {"floor", [](double x) { return std::floor(x); }},
        {"int", [](double x) { return std::trunc(x); }},
        {"ln", [](double x) { return x > 0 ? std::log(x) : NAN; }},
        {"log", [](double x) { return x > 0 ? std::log10(x) : NAN; }},
        {"radians", [](double x) { return x * std::numbers::pi / 180; }},
        {"sin", [](double x) { return std::sin(x); }},
        {"sinh", [](double x) { return std::sinh(x); }},
        {"sqrt", [](double x) { return x >= 0 ? std::sqrt(x) : NAN; }},
        {"tan", [](double x) { return std::tan(x); }},
        {"tanh", [](double x) { return std::tanh(x); }},
    };
    for (auto [word, function] : kUnary) {
        if (word == name)
            return floats(1) ? Finite(Float(function(a[0].at[0]))) : std::nullopt;
    }
    if (name == "pow" || name == "atan2" || name == "mod" || name == "div") {
        if (!floats(2))
            return std::nullopt;
        const double x = a[0].at[0], y = a[1].at[0];
        if ((name == "mod" || name == "div") && y == 0)
            return std::nullopt;
        // "mod" keeps the sign of its first argument and "div" cuts towards zero: mod(-7, 2) is -1
        // and div(-7, 2) is -3. A pow that overflows, or pow(0, -1), is refused below.
        const double result = name == "pow"     ? std::pow(x, y)
                              : name == "atan2" ? std::atan2(x, y)
                              : name == "mod"   ? std::fmod(x, y)
                                                : std::trunc(x / y);
        return Finite(Float(result));
    }
    if (name == "min" || name == "max") {
        if (a.empty() || !floats(a.size()))
            return std::nullopt;
        double result = a[0].at[0];
        for (const SceneValue& v : a)
            result = name == "min" ? std::min(result, v.at[0]) : std::max(result, v.at[0]);
        return Float(result);
    }
    if (name == "select") {
        // With three arguments zero goes with the positive side: select(0, 5, 6) is 6. With four
        // it has its own: select(0, 5, 6, 7) is 6 and select(1, 5, 6, 7) is 7. The arguments were
        // worked out before the call, so a bad one fails it even if it would not be chosen.
        if ((a.size() != 3 && a.size() != 4) || !a[0].IsFloat())
            return std::nullopt;
        const double s = a[0].at[0];
        if (a.size() == 3)
            return s < 0 ? a[1] : a[2];
        return s < 0 ? a[1] : s == 0 ? a[2] : a[3];
    }
    // The vector functions take vectors of up to three terms, a float standing for all three.
    std::vector<SceneValue> vectors;
    // This has to stay below "select", whose choices may be colours of five terms and must come
    // back as they were, not widened. Here vlength(2) is the length of <2, 2, 2>, about 3.46.
    for (const SceneValue& v : a) {
        if (v.terms > 3)
            return std::nullopt;
        vectors.push_back(v.IsFloat() ? Vector({v.at[0], v.at[0], v.at[0]}) : v);
    }
    if (name == "vlength")
        return a.size() == 1 ? Finite(Float(Length(vectors[0]))) : std::nullopt;
    if (name == "vdot") {
        if (a.size() != 2)
            return std::nullopt;
        double sum = 0;
        // A vector of two terms takes part with a zero third: vdot(<1, 2>, <3, 4, 5>) is 3 + 8 + 0
        // = 11.
        for (int i = 0; i < 3; ++i)
            sum += TermOf(vectors[0], i) * TermOf(vectors[1], i);
        return Finite(Float(sum));
    }
    if (name == "vnormalize") {
        // A zero vector has no direction and would divide by zero. Otherwise <0, 3, 4>, of length
        // 5, becomes <0, 0.6, 0.8>.
        if (a.size() != 1 || Length(vectors[0]) == 0)
            return std::nullopt;
        SceneValue v = vectors[0];
        const double length = Length(v);
        for (int i = 0; i < v.terms; ++i)
            v.at[i] /= length;
        return Finite(v);
    }
    if (name == "vcross") {
        if (a.size() != 2)
            return std::nullopt;
        // The product of term i of the first vector and term j of the second. For x and y, c(0, 1)
        // is the one product that isn't zero, which gives <0, 0, 1>.
        auto c = [&vectors](int i, int j) { return TermOf(vectors[0], i) * TermOf(vectors[1], j); };
        return Finite(Vector({c(1, 2) - c(2, 1), c(2, 0) - c(0, 2), c(0, 1) - c(1, 0)}));
    }
    return std::nullopt;
}

// Must list the same names as Called. One missing here is not read as a function by Named, and one
// missing there has its arguments read and is then refused.
bool IsFunction(std::string_view word) {
    constexpr std::string_view kFunctions[] = {
        "abs", "acos", "acosh",   "asin", "asinh",      "atan",   "atan2", "atanh", "ceil",
        "cos", "cosh", "degrees", "div",  "exp",        "floor",  "int",   "ln",    "log",
        "max", "min",  "mod",     "pow",  "radians",    "select", "sin",   "sinh",  "sqrt",
        "tan", "tanh", "vlength", "vdot", "vnormalize", "vcross"};
    return std::find(std::begin(kFunctions), std::end(kFunctions), word) != std::end(kFunctions);
}

// A recursive-descent reader over one input, computing as it goes. A method that returns a value
// has moved past its tokens; one that returns nothing may have stopped partway, so its callers
// give up rather than try another reading.
class ExpressionReader {
public:
    explicit ExpressionReader(SceneInput& input) : input_(input) {}

    // A colour read from its word is already kept as the renderer keeps it; a value of five
    // terms from an expression is a colour too, which the renderer keeps in single precision.
    Value RValue() {
        // The colour words are tested before names are looked up, so "red" begins a component here
        // even where a file declares that name.
        const SceneToken& first = input_.Peek();
        if (first.kind == TokenKind::Word && BeginsColor(first.text))
            return Color();
        Value value = Expression();
        return value && value->IsColor() ? Kept(*value) : value;
    }

    Value Color() {
        if (!Deeper())
            return std::nullopt;
        Value color = ColorItems();
        --input_.nesting;
        return color ? Kept(*color) : std::nullopt;
    }

    // A leading number can't be a sign, so starting at Primary gives the same value as Conditional
    // without the extra steps.
    Value Expression() {
        // Most expressions of a colour file begin with a plain number: read on from it.
        if (input_.Peek().kind == TokenKind::Number)
            return ConditionalFrom(Binary(kLowest, MemberOf(Primary())));
        if (!Deeper())
            return std::nullopt;
        Value value = Conditional();
        --input_.nesting;
        return value;
    }

private:
    // On success the caller must lower the count again once its inner reading returns, failed or
    // not. On refusal the raise is already taken back here, so the caller just returns.
    bool Deeper() { return ++input_.nesting <= kMostNesting || (--input_.nesting, false); }

    bool IsSymbol(std::string_view symbol) { return input_.Peek().IsSymbol(symbol); }

    // "color" and its items: one keyword's value or one expression first, then single
    // components, as the renderer takes them; a second "rgb" or one after a component is refused.
    Value ColorItems() {
        while (input_.Peek().kind == TokenKind::Word && IsColorWord(input_.Peek().text)) {
            input_.Skip();
            if (input_.MacroFollows())
                return std::nullopt;
        }
        // Terms that nothing sets stay 0: "red 0.5" alone gives <0.5, 0, 0, 0, 0>.
        SceneValue color{5, {}};
        const SceneToken& first = input_.Peek();
        if (first.kind == TokenKind::Word && ColorKeywordOf(first.text)) {
            const ColorKeyword& keyword = *ColorKeywordOf(first.text);
            input_.Skip();
            Value value = Expression();
            if (!value)
                return std::nullopt;
            SetFrom(color, keyword, *value);
        } else if (first.kind != TokenKind::Word || !ComponentKeyword(first.text)) {
            Value value = Expression();
            if (!value)
                return std::nullopt;
            // A plain float fills filter and transmit as well: "color 0.5" is 0.5 five times,
            // where "rgb 0.5" leaves those two at 0.
            for (int i = 0; i < 5; ++i)
                color.at[i] = TermOf(*value, i);
        }
        while (input_.Peek().kind == TokenKind::Word) {
            std::optional<int> component = ComponentKeyword(input_.Peek().text);
            if (!component) {
                // Another word ends the colour and stays unread for the caller.
                if (ColorKeywordOf(input_.Peek().text) || IsColorWord(input_.Peek().text))
                    return std::nullopt;
                break;
            }
            input_.Skip();
            Value value = Expression();
            if (!value || !value->IsFloat())
                return std::nullopt;
            // Replaces what the keyword or an earlier component set: "rgb 0.2 red 1" gives <1,
            // 0.2, 0.2, 0, 0>. The number is stored as written, without sRGB conversion even after
            // "srgb".
            color.at[*component] = value->at[0];
        }
        return Finite(color);
    }

    // Spreads a float by kFloatSets and places a vector by the keyword's own order: "rgbt 0.5"
    // gives <0.5, 0.5, 0.5, 0, 0.5>, and the fourth term of "rgbt <1, 0, 0, 0.3>" lands in
    // transmit. A keyword without a row in kFloatSets would leave the colour at zeros for a float.
    static void SetFrom(SceneValue& color, const ColorKeyword& keyword, const SceneValue& value) {
        if (value.IsFloat()) {
            for (const auto& [word, sets] : kFloatSets) {
                if (word != keyword.word)
                    continue;
                for (int i = 0; i < 5; ++i)
                    color.at[i] = sets[i] ? value.at[0] : 0;
            }
        } else {
            for (int i = 0; i < keyword.count; ++i)
                color.at[keyword.sets[i]] = i < value.terms ? value.at[i] : 0;
        }
        // Conversion comes after the terms are placed and leaves filter and transmit alone, as
        // they are amounts rather than sRGB channels.
        if (keyword.srgb) {
            for (int i = kRed; i <= kBlue; ++i)
                color.at[i] = SrgbToLinear(color.at[i]);
        }
    }

    Value Conditional() { return ConditionalFrom(Binary(kLowest, Unary())); }

    // The rest of a conditional whose first operand is read.
    Value ConditionalFrom(Value condition) {
        if (!condition || !IsSymbol("?"))
            return condition;
        input_.Skip();
        // Both branches are read and computed whatever the condition, since their tokens must be
        // passed over: "1 ? 2 : 1/0" is refused. Reading them through Conditional groups "a ? b :
        // c ? d : e" to the right.
        Value yes = Conditional();
        if (!yes || !IsSymbol(":"))
            return std::nullopt;
        input_.Skip();
        Value no = Conditional();
        if (!no || !condition->IsFloat())
            return std::nullopt;
        return condition->at[0] != 0 ? yes : no;
    }

    // How tightly an operator binds: "|", then "&", the comparisons, "+" and "-", "*" and "/";
    // 0 for a token that is none. Within a vector's brackets a ">" closes it, as the renderer
    // reads it.
    static constexpr int kLowest = 1;
    int PrecedenceOf(const SceneToken& token) const {
        if (token.kind != TokenKind::Symbol)
            return 0;
        switch (token.text.front()) {
        case '|':
            return 1;
        case '&':
            return 2;
        case '>':
            // A lone ">" ends the component so that VectorLiteral finds it; ">=" still compares.
            // In <1, (2 > 1)> the parentheses clear inVector_, and the second term is 1.
            return inVector_ && token.text.size() == 1 ? 0 : 3;
        case '<':
        case '=':
            return 3;
        case '!':
            // "!=" compares, but a single "!" is a prefix that Unary reads, so after an operand it
            // ends the expression.
            return token.text.size() == 2 ? 3 : 0;
        case '+':
        case '-':
            return 4;
        case '*':
        case '/':
            return 5;
        default:
            return 0;
        }
    }

    // Operators by their precedence, each binding to the left.
    Value Binary(int lowest) { return Binary(lowest, Unary()); }

    // The operators that follow the operand read.
    Value Binary(int lowest, Value left) {
        for (;;) {
            if (!left)
                return left;
            const SceneToken& token = input_.Peek();
            const int precedence = PrecedenceOf(token);
            if (precedence < lowest || precedence == 0)
                return left;
            // Both characters are copied before Skip moves the input on from this token.
            const char op = token.text.front();
            const char second = token.text.size() > 1 ? token.text[1] : '\0';
            input_.Skip();
            // One level higher makes equal operators group to the left: in 8 - 3 - 2 this reads
            // just 3, leaving 5 - 2 for the next round. In 2 + 3 * 4 it reads 3 * 4, giving 14.
            Value right = Binary(precedence + 1);
            if (!right)
                return right;
            left = Applied(*left, op, second, *right);
        }
    }

    static Value Applied(const SceneValue& left, char op, char second, const SceneValue& right) {
        if (op == '+' || op == '-' || op == '*' || op == '/')
            return Combined(left, right, op);
        // Comparisons and logic work on floats and give 1 or 0, so 1 < 2 < 3 is (1 < 2) < 3, which
        // is 1. Both sides are already computed, and "0 & 1/0" has failed before it gets here.
        if (!left.IsFloat() || !right.IsFloat())
            return std::nullopt;
        const double a = left.at[0], b = right.at[0];
        switch (op) {
        case '|':
            return Float(a != 0 || b != 0);
        case '&':
            return Float(a != 0 && b != 0);
        case '<':
            return Float(second == '=' ? a <= b : a < b);
        case '>':
            return Float(second == '=' ? a >= b : a > b);
        case '=':
            return Float(a == b);
        default:
            return Float(a != b);
        }
    }

    // Signs may be stacked and apply from the inside out. They bind looser than ".", so -V.x
    // negates the component, and tighter than the binary operators.
    Value Unary() {
        const SceneToken& token = input_.Peek();
        const bool sign = token.IsSymbol("-") || token.IsSymbol("+") || token.IsSymbol("!");
        if (!sign)
            return Member();
        const char op = token.text.front();
        input_.Skip();
        if (!Deeper())
            return std::nullopt;
        Value value = Unary();
        --input_.nesting;
        if (!value)
            return value;
        if (op == '!')
            return value->IsFloat() ? Value(Float(value->at[0] == 0)) : std::nullopt;
        if (op == '-') {
            for (int i = 0; i < value->terms; ++i)
                value->at[i] = -value->at[i];
        }
        return value;
    }

    // A primary and the components it is read for: "V.x", "Col.red".
    Value Member() { return MemberOf(Primary()); }

    Value MemberOf(Value value) {
        while (value && IsSymbol(".")) {
            input_.Skip();
            const SceneToken& word = input_.Peek();
            std::optional<int> index =
                word.kind == TokenKind::Word ? MemberIndex(word.text) : std::nullopt;
            // A float has no components, so a second member such as V.x.y is refused, as is one
            // past the end: <1, 2, 3>.t asks for a fourth term.
            if (!index || value->IsFloat() || *index >= value->terms)
                return std::nullopt;
            input_.Skip();
            value = Float(value->at[*index]);
        }
        return value;
    }

    Value Primary() {
        const SceneToken& token = input_.Peek();
        if (token.kind == TokenKind::Number) {
            const double number = token.number;
            input_.Skip();
            // A literal too large for a double is refused here, before it can enter a calculation.
            return std::isfinite(number) ? Value(Float(number)) : std::nullopt;
        }
        if (token.kind == TokenKind::Word)
            return Named();
        const bool opensVector = token.IsSymbol("<");
        if (opensVector || token.IsSymbol("(")) {
            if (!Deeper())
                return std::nullopt;
            // The flag is saved because brackets nest: a vector inside parentheses sets it, and
            // the parentheses need it cleared again afterwards.
            const bool inVector = inVector_;
            inVector_ = opensVector;
            Value value = inVector_ ? VectorLiteral() : Parenthesised();
            inVector_ = inVector;
            --input_.nesting;
            return value;
        }
        return std::nullopt;
    }

    Value Named() {
        const std::string_view word = input_.Peek().text;
        // A name that is found but holds no value is refused outright, without trying the
        // functions and constants below.
        if (const SceneSymbol* symbol = input_.Find(word)) {
            if (symbol->kind != SceneSymbol::Kind::Value)
                return std::nullopt;
            SceneValue value = symbol->value;
            input_.Skip();
            return value;
        }
        if (IsFunction(word)) {
            // Copied as a string because reading the arguments moves the input past this token.
            const std::string function = input_.Next().text;
            std::optional<Arguments> arguments = FunctionArguments();
            return arguments ? Called(function, *arguments) : std::nullopt;
        }
        Value value = Constant(word);
        if (value)
            input_.Skip();
        return value;
    }

    std::optional<Arguments> FunctionArguments() {
        if (!IsSymbol("("))
            return std::nullopt;
        input_.Skip();
        // A ">" between the parentheses compares even where the call stands in a vector: <max(1, 2
        // > 1), 0> is <1, 0>.
        const bool inVector = inVector_;
        inVector_ = false;
        Arguments arguments;
        for (;;) {
            // At least one argument is needed: for "()" this meets ")" where an operand should be,
            // and the call is refused.
            Value argument = Expression();
            if (!argument)
                return std::nullopt;
            arguments.push_back(*argument);
            if (IsSymbol(")"))
                break;
            if (!IsSymbol(","))
                return std::nullopt;
            input_.Skip();
        }
        input_.Skip();
        inVector_ = inVector;
        return arguments;
    }

    Value Parenthesised() {
        input_.Skip();
        Value value = Conditional();
        if (!value || !IsSymbol(")"))
            return std::nullopt;
        input_.Skip();
        return value;
    }

    Value VectorLiteral() {
        input_.Skip();
        SceneValue vector{0, {}};
        for (;;) {
            Value component = Conditional();
            // The count is tested before the store, so a sixth component is refused rather than
            // written past the array. Components must be floats, so vectors do not nest.
            if (!component || !component->IsFloat() || vector.terms == 5)
                return std::nullopt;
            vector.at[vector.terms++] = component->at[0];
            if (IsSymbol(">"))
                break;
            if (!IsSymbol(","))
                return std::nullopt;
            input_.Skip();
        }
        input_.Skip();
        // A single component in brackets, such as <1>, is refused, as one term would make it a
        // float.
        return vector.terms >= 2 ? Value(vector) : std::nullopt;
    }

    SceneInput& input_;
    // True while the innermost open bracket is a vector's "<"; PrecedenceOf reads it to tell a
    // closing ">" from a comparison.
    bool inVector_ = false;
};

} // namespace

bool BeginsColor(std::string_view word) {
    return IsColorWord(word) || ColorKeywordOf(word) || ComponentKeyword(word);
}

// Each call starts with inVector_ false, while the nesting count carries on from whatever the
// input already holds.
std::optional<SceneValue> ReadValue(SceneInput& input) { return ExpressionReader(input).RValue(); }

std::optional<SceneValue> ReadColor(SceneInput& input) { return ExpressionReader(input).Color(); }

// Unlike ReadValue, this gives no special reading to colour keywords and leaves a five-term result
// in double precision.
std::optional<SceneValue> ReadExpression(SceneInput& input) {
    return ExpressionReader(input).Expression();
}

} // namespace orvanel
