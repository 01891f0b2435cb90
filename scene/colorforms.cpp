#include "colorforms.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "boundedreading.h"
#include "builtinnames.h"
#include "table/builtins.h"
#include "table/normalize.h"
#include "table/numbertext.h"
#include "table/percenttext.h"

namespace orvanel {

namespace {

// How much the count holds of the names and macros that matter to it: about 20,000 names, two to
// four times what all the renderer's include files hold together.
constexpr std::size_t kCountBudget = std::size_t{4} << 20;

bool IsBuiltInAgain(std::string_view name, const SceneValue& value) {
    const SceneSymbol* builtIn = BuiltInSceneNames().Find(name);
    if (!builtIn)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (static_cast<float>(builtIn->value.at[i]) != static_cast<float>(value.at[i]))
            return false;
    }
    return true;
}

struct Reading {
    // All but the entries.
    FormsReading forms;
    // Every colour of the file's own, the built-ins declared again included and so marked.
    std::vector<FormEntry> all;
    std::vector<bool> builtInAgain;
    // Ended where its budget ran out: nothing above holds the file's colours.
    bool stopped = false;

    [[nodiscard]] FormsReading Forms() && {
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (!builtInAgain[i])
                forms.entries.push_back(std::move(all[i]));
        }
        return std::move(forms);
    }
};

// What the reader holds once it has read the colour file.
Reading TakenFrom(const SceneReader& reader) {
    Reading reading;
    if (reader.Stopped()) {
        reading.stopped = true;
        return reading;
    }
    reading.forms.skipped = reader.Skipped();
    std::size_t taken = 0;
    for (std::string_view name : reader.OwnNames()) {
        const SceneSymbol* symbol = reader.Globals().Find(name);
        if (!symbol || !symbol->IsColor())
            continue;
        reading.all.push_back({std::string(name), symbol->value.at});
        reading.builtInAgain.push_back(IsBuiltInAgain(name, symbol->value));
        taken += !reading.builtInAgain.back();
    }
    if (taken > static_cast<std::size_t>(kMaxDeclarations))
        reading.forms.failure = LoadFailure{LoadProblem::TooManyDeclarations};
    return reading;
}

Reading Unreadable() {
    Reading reading;
    reading.forms.failure = LoadFailure{LoadProblem::Unreadable};
    return reading;
}

Reading ReadAll(std::unique_ptr<SceneTokens> tokens, const IncludeFolders& folders,
                const std::string& path) {
    if (tokens->Failed())
        return Unreadable();
    SceneReader reader(std::move(tokens), NamesBeforeColorFile(folders.library), folders, path);
    reader.Read();
    return TakenFrom(reader);
}

IncludeFolders FoldersOf(const std::string& path, const std::vector<std::string>& library) {
    return {std::filesystem::path(path).parent_path().string(), library};
}

// The count holds no more than kCountBudget of the file's names, however long the file.
Reading CountReading(const TokensMaker& tokens, const IncludeFolders& folders,
                     const std::string& path) {
    if (tokens()->Failed())
        return Unreadable();
    return TakenFrom(*ReadBounded(tokens, path, folders, {}, kCountBudget).reader);
}

// A component as the table's text: every digit its single-precision value needs.
std::string ComponentWord(double value) { return ExactPercentText(static_cast<float>(value)); }

// Filter and transmit in single precision, as the table keeps them; one beyond it counts as none.
float SeeThroughValue(double value) {
    const auto single = static_cast<float>(value);
    return std::isfinite(single) && single != 0 ? single : 0.0f;
}

void StoreSeeThrough(ColorTable& table, int index, const std::array<double, 5>& components) {
    table.ColorFilter[index] = SeeThroughValue(components[3]);
    table.ColorTransmit[index] = SeeThroughValue(components[4]);
}

// Where a colour the reader took goes into the table.
void StoreFormEntry(ColorTable& table, int index, const FormEntry& entry) {
    StoreEntry(table, index, entry.name, ComponentWord(entry.components[0]),
               ComponentWord(entry.components[1]), ComponentWord(entry.components[2]));
    table.KeepsDigits[index] = true;
    StoreSeeThrough(table, index, entry.components);
}

// The built-in entries with the filter and transmit their names hold before the colour file,
// then as the file's own declarations of them leave them.
void StoreBuiltInSeeThrough(ColorTable& table, const Reading& reading) {
    for (int i = 1; i <= kBuiltInCount; ++i) {
        if (const SceneSymbol* builtIn = BuiltInSceneNames().Find(table.ColorName[i]))
            StoreSeeThrough(table, i, builtIn->value.at);
    }
    for (std::size_t k = 0; k < reading.all.size(); ++k) {
        if (!reading.builtInAgain[k])
            continue;
        for (int i = 1; i <= kBuiltInCount; ++i) {
            if (table.ColorName[i] == reading.all[k].name)
                StoreSeeThrough(table, i, reading.all[k].components);
        }
    }
}

