#include "colorexpression.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "colour/srgb.h"

namespace orvanel {

namespace {

using Value = std::optional<SceneValue>;

// Deeper nesting than any colour needs reads as an expression that cannot be evaluated, so a
// file of brackets cannot exhaust the stack.
constexpr int kMostNesting = 64;

constexpr int kRed = 0, kGreen = 1, kBlue = 2, kFilter = 3, kTransmit = 4;

SceneValue Float(double number) { return {SceneValue::Kind::Float, 1, {number}, {}}; }

SceneValue Vector(std::array<double, 5> at, int size) {
    return {SceneValue::Kind::Vector, size, at, {}};
}

// The components an "rgb"-like keyword sets, in the order its value gives them.
struct ColorKeyword {
    std::string_view word;
    bool srgb;
    std::array<int, 5> sets;
    int count;
};
constexpr ColorKeyword kColorKeywords[] = {
    {"rgb", false, {kRed, kGreen, kBlue}, 3},
    {"rgbf", false, {kRed, kGreen, kBlue, kFilter}, 4},
    {"rgbt", false, {kRed, kGreen, kBlue, kTransmit}, 4},
    {"rgbft", false, {kRed, kGreen, kBlue, kFilter, kTransmit}, 5},
    {"srgb", true, {kRed, kGreen, kBlue}, 3},
    {"srgbf", true, {kRed, kGreen, kBlue, kFilter}, 4},
    {"srgbt", true, {kRed, kGreen, kBlue, kTransmit}, 4},
    {"srgbft", true, {kRed, kGreen, kBlue, kFilter, kTransmit}, 5},
};

const ColorKeyword* ColorKeywordOf(std::string_view word) {
    // Most words are names or other keywords: only these letters begin one.
    if (word.size() < 3 || (word[0] != 'r' && word[0] != 's') || word[1] == 'e')
        return nullptr;
    for (const ColorKeyword& keyword : kColorKeywords) {
        if (keyword.word == word)
            return &keyword;
    }
    return nullptr;
}

// The single component a keyword sets: "red 0.5".
std::optional<int> ComponentKeyword(std::string_view word) {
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

// Which component ".x", ".red" and the like read.
std::optional<int> MemberIndex(std::string_view word) {
    constexpr std::pair<std::string_view, int> kMembers[] = {
        {"x", 0}, {"u", 0},    {"red", 0}, {"y", 1},      {"v", 1},       {"green", 1},
        {"z", 2}, {"blue", 2}, {"t", 3},   {"filter", 3}, {"transmit", 4}};
    for (auto [name, index] : kMembers) {
        if (name == word)
            return index;
    }
    return std::nullopt;
}

std::optional<SceneValue> Constant(std::string_view word) {
    if (word == "pi")
        return Float(std::numbers::pi);
    if (word == "true" || word == "yes" || word == "on")
        return Float(1);
    if (word == "false" || word == "no" || word == "off")
        return Float(0);
    if (word == "x")
        return Vector({1, 0, 0}, 3);
    if (word == "y")
        return Vector({0, 1, 0}, 3);
    if (word == "z")
        return Vector({0, 0, 1}, 3);
    return std::nullopt;
}

// A float stands for every component, a shorter vector gains zeros.
SceneValue Promoted(const SceneValue& value, SceneValue::Kind kind, int size) {
    SceneValue promoted{kind, size, {}, {}};
    for (int i = 0; i < size; ++i) {
        int from = value.size == 1 ? 0 : i;
        if (from < value.size) {
            promoted.at[i] = value.at[from];
            promoted.SetWritten(i, value.WrittenAt(from));
        }
    }
    return promoted;
}

bool AllFinite(const SceneValue& value) {
    return std::all_of(value.at.begin(), value.at.begin() + value.size,
                       [](double c) { return std::isfinite(c); });
}

// A component of value as Promoted gives it, without the copy.
double PromotedAt(const SceneValue& value, int i) {
    if (value.size == 1)
        return value.at[0];
    return i < value.size ? value.at[i] : 0;
}

Value Combined(const SceneValue& left, const SceneValue& right, char op) {
    SceneValue::Kind kind = std::max(left.kind, right.kind);
    int size = kind == SceneValue::Kind::Color ? 5 : std::max(left.size, right.size);
    SceneValue result{kind, size, {}, {}};
    for (int i = 0; i < size; ++i) {
        const double a = PromotedAt(left, i);
        const double b = PromotedAt(right, i);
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
            if (b == 0)
                return std::nullopt;
            result.at[i] = a / b;
        }
    }
    return AllFinite(result) ? Value(result) : std::nullopt;
}

class ExpressionReader {
public:
    ExpressionReader(SceneTokens& tokens, const SceneNames& names)
        : tokens_(tokens), names_(names) {}

