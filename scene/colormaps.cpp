#include "colormaps.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <list>
#include <optional>
#include <set>
#include <unordered_map>

#include "base/readfile.h"
#include "colorexpression.h"
#include "identifier.h"

namespace orvanel {

namespace {

// A scene file is a few megabytes at the most; a larger one is not read.
constexpr std::size_t kLargestFile = 64u << 20;
// Includes nested deeper than this are not followed.
constexpr int kDeepestInclude = 10;

bool IsMapKeyword(const SceneToken& token) {
    return token.kind == TokenKind::Word &&
           (token.text == "color_map" || token.text == "colour_map");
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The names declared so far: values for the colour reader, and maps. A map declared again, or
// undefined, stays in place marked gone, so each declaration costs the same however many maps
// came before.
struct Declared {
    SceneNames values;
    std::vector<ColorMap> maps;
    std::vector<bool> gone;
    std::unordered_map<std::string, std::size_t> index;

    [[nodiscard]] const ColorMap* FindMap(std::string_view name) const {
        auto found = index.find(std::string(name));
        return found == index.end() ? nullptr : &maps[found->second];
    }
    void EraseMap(std::string_view name) {
        auto found = index.find(std::string(name));
        if (found == index.end())
            return;
        gone[found->second] = true;
        index.erase(found);
    }
    void AddMap(ColorMap map) {
        EraseMap(map.name);
        index.emplace(map.name, maps.size());
        maps.push_back(std::move(map));
        gone.push_back(false);
    }
    // The maps that stand at the end, in the order of their declarations.
    [[nodiscard]] std::vector<ColorMap> Standing() {
        std::vector<ColorMap> standing;
        for (std::size_t i = 0; i < maps.size(); ++i) {
            if (!gone[i])
                standing.push_back(std::move(maps[i]));
        }
        return standing;
    }
};

// Reads one text's top level; an include hands its file to includeFile.
class MapReader {
public:
    using IncludeFile = std::function<void(std::string_view name)>;

    MapReader(std::string_view text, std::string file, Declared& declared, int& skipped,
              IncludeFile includeFile)
        : tokens_(text), file_(std::move(file)), declared_(declared), skipped_(skipped),
          includeFile_(std::move(includeFile)) {}

    void Read() {
        while (tokens_.Peek().kind != TokenKind::End) {
            SceneToken token = tokens_.Next();
            if (token.kind != TokenKind::Directive)
                continue;
            if (token.text == "declare" || token.text == "local")
                Declaration(token);
            else if (token.text == "macro")
                SkipMacroBody();
            else if (token.text == "undef" && tokens_.Peek().kind == TokenKind::Word)
                Forget(tokens_.Next().text);
            else if (token.text == "include" && tokens_.Peek().kind == TokenKind::String)
                Include(tokens_.Next().text);
        }
    }

private:
    void Include(std::string_view quoted) {
        if (quoted.size() < 2 || quoted.back() != '"' || !includeFile_)
            return;
        includeFile_(quoted.substr(1, quoted.size() - 2));
    }

    void Forget(std::string_view name) {
        declared_.values.Erase(name);
        declared_.EraseMap(name);
    }

    void SkipMacroBody() {
        constexpr std::string_view kOpening[] = {"if",  "ifdef",  "ifndef", "while",
                                                 "for", "switch", "macro"};
        int depth = 1;
        while (depth > 0 && tokens_.Peek().kind != TokenKind::End) {
            SceneToken token = tokens_.Next();
            if (token.kind != TokenKind::Directive)
                continue;
            if (std::find(std::begin(kOpening), std::end(kOpening), token.text) !=
                std::end(kOpening))
                ++depth;
            else if (token.text == "end")
                --depth;
        }
    }

    void Declaration(const SceneToken& directive) {
        if (tokens_.Peek().kind != TokenKind::Word)
            return;
        const std::string name(tokens_.Next().text);
        if (!tokens_.IsSymbol('='))
            return;
        tokens_.Next();
        if (IsMapKeyword(tokens_.Peek())) {
            tokens_.Next();
            std::optional<ColorMap> map = MapBlock();
            Forget(name);
            if (!map || !IsSceneIdentifier(name)) {
                ++skipped_;
                return;
            }
            map->name = name;
            map->file = file_;
            map->begin = directive.begin;
            map->end = blockEnd_;
            declared_.AddMap(std::move(*map));
            return;
        }
        if (const ColorMap* copied = declared_.FindMap(tokens_.Peek().text);
            copied && tokens_.Peek().kind == TokenKind::Word) {
            ColorMap map = *copied;
            map.name = name;
            map.file = file_;
            map.begin = directive.begin;
            map.end = tokens_.Next().end;
            Forget(name);
            declared_.AddMap(std::move(map));
            return;
        }
        std::optional<SceneValue> value = ReadDeclaredValue(tokens_, declared_.values);
        Forget(name);
        if (value)
            declared_.values.Set(name, *value);
    }

    // "{", a map's identifier or its entries, "}".
    std::optional<ColorMap> MapBlock() {
        if (!tokens_.IsSymbol('{'))
            return std::nullopt;
        tokens_.Next();
        ColorMap map;
        if (tokens_.Peek().kind == TokenKind::Word) {
            const ColorMap* copied = declared_.FindMap(tokens_.Peek().text);
            if (!copied)
                return SkipBlock();
            tokens_.Next();
            map.entries = copied->entries;
        } else {
            while (tokens_.IsSymbol('[')) {
                tokens_.Next();
                if (!Entry(map) || map.entries.size() > kMostColorMapEntries)
                    return SkipBlock();
            }
        }
        if (!tokens_.IsSymbol('}') || map.entries.empty())
            return SkipBlock();
        blockEnd_ = tokens_.Next().end;
        return map;
    }

    // The rest of a block that cannot be read, to its closing brace.
    std::optional<ColorMap> SkipBlock() {
        int depth = 1;
        while (depth > 0 && tokens_.Peek().kind != TokenKind::End) {
            SceneToken token = tokens_.Next();
            if (token.kind == TokenKind::Symbol && token.text.front() == '{')
                ++depth;
            else if (token.kind == TokenKind::Symbol && token.text.front() == '}')
                --depth;
        }
        return std::nullopt;
    }

    std::optional<double> Position() {
        std::optional<SceneValue> value = ReadDeclaredValue(tokens_, declared_.values);
        if (!value || value->kind != SceneValue::Kind::Float)
            return std::nullopt;
        return value->at[0];
    }

    // After "[": one position and a colour, or two positions and two colours; then "]".
    bool Entry(ColorMap& map) {
        std::optional<double> first = Position();
        if (!first)
            return false;
        if (tokens_.IsSymbol(','))
            tokens_.Next();
        std::optional<double> second;
        const SceneToken& next = tokens_.Peek();
        if (next.kind == TokenKind::Number ||
            (next.kind == TokenKind::Symbol &&
             std::string_view("-+(").find(next.text.front()) != std::string_view::npos)) {
            second = Position();
            if (!second)
                return false;
        }
        std::optional<ColorMapEntry> color = Color(*first);
        if (!color)
            return false;
        map.entries.push_back(std::move(*color));
        if (second) {
            color = Color(*second);
            if (!color)
                return false;
            map.entries.push_back(std::move(*color));
        }
        if (!tokens_.IsSymbol(']'))
            return false;
        tokens_.Next();
        return true;
    }

    std::optional<ColorMapEntry> Color(double position) {
        const std::size_t begin = tokens_.Peek().begin;
        SceneTokens lookAhead = tokens_;
        std::optional<SceneValue> value = ReadDeclaredValue(tokens_, declared_.values);
        if (!value || (value->kind == SceneValue::Kind::Float) ||
            (value->kind == SceneValue::Kind::Vector && value->size < 3))
            return std::nullopt;
        ColorMapEntry entry;
        entry.position = position;
        for (int i = 0; i < 5; ++i)
            entry.color[i] =
                i < value->size || value->kind == SceneValue::Kind::Color ? value->at[i] : 0;
        entry.written =
            std::string(Trimmed(tokens_.Source().substr(begin, tokens_.Peek().begin - begin)));
        entry.colorName = NamedAlone(lookAhead, tokens_.Peek().begin);
        return entry;
    }

    // The name of a colour read from tokens up to end, where "color" and a name are all it is.
    static std::string NamedAlone(SceneTokens tokens, std::size_t end) {
        while (tokens.IsWord("color") || tokens.IsWord("colour"))
            tokens.Next();
        SceneToken name = tokens.Next();
        if (name.kind != TokenKind::Word || tokens.Peek().begin != end)
            return {};
        return std::string(name.text);
    }

    SceneTokens tokens_;
    std::string file_;
    Declared& declared_;
    int& skipped_;
    IncludeFile includeFile_;
    // Where the last map block read ends.
    std::size_t blockEnd_ = 0;
};

class FileReader {
public:
    FileReader(const std::vector<std::string>& libraryFolders, ColorMapReading& reading)
        : libraryFolders_(libraryFolders), reading_(reading) {}

    void ReadFile(const std::filesystem::path& path, int depth) {
        std::error_code error;
        std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
        if (error || !read_.insert(canonical.string()).second)
            return;
        std::optional<std::string> text = ReadWholeFile(path.string(), kLargestFile);
        if (!text)
            return;
        // The texts stay while the reading lasts: names read from them point into them.
        texts_.push_back(std::move(*text));
        MapReader reader(
            texts_.back(), path.string(), declared_, reading_.skipped, [&](std::string_view name) {
                if (depth < kDeepestInclude)
                    if (std::optional<std::filesystem::path> found = Find(name, path.parent_path()))
                        ReadFile(*found, depth + 1);
            });
        reader.Read();
    }

    void Finish() { reading_.maps = declared_.Standing(); }

private:
    std::optional<std::filesystem::path> Find(std::string_view name,
                                              const std::filesystem::path& folder) const {
        std::error_code error;
        const std::filesystem::path relative(name);
        if (relative.is_absolute())
            return std::filesystem::is_regular_file(relative, error) ? std::optional(relative)
                                                                     : std::nullopt;
        std::vector<std::filesystem::path> folders{folder};
        folders.insert(folders.end(), libraryFolders_.begin(), libraryFolders_.end());
        for (const std::filesystem::path& at : folders) {
            std::filesystem::path candidate = at / relative;
            if (std::filesystem::is_regular_file(candidate, error))
                return candidate;
        }
        return std::nullopt;
    }

    const std::vector<std::string>& libraryFolders_;
    ColorMapReading& reading_;
    Declared declared_;
    std::set<std::string> read_;
    std::list<std::string> texts_;
};

std::string Number(double value) {
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc{} ? std::string(digits, end) : std::string("0");
}

} // namespace

ColorMapReading ReadColorMaps(std::string_view text) {
    ColorMapReading reading;
    Declared declared;
    MapReader(text, {}, declared, reading.skipped, {}).Read();
    reading.maps = declared.Standing();
    return reading;
}

ColorMapReading ReadColorMapsOfFile(const std::string& path,
                                    const std::vector<std::string>& libraryFolders) {
    ColorMapReading reading;
    FileReader reader(libraryFolders, reading);
    reader.ReadFile(path, 0);
    reader.Finish();
    return reading;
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
        text += "    [" + Number(entry.position) + (clear ? " rgbft <" : " rgb <") + Number(c[0]) +
                ", " + Number(c[1]) + ", " + Number(c[2]);
        if (clear)
            text += ", " + Number(c[3]) + ", " + Number(c[4]);
        text += ">]";
        if (!entry.colorName.empty())
            text += " // " + entry.colorName;
        text += "\r\n";
    }
    return text + "}";
}

} // namespace orvanel
