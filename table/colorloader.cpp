#include "colorloader.h"

#include <functional>
#include <memory>
#include <optional>

#include "base/readfile.h"
#include "base/textlines.h"
#include "builtins.h"
#include "declarationline.h"

namespace orvanel {

namespace {

// Reads into a fresh table, so that an abandoned load leaves the shown one as it was.
class TableReader {
public:
    TableReader() : fresh_(std::make_unique<ColorTable>()) { StoreBuiltInEntries(*fresh_); }

    // False once the load is abandoned, which ends the reading at that line. lines holds the
    // line when it came in several pieces.
    bool TakeLine(std::string_view line, LineSplitter& lines) {
        ++lineNumber_;
        if (!IsDeclarationLine(line))
            return true;
        std::optional<DeclarationWords> words = ReadDeclarationWords(line);
        if (!words)
            return Abandon({LoadProblem::NoSemicolon, lineNumber_});
        if (next_ > kCapacity)
            return Abandon({LoadProblem::TooManyDeclarations});
        Store(KeptWords(line, *words, lines));
        return true;
    }

    // What stopped the reading; a stop that no line asked for is a failure to read.
    LoadFailure Failure() const { return failure_.value_or(LoadFailure{}); }

    void CompleteInto(ColorTable& table) {
        fresh_->ColorCount = static_cast<std::int16_t>(next_ - 1);
        table = std::move(*fresh_);
    }

private:
    bool Abandon(LoadFailure failure) {
        failure_ = failure;
        return false;
    }

    // The words as texts of their own. The longest keeps the line's own buffer where the splitter
    // holds one, cut down to the word, so a long line is held once rather than twice.
    static Declaration KeptWords(std::string_view line, const DeclarationWords& words,
                                 LineSplitter& lines) {
        const std::string_view* parts[] = {&words.name, &words.red, &words.green, &words.blue};
        std::size_t kept = 0;
        for (std::size_t k = 1; k < 4; ++k) {
            if (parts[k]->size() > parts[kept]->size())
                kept = k;
        }
        std::string copies[4];
        for (std::size_t k = 0; k < 4; ++k) {
            if (k != kept)
                copies[k] = std::string(*parts[k]);
        }
        // Small words are copied all the same: the buffer would outweigh them.
        constexpr std::size_t kWorthKeeping = 4096;
        const std::size_t offset = static_cast<std::size_t>(parts[kept]->data() - line.data());
        const std::size_t length = parts[kept]->size();
        std::string held = length >= kWorthKeeping ? lines.ReleaseHeldLine() : std::string();
        if (held.size() == line.size()) {
            held.erase(offset + length);
            held.erase(0, offset);
            copies[kept] = std::move(held);
        } else {
            copies[kept] = std::string(*parts[kept]);
        }
        return {std::move(copies[0]), std::move(copies[1]), std::move(copies[2]),
                std::move(copies[3])};
    }

    void Store(Declaration&& declaration) {
        StoreEntry(*fresh_, next_++, std::move(declaration.name), std::move(declaration.red),
                   std::move(declaration.green), std::move(declaration.blue));
    }

    std::unique_ptr<ColorTable> fresh_;
    int next_ = kBuiltInCount + 1;
    int lineNumber_ = 0;
    std::optional<LoadFailure> failure_;
};

using FeedLines = std::function<bool(LineSplitter&, const LineSplitter::TakeLine&)>;

// Reads the lines that feed hands on; feed gives false when the reading failed or was stopped.
LoadResult LoadLines(ColorTable& table, const FeedLines& feed, LoadFailure* failure) {
    TableReader reader;
    LineSplitter lines;
    LineSplitter::TakeLine take = [&reader, &lines](std::string_view line) {
        return reader.TakeLine(line, lines);
    };
    if (!feed(lines, take) || !lines.Finish(take)) {
        if (failure)
            *failure = reader.Failure();
        return LoadResult::Abandoned;
    }
    reader.CompleteInto(table);
    return LoadResult::Completed;
}

} // namespace

LoadResult LoadColorTableFromText(ColorTable& table, std::string_view text, LoadFailure* failure) {
    return LoadLines(
        table,
        [text](LineSplitter& lines, const LineSplitter::TakeLine& take) {
            return lines.Feed(text, take);
        },
        failure);
}

LoadResult LoadColorTable(ColorTable& table, const std::string& path, LoadFailure* failure) {
    return LoadLines(
        table,
        [&path](LineSplitter& lines, const LineSplitter::TakeLine& take) {
            return ReadInPieces(path, [&](std::string_view piece) {
                       return lines.Feed(piece, take);
                   }) == ReadResult::Completed;
        },
        failure);
}

} // namespace orvanel