    Value Declared() {
        const SceneToken& first = tokens_.Peek();
        if (first.kind == TokenKind::Word && StartsColor(first.text))
            return Color();
        // Keywords after a colour name need "color" before it, as the renderer reads them.
        return Sum();
    }

private:
    static bool StartsColor(std::string_view word) {
        return word == "color" || word == "colour" || ColorKeywordOf(word) ||
               ComponentKeyword(word);
    }

    // "color" and its items: keywords with their values, or one expression first.
    Value Color() {
        while (tokens_.IsWord("color") || tokens_.IsWord("colour"))
            tokens_.Next();
        const SceneToken& first = tokens_.Peek();
        if (first.kind == TokenKind::Word &&
            (ColorKeywordOf(first.text) || ComponentKeyword(first.text)))
            return ColorItems(Promoted(Float(0), SceneValue::Kind::Color, 5));
        Value value = Sum();
        if (!value || (value->size < 3 && value->size != 1))
            return std::nullopt;
        return ColorItems(Promoted(*value, SceneValue::Kind::Color, 5));
    }

    Value ColorItems(SceneValue color) {
        for (;;) {
            const SceneToken& token = tokens_.Peek();
            if (token.kind != TokenKind::Word)
                return color;
            if (const ColorKeyword* keyword = ColorKeywordOf(token.text)) {
                tokens_.Next();
                Value value = Sum();
                if (!value || (value->size != 1 && value->size < 3))
                    return std::nullopt;
                SetFrom(color, *keyword, *value);
            } else if (std::optional<int> component = ComponentKeyword(token.text)) {
                tokens_.Next();
                Value value = Sum();
                if (!value || value->kind != SceneValue::Kind::Float)
                    return std::nullopt;
                color.at[*component] = value->at[0];
                color.SetWritten(*component, value->written[0]);
            } else {
                return color;
            }
        }
    }

    static void SetFrom(SceneValue& color, const ColorKeyword& keyword, const SceneValue& value) {
        for (int i = 0; i < keyword.count; ++i) {
            double component = value.size == 1 ? value.at[0] : (i < value.size ? value.at[i] : 0);
            int target = keyword.sets[i];
            bool linear = keyword.srgb && target <= kBlue;
            color.at[target] = linear ? SrgbToLinear(component) : component;
            int from = value.size == 1 ? 0 : i;
            color.SetWritten(target, linear || from >= value.size ? std::string_view()
                                                                  : value.WrittenAt(from));
        }
    }

    Value Sum() {
        Value left = Product();
        while (left && (tokens_.IsSymbol('+') || tokens_.IsSymbol('-'))) {
            char op = tokens_.Next().text.front();
            Value right = Product();
            left = right ? Combined(*left, *right, op) : std::nullopt;
        }
        return left;
    }

    Value Product() {
        Value left = Unary();
        while (left && (tokens_.IsSymbol('*') || tokens_.IsSymbol('/'))) {
            char op = tokens_.Next().text.front();
            Value right = Unary();
            left = right ? Combined(*left, *right, op) : std::nullopt;
        }
        return left;
    }

    Value Unary() {
        if (!tokens_.IsSymbol('-') && !tokens_.IsSymbol('+'))
            return Member();
        bool negative = tokens_.Next().text.front() == '-';
        if (++depth_ > kMostNesting)
            return std::nullopt;
        Value value = Unary();
        --depth_;
        if (value && negative) {
            for (int i = 0; i < value->size; ++i)
                value->at[i] = -value->at[i];
            value->written = {};
        }
        return value;
    }

