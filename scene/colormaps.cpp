#include "colormaps.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "builtinnames.h"
#include "colorexpression.h"
#include "scenereader.h"

namespace orvanel {

namespace {

bool IsMapKeyword(const SceneToken& token) {
    return token.IsWord("color_map") || token.IsWord("colour_map");
}

bool IsColorWord(const SceneToken& token) {
    return token.IsWord("color") || token.IsWord("colour");
}

// One colour of a map's entry: it ends where the next one's "color" begins, as the renderer
// reads "[v1, v2 color A color B]". Takes the tokens read down, to give the text of the colour.
class EntryColorInput : public SceneInput {
public:
    explicit EntryColorInput(SceneInput& input) : input_(input) {}
    [[nodiscard]] const SceneToken& Peek() override {
        const SceneToken& next = input_.Peek();
        return !taken_.empty() && IsColorWord(next) && !IsColorWord(taken_.back()) ? end_ : next;
    }
    SceneToken Next() override {
        taken_.push_back(input_.Next());
        return taken_.back();
    }
    [[nodiscard]] const SceneSymbol* Find(std::string_view name) const override {
        return input_.Find(name);
    }
    [[nodiscard]] bool MacroFollows() override { return input_.MacroFollows(); }
    [[nodiscard]] const std::vector<SceneToken>& Taken() const { return taken_; }

private:
    SceneInput& input_;
    std::vector<SceneToken> taken_;
    SceneToken end_;
};

// Tokens as text: a space between two, except inside brackets' edges, before a comma and after a
// sign of a number ("rgb -1", "<-1, 0, 0>").
std::string TokensText(const std::vector<SceneToken>& tokens) {
    std::string text;
    bool joinNext = true;
    bool afterOperand = false;
    for (const SceneToken& token : tokens) {
        const bool symbol = token.kind == TokenKind::Symbol;
        const bool closes = symbol && (token.text == ">" || token.text == ")" ||
                                       token.text == "]" || token.text == ",");
        if (!joinNext && !closes)
            text += ' ';
        text += token.kind == TokenKind::String ? '"' + token.text + '"' : token.text;
        const bool sign = symbol && (token.text == "-" || token.text == "+");
        joinNext = symbol && (token.text == "<" || token.text == "(" || token.text == "[" ||
                              (sign && !afterOperand));
        const bool keyword = token.kind == TokenKind::Word && BeginsColor(token.text);
        afterOperand = (!symbol && !keyword) || (closes && token.text != ",");
    }
    return text;
}

// The name of a colour written as its name alone, "color" before it or not.
std::string NamedAlone(const std::vector<SceneToken>& tokens) {
    auto name = std::find_if_not(tokens.begin(), tokens.end(), IsColorWord);
    if (name == tokens.end() || std::next(name) != tokens.end() || name->kind != TokenKind::Word)
        return {};
    return name->text;
}

// Reads colour maps as the scene's walk reaches their declarations, each kept in the order read.
class MapValues : public ValueReader {
public:
    std::optional<SceneSymbol> Read(SceneReader& reader, const std::string& name) override {
        const SceneToken& first = reader.Peek();
        if (IsMapKeyword(first)) {
            reader.Skip();
            return Declared(MapBlock(reader), name, reader);
        }
        if (first.kind != TokenKind::Word)
            return std::nullopt;
        const SceneSymbol* copied = reader.Find(first.text);
        if (!copied || copied->kind != SceneSymbol::Kind::Map)
            return std::nullopt;
        ColorMap map = *copied->Map();
        reader.Skip();
        return Declared(std::move(map), name, reader);
    }

    // The maps whose names hold them when the reading ends, in the order they were read.
    [[nodiscard]] ColorMapReading Standing(const SceneReader& reader) const {
        ColorMapReading reading;
        reading.skipped = skipped_;
        for (const auto& [name, map] : read_) {
            const SceneSymbol* symbol = reader.Find(name);
            if (symbol && symbol->Map() == map)
                reading.maps.push_back(*map);
        }
        return reading;
    }

private:
    SceneSymbol Declared(std::optional<ColorMap> map, const std::string& name,
                         const SceneReader& reader) {
        SceneSymbol symbol;
        if (!map) {
            ++skipped_;
            return symbol;
        }
        map->name = name;
        map->file = reader.File();
        symbol.kind = SceneSymbol::Kind::Map;
        auto shared = std::make_shared<const ColorMap>(std::move(*map));
        symbol.held = shared;
        read_.emplace_back(name, std::move(shared));
        return symbol;
    }

    // "{", a map's name or its entries, "}".
    static std::optional<ColorMap> MapBlock(SceneInput& input) {
        if (!input.Peek().IsSymbol("{"))
            return std::nullopt;
        input.Skip();
        ColorMap map;
        if (input.Peek().kind == TokenKind::Word) {
            const SceneSymbol* copied = input.Find(input.Peek().text);
            if (!copied || copied->kind != SceneSymbol::Kind::Map)
                return SkipBlock(input);
            input.Skip();
            map.entries = copied->Map()->entries;
        } else {
            while (input.Peek().IsSymbol("[")) {
                input.Skip();
                if (!Entry(input, map) || map.entries.size() > kMostColorMapEntries)
                    return SkipBlock(input);
            }
        }
        if (!input.Peek().IsSymbol("}") || map.entries.empty())
            return SkipBlock(input);
        input.Skip();
        return map;
    }

