#include "colorforms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "base/readfile.h"
#include "colorexpression.h"
#include "identifier.h"
#include "table/builtins.h"
#include "table/declarationline.h"
#include "table/numbertext.h"

namespace orvanel {

namespace {

// A colour file is a few hundred kilobytes at the most; a larger file is not read at all.
constexpr std::size_t kLargestFile = 64u << 20;

// The built-in entries as the values of the names they declare.
const SceneNames& BuiltInNames() {
    static const SceneNames names = [] {
        auto table = std::make_unique<ColorTable>();
        StoreBuiltInEntries(*table);
        SceneNames built;
        for (int i = 1; i <= kBuiltInCount; ++i) {
            SceneValue color{SceneValue::Kind::Color, 5, {}};
            color.at[0] = ParseNumber(table->ColorRed[i]).value_or(0);
            color.at[1] = ParseNumber(table->ColorGreen[i]).value_or(0);
            color.at[2] = ParseNumber(table->ColorBlue[i]).value_or(0);
            built.Set(table->ColorName[i], color);
        }
        return built;
    }();
    return names;
}

bool SameComponent(double a, double b) { return static_cast<float>(a) == static_cast<float>(b); }

bool IsBuiltInAgain(std::string_view name, const SceneValue& value) {
    const SceneValue* builtIn = BuiltInNames().Find(name);
    if (!builtIn)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (!SameComponent(builtIn->at[i], value.at[i]))
            return false;
    }
    return true;
}

bool IsColor(const SceneValue& value) {
    return value.kind == SceneValue::Kind::Color ||
           (value.kind == SceneValue::Kind::Vector && value.size >= 3);
}

// Symbols that would carry an expression on, which the reader does not evaluate.
bool ContinuesExpression(const SceneToken& token) {
    return token.kind == TokenKind::Symbol &&
           std::string_view("?:|&<>=!").find(token.text.front()) != std::string_view::npos;
}

// Hands each colour it takes to take as it reads, so that a load stores it at once.
template <typename Take> class FormsReader {
public:
    FormsReader(std::string_view text, Take take)
        : tokens_(text), names_(BuiltInNames()), take_(std::move(take)) {
        // Room for the most colours a table takes, so the names are never hashed anew.
        names_.Reserve(kCapacity);
    }

    // Reads to the text's end, or to what abandons the reading.
    void Read() {
        while (tokens_.Peek().kind != TokenKind::End && !failure_) {
            SceneToken token = tokens_.Next();
            if (token.kind == TokenKind::Directive)
                Directive(token);
        }
    }

    [[nodiscard]] int Skipped() const { return skipped_; }
    [[nodiscard]] const std::optional<LoadFailure>& Failure() const { return failure_; }
    // False for a name the text leaves without a colour, which the scene cannot use as a pigment.
    [[nodiscard]] bool HoldsColor(std::string_view name) const {
        const SceneValue* last = names_.Find(name);
        return last && last->kind == SceneValue::Kind::Color;
    }

private:
    // Conditionals, includes and every other directive are passed over as any other token.
    void Directive(const SceneToken& directive) {
        if (directive.text == "declare" || directive.text == "local") {
            Declaration(directive);
        } else if (directive.text == "macro") {
            SkipMacroBody();
        } else if (directive.text == "undef" && tokens_.Peek().kind == TokenKind::Word) {
            names_.Erase(tokens_.Next().text);
        }
    }

    void SkipMacroBody() {
        int depth = 1;
        while (depth > 0 && tokens_.Peek().kind != TokenKind::End) {
            SceneToken token = tokens_.Next();
            if (token.kind != TokenKind::Directive)
                continue;
            constexpr std::string_view kOpening[] = {"if",  "ifdef",  "ifndef", "while",
                                                     "for", "switch", "macro"};
            if (std::find(std::begin(kOpening), std::end(kOpening), token.text) !=
                std::end(kOpening))
                ++depth;
            else if (token.text == "end")
                --depth;
        }
    }

    void Declaration(const SceneToken& directive) {
        if (tokens_.Peek().kind != TokenKind::Word) {
            ++skipped_;
            return;
        }
        std::string name(tokens_.Next().text);
        std::optional<SceneValue> value;
        if (tokens_.IsSymbol('=')) {
            tokens_.Next();
            value = ReadDeclaredValue(tokens_, names_);
        }
        if (!value || !IsSceneIdentifier(name) || ContinuesExpression(tokens_.Peek())) {
            Skip(name);
            return;
        }
        if (!tokens_.IsSymbol(';')) {
            if (IsColor(*value))
                failure_ = LoadFailure{LoadProblem::NoSemicolon, directive.line};
            else
                Skip(name);
            return;
        }
        SceneToken semicolon = tokens_.Next();
        names_.Set(name, *value);
        if (!IsColor(*value)) {
            ++skipped_;
            return;
        }
        if (IsBuiltInAgain(name, *value))
            return;
        if (taken_ == kMaxDeclarations) {
            failure_ = LoadFailure{LoadProblem::TooManyDeclarations};
            return;
        }
        FormEntry entry;
        entry.name = std::move(name);
        for (int c = 0; c < 3; ++c) {
            entry.rgb[c] = value->at[c];
            entry.written[c] = value->written[c];
        }
        entry.begin = directive.begin;
        entry.end = semicolon.end;
        ++taken_;
        take_(entry);
    }

    // The name now holds something the reader does not know, so no later colour can use it.
    void Skip(const std::string& name) {
        names_.Erase(name);
        ++skipped_;
    }

    SceneTokens tokens_;
    SceneNames names_;
    Take take_;
    int taken_ = 0;
    int skipped_ = 0;
    std::optional<LoadFailure> failure_;
};

// A plain number goes into the table as written, as a declaration line's words do; a computed
// one from its single-precision value, which is what the table keeps, where it is in that range.
std::string ComponentWord(double value, std::string_view written) {
    if (!written.empty())
        return std::string(written);
    char digits[32];
    auto [end, error] =
        std::abs(value) <= std::numeric_limits<float>::max()
            ? std::to_chars(digits, digits + sizeof digits, static_cast<float>(value))
            : std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc{} ? std::string(digits, end) : std::string("0");
}

} // namespace