LoadResult Loaded(ColorTable& table, const Reading& reading, LoadFailure* failure) {
    if (reading.forms.failure) {
        if (failure)
            *failure = *reading.forms.failure;
        return LoadResult::Abandoned;
    }
    auto fresh = std::make_unique<ColorTable>();
    StoreBuiltInEntries(*fresh);
    int next = kBuiltInCount + 1;
    for (std::size_t i = 0; i < reading.all.size(); ++i) {
        if (!reading.builtInAgain[i])
            StoreFormEntry(*fresh, next++, reading.all[i]);
    }
    StoreBuiltInSeeThrough(*fresh, reading);
    fresh->ColorCount = static_cast<std::int16_t>(next - 1);
    table = std::move(*fresh);
    return LoadResult::Completed;
}

// What the count says whatever the lines hold: nothing where the scene's reading would be
// abandoned, and that it was not taken where the reading ran out of budget.
std::optional<UnreadColors> SaidWithoutLines(const Reading& reading) {
    if (reading.stopped)
        return UnreadColors{0, 0, false};
    if (reading.forms.failure)
        return UnreadColors{};
    return std::nullopt;
}

// The declaration lines' entries against the colours the scene holds.
UnreadColors Compared(const Reading& reading, ColorTable& lines, LoadResult linesLoaded) {
    if (std::optional<UnreadColors> said = SaidWithoutLines(reading))
        return *said;
    UnreadColors unread;
    if (linesLoaded == LoadResult::Abandoned) {
        for (bool again : reading.builtInAgain)
            unread.missed += !again;
        return unread;
    }
    NormalizeComponents(lines);
    std::unordered_map<std::string_view, const FormEntry*> held;
    for (const FormEntry& entry : reading.all)
        held.emplace(entry.name, &entry);
    std::unordered_map<std::string_view, bool> lined;
    for (int i = kBuiltInCount + 1; i <= lines.ColorCount; ++i) {
        lined[lines.ColorName[i]] = true;
        auto at = held.find(lines.ColorName[i]);
        if (at == held.end())
            continue;
        const std::string* words[] = {&lines.ColorRed[i], &lines.ColorGreen[i],
                                      &lines.ColorBlue[i]};
        for (int c = 0; c < 3; ++c) {
            if (*words[c] != PercentText(static_cast<float>(at->second->components[c]))) {
                ++unread.different;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < reading.all.size(); ++i)
        unread.missed += !reading.builtInAgain[i] && !lined.contains(reading.all[i].name);
    return unread;
}

} // namespace

FormsReading ReadColorForms(std::string_view text, const IncludeFolders& folders) {
    return ReadAll(std::make_unique<SceneTokens>(text), folders, {}).Forms();
}

FormsReading ReadColorFormsOfFile(const std::string& path,
                                  const std::vector<std::string>& library) {
    return ReadAll(SceneTokens::OfFile(path), FoldersOf(path, library), path).Forms();
}

LoadResult LoadAllColorFormsFromText(ColorTable& table, std::string_view text,
                                     LoadFailure* failure) {
    return Loaded(table, ReadAll(std::make_unique<SceneTokens>(text), {}, {}), failure);
}

LoadResult LoadAllColorForms(ColorTable& table, const std::string& path, LoadFailure* failure,
                             const std::vector<std::string>& library) {
    return Loaded(table, ReadAll(SceneTokens::OfFile(path), FoldersOf(path, library), path),
                  failure);
}

UnreadColors UnreadColorsIn(std::string_view text) {
    const Reading reading =
        CountReading([text] { return std::make_unique<SceneTokens>(text); }, {}, {});
    auto lines = std::make_unique<ColorTable>();
    const LoadResult loaded = LoadColorTableFromText(*lines, text);
    return Compared(reading, *lines, loaded);
}

UnreadColors UnreadColorsOfFile(const std::string& path, const std::vector<std::string>& library) {
    // The scene's reading first: where it runs out of budget, early in a long file, the lines
    // need no second read.
    const Reading reading =
        CountReading([&path] { return SceneTokens::OfFile(path); }, FoldersOf(path, library), path);
    if (std::optional<UnreadColors> said = SaidWithoutLines(reading))
        return *said;
    auto lines = std::make_unique<ColorTable>();
    LoadFailure failure;
    const LoadResult loaded = LoadColorTable(*lines, path, &failure);
    if (loaded == LoadResult::Abandoned && failure.problem == LoadProblem::Unreadable)
        return {};
    return Compared(reading, *lines, loaded);
}

} // namespace orvanel