    // The rest of a block that cannot be read: to its closing brace, or to the directive or the
    // file's end where the block stops short.
    static std::optional<ColorMap> SkipBlock(SceneInput& input) {
        int depth = 1;
        while (depth > 0 && input.Peek().kind != TokenKind::End &&
               input.Peek().kind != TokenKind::Directive) {
            SceneToken token = input.Next();
            if (token.IsSymbol("{"))
                ++depth;
            else if (token.IsSymbol("}"))
                --depth;
        }
        return std::nullopt;
    }

    static std::optional<double> Position(SceneInput& input) {
        std::optional<SceneValue> value = ReadExpression(input);
        if (!value || !value->IsFloat())
            return std::nullopt;
        return value->at[0];
    }

    // After "[": one position and a colour, or two positions and two colours; then "]".
    static bool Entry(SceneInput& input, ColorMap& map) {
        std::optional<double> first = Position(input);
        if (!first)
            return false;
        if (input.Peek().IsSymbol(","))
            input.Skip();
        std::optional<double> second;
        const SceneToken& next = input.Peek();
        if (next.kind == TokenKind::Number || next.IsSymbol("-") || next.IsSymbol("+") ||
            next.IsSymbol("(")) {
            second = Position(input);
            if (!second)
                return false;
        }
        std::optional<ColorMapEntry> color = Color(input, *first);
        if (!color)
            return false;
        map.entries.push_back(std::move(*color));
        if (second) {
            color = Color(input, *second);
            if (!color)
                return false;
            map.entries.push_back(std::move(*color));
        }
        if (!input.Peek().IsSymbol("]"))
            return false;
        input.Skip();
        return true;
    }

    // A colour, or a name of a vector of three or four terms, held in single precision as the
    // renderer holds a map's colours. A colour written as a bare vector is refused: the renderer
    // wants a colour's word or a name there.
    static std::optional<ColorMapEntry> Color(SceneInput& input, double position) {
        if (input.Peek().kind != TokenKind::Word)
            return std::nullopt;
        EntryColorInput taken(input);
        std::optional<SceneValue> value = ReadValue(taken);
        if (!value || value->terms < 3)
            return std::nullopt;
        ColorMapEntry entry;
        entry.position = position;
        for (int i = 0; i < value->terms; ++i)
            entry.color[i] = static_cast<float>(value->at[i]);
        entry.written = TokensText(taken.Taken());
        entry.colorName = NamedAlone(taken.Taken());
        return entry;
    }

    int skipped_ = 0;
    // Each map read, by the name it was declared to, while the reading lasts.
    std::vector<std::pair<std::string, std::shared_ptr<const ColorMap>>> read_;
};

ColorMapReading ReadMaps(std::unique_ptr<TokenSource> tokens, SceneNames globals,
                         IncludeFolders folders, std::string path) {
    MapValues values;
    SceneReader reader(std::move(tokens), std::move(globals), std::move(folders), std::move(path));
    reader.ReadValuesWith(values);
    reader.Read();
    return values.Standing(reader);
}

template <typename Value> std::string Number(Value value) {
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc{} ? std::string(digits, end) : std::string("0");
}

// A colour's component in the single precision the renderer holds it in.
std::string Component(double value) { return Number(static_cast<float>(value)); }

} // namespace

ColorMapReading ReadColorMaps(std::string_view text) {
    return ReadMaps(std::make_unique<SceneTokens>(text), NamesBeforeColorFile({}), {}, {});
}

ColorMapReading ReadColorMapsOfFile(const std::string& path,
                                    const std::vector<std::string>& libraryFolders) {
    std::unique_ptr<SceneTokens> tokens = SceneTokens::OfFile(path);
    if (tokens->Failed())
        return {};
    IncludeFolders folders{std::filesystem::path(path).parent_path().string(), libraryFolders};
    return ReadMaps(std::move(tokens), NamesBeforeColorFile(libraryFolders), std::move(folders),
                    path);
}

std::array<double, 5> ColorAt(const ColorMap& map, double position) {
    const std::vector<ColorMapEntry>& entries = map.entries;
    if (entries.empty())
        return {};
    // The renderer keeps positions in single precision: a colour written at 0.7 stands just
    // below the pattern's 0.7.
    auto at = [&entries](std::size_t i) { return double(static_cast<float>(entries[i].position)); };
    if (entries.size() == 1 || position <= at(0))
        return entries.front().color;
    if (position >= at(entries.size() - 1))
        return entries.back().color;
    // The first entry past the position, and the one before it.
    std::size_t next = 1;
    while (position > at(next))
        ++next;
    const double beforeWeight = (at(next) - position) / (at(next) - at(next - 1));
    std::array<double, 5> color{};
    for (std::size_t i = 0; i < 5; ++i)
        color[i] =
            entries[next - 1].color[i] * beforeWeight + entries[next].color[i] * (1 - beforeWeight);
    return color;
}

std::string ColorMapText(const ColorMap& map) {
    std::string text = "color_map {\r\n";
    for (const ColorMapEntry& entry : map.entries) {
        const auto& c = entry.color;
        const bool clear = c[3] != 0 || c[4] != 0;
        text += "    [" + Number(entry.position) + (clear ? " rgbft <" : " rgb <") +
                Component(c[0]) + ", " + Component(c[1]) + ", " + Component(c[2]);
        if (clear)
            text += ", " + Component(c[3]) + ", " + Component(c[4]);
        text += ">]";
        if (!entry.colorName.empty())
            text += " // " + entry.colorName;
        text += "\r\n";
    }
    return text + "}";
}

} // namespace orvanel