FormsReading ReadColorForms(std::string_view text) {
    FormsReading reading;
    FormsReader reader(
        text, [&reading](FormEntry& entry) { reading.entries.push_back(std::move(entry)); });
    reader.Read();
    for (FormEntry& entry : reading.entries)
        entry.pigmentFromValues = !reader.HoldsColor(entry.name);
    reading.skipped = reader.Skipped();
    reading.failure = reader.Failure();
    return reading;
}

LoadResult LoadAllColorFormsFromText(ColorTable& table, std::string_view text,
                                     LoadFailure* failure) {
    auto fresh = std::make_unique<ColorTable>();
    StoreBuiltInEntries(*fresh);
    int next = kBuiltInCount + 1;
    FormsReader reader(text, [&](FormEntry& entry) {
        StoreEntry(*fresh, next++, std::move(entry.name),
                   ComponentWord(entry.rgb[0], entry.written[0]),
                   ComponentWord(entry.rgb[1], entry.written[1]),
                   ComponentWord(entry.rgb[2], entry.written[2]));
    });
    reader.Read();
    if (reader.Failure()) {
        if (failure)
            *failure = *reader.Failure();
        return LoadResult::Abandoned;
    }
    for (int i = kBuiltInCount + 1; i < next; ++i)
        fresh->PigmentFromValues[i] = !reader.HoldsColor(fresh->ColorName[i]);
    fresh->ColorCount = static_cast<std::int16_t>(next - 1);
    table = std::move(*fresh);
    return LoadResult::Completed;
}

LoadResult LoadAllColorForms(ColorTable& table, const std::string& path, LoadFailure* failure) {
    std::optional<std::string> text = ReadWholeFile(path, kLargestFile);
    if (!text) {
        if (failure)
            *failure = LoadFailure{LoadProblem::Unreadable};
        return LoadResult::Abandoned;
    }
    return LoadAllColorFormsFromText(table, *text, failure);
}

int ColorsInOtherForms(std::string_view text) {
    // Counted as they are taken: start-up counts beside the rest, and the entries would be held
    // only to be counted.
    int others = 0;
    FormsReader reader(text, [text, &others](const FormEntry& entry) {
        if (!IsDeclarationLine(text.substr(entry.begin, entry.end - entry.begin)))
            ++others;
    });
    reader.Read();
    return reader.Failure() ? 0 : others;
}

int ColorsInOtherFormsOfFile(const std::string& path) {
    std::optional<std::string> text = ReadWholeFile(path, kLargestFile);
    return text ? ColorsInOtherForms(*text) : 0;
}

} // namespace orvanel
