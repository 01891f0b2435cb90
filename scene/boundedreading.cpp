/*
 * Reads a scene file in one pass where its names fit a small budget, and otherwise gathers the
 * words used in a pass of their own, then reads afresh under the caller's budget keeping just
 * those.
 */
#include "boundedreading.h"

#include <algorithm>

#include "builtinnames.h"
#include "referencedwords.h"

namespace orvanel {

namespace {

// More words used than this would cost as much as the names themselves.
constexpr std::size_t kMostWordsUsed = 100000;

std::unique_ptr<SceneReader> ReaderOf(const TokensMaker& tokens, const std::string& path,
                                      const IncludeFolders& folders, std::size_t budget) {
    auto reader = std::make_unique<SceneReader>(tokens(), NamesBeforeColorFile(folders.library),
                                                folders, path);
    reader->StopPast(budget);
    return reader;
}

} // namespace

BoundedReading ReadBounded(const TokensMaker& tokens, const std::string& path,
                           const IncludeFolders& folders, std::span<const std::string> asked,
                           std::size_t budget) {
    // A caller's budget smaller than kNamesHeldInFull already limits this first pass.
    BoundedReading reading{ReaderOf(tokens, path, folders, std::min(budget, kNamesHeldInFull)),
                           nullptr};
    reading.reader->Read();
    if (!reading.reader->Stopped())
        return reading;
    std::optional<NameSet> used = ReferencedWords(
        tokens(), path, folders, NamesBeforeColorFile(folders.library), kMostWordsUsed);
    reading.reader = ReaderOf(tokens, path, folders, budget);
    // Without a word set the second reading runs unfiltered, held back by budget alone, and kept
    // stays null.
    if (used) {
        used->insert(asked.begin(), asked.end());
        auto kept = std::make_shared<const NameSet>(std::move(*used));
        // Moving the shared pointer afterwards leaves the set at the same address.
        reading.reader->KeepOnly(*kept);
        reading.kept = std::move(kept);
    }
    reading.reader->Read();
    return reading;
}

} // namespace orvanel