    // A primary and the components it is read for: "V.x", "Col.red".
    Value Member() {
        Value value = Primary();
        while (value && tokens_.IsSymbol('.')) {
            tokens_.Next();
            const SceneToken& word = tokens_.Peek();
            std::optional<int> index =
                word.kind == TokenKind::Word ? MemberIndex(word.text) : std::nullopt;
            if (!index || value->kind == SceneValue::Kind::Float || *index >= value->size)
                return std::nullopt;
            tokens_.Next();
            SceneValue component = Float(value->at[*index]);
            component.written[0] = value->WrittenAt(*index);
            value = component;
        }
        return value;
    }

    Value Primary() {
        const SceneToken& token = tokens_.Peek();
        if (token.kind == TokenKind::Number) {
            SceneToken number = tokens_.Next();
            if (!std::isfinite(number.number))
                return std::nullopt;
            SceneValue value = Float(number.number);
            value.written[0] = number.text;
            return value;
        }
        if (token.kind == TokenKind::Word)
            return Named();
        if (tokens_.IsSymbol('(') || tokens_.IsSymbol('<')) {
            if (++depth_ > kMostNesting)
                return std::nullopt;
            Value value = tokens_.IsSymbol('(') ? Parenthesised() : VectorLiteral();
            --depth_;
            return value;
        }
        return std::nullopt;
    }

    Value Named() {
        std::string_view word = tokens_.Peek().text;
        const SceneValue* declared = names_.Find(word);
        std::optional<SceneValue> value = declared ? std::optional(*declared) : Constant(word);
        if (value)
            tokens_.Next();
        return value;
    }

    Value Parenthesised() {
        tokens_.Next();
        Value value = Sum();
        if (!value || !tokens_.IsSymbol(')'))
            return std::nullopt;
        tokens_.Next();
        return value;
    }

    Value VectorLiteral() {
        tokens_.Next();
        SceneValue vector{SceneValue::Kind::Vector, 0, {}, {}};
        for (;;) {
            Value component = Sum();
            if (!component || component->kind != SceneValue::Kind::Float || vector.size == 5)
                return std::nullopt;
            vector.SetWritten(vector.size, component->written[0]);
            vector.at[vector.size++] = component->at[0];
            if (tokens_.IsSymbol('>'))
                break;
            if (!tokens_.IsSymbol(','))
                return std::nullopt;
            tokens_.Next();
        }
        tokens_.Next();
        return vector.size >= 2 ? Value(vector) : std::nullopt;
    }

    SceneTokens& tokens_;
    const SceneNames& names_;
    int depth_ = 0;
};

} // namespace

std::size_t SceneNames::IndexOf(std::string_view name, std::size_t hash) const {
    if (slots_.empty())
        return kNone;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask; slots_[i] != 0; i = (i + 1) & mask) {
        const Entry& entry = entries_[slots_[i] - 1];
        if (entry.hash == hash && entry.name == name)
            return slots_[i] - 1;
    }
    return kNone;
}

void SceneNames::Set(std::string_view name, const SceneValue& value) {
    const std::size_t hash = Hash(name);
    if (std::size_t at = IndexOf(name, hash); at != kNone) {
        entries_[at].value = value;
        entries_[at].present = true;
        return;
    }
    entries_.push_back({std::string(name), hash, value, true});
    // At most half the slots in use keeps the probes short.
    if (entries_.size() * 2 > slots_.size()) {
        Index(std::max<std::size_t>(16, slots_.size() * 2));
        return;
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i] != 0)
        i = (i + 1) & mask;
    slots_[i] = static_cast<std::uint32_t>(entries_.size());
}

void SceneNames::Reserve(std::size_t count) {
    entries_.reserve(count);
    std::size_t slots = 16;
    while (slots < count * 2)
        slots *= 2;
    if (slots > slots_.size())
        Index(slots);
}

void SceneNames::Index(std::size_t slots) {
    slots_.assign(slots, 0);
    const std::size_t mask = slots - 1;
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        std::size_t i = entries_[e].hash & mask;
        while (slots_[i] != 0)
            i = (i + 1) & mask;
        slots_[i] = static_cast<std::uint32_t>(e + 1);
    }
}

std::optional<SceneValue> ReadDeclaredValue(SceneTokens& tokens, const SceneNames& names) {
    return ExpressionReader(tokens, names).Declared();
}

} // namespace orvanel
