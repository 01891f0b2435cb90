#include "declarationcache.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "base/filestamp.h"
#include "palettestamp.h"

namespace orvanel {

namespace {

std::string Lines(const OtherDeclarations::Names& names) {
    std::string text;
    for (const std::string& name : names)
        text += name + '\n';
    return text;
}

KnownDeclarations Read(const std::string& path, const std::vector<std::string>& library,
                       std::span<const std::string> asked) {
    KnownDeclarations known{OtherDeclarationsOf(path, library, asked), {}};
    // Only the names that hold no colour change how an entry goes into the scene: a colour added
    // to the file leaves every other palette as it was.
    known.digest = FieldsDigest({Lines(known.declarations.notColors)});
    return known;
}

} // namespace

DeclarationCache::~DeclarationCache() = default;

void DeclarationCache::DropRead() {
    // A read of an earlier file is not waited for: it is left to end.
    if (read_.valid())
        superseded_.push_back(std::move(read_));
    reading_.reset();
    std::erase_if(superseded_, [](const std::future<KnownDeclarations>& read) {
        return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

std::optional<DeclarationCache::Stamp>
DeclarationCache::StampOf(const std::string& path, const std::vector<std::string>& library) {
    const std::optional<FileStamp> file = FileStampOf(path);
    if (!file)
        return std::nullopt;
    return Stamp{path, file->size,
                 static_cast<std::int64_t>(file->written.time_since_epoch().count()), library};
}

void DeclarationCache::Prepare(const std::string& path, const std::vector<std::string>& library,
                               std::span<const std::string> asked) {
    // Taken before the read, so that a change while it runs makes the next look read again.
    std::optional<Stamp> stamp = StampOf(path, library);
    if (!stamp || (stamp == kept_ && KeptAnswers(asked)) || stamp == reading_)
        return;
    DropRead();
    reading_ = stamp;
    // The table may change while the read runs.
    read_ =
        std::async(std::launch::async,
                   [path, library, names = std::vector<std::string>(asked.begin(), asked.end())] {
                       return Read(path, library, names);
                   });
}

void DeclarationCache::TakeRead() {
    known_ = read_.get();
    kept_ = reading_;
    reading_.reset();
}

bool DeclarationCache::KeptAnswers(std::span<const std::string> asked) const {
    return std::ranges::all_of(
        asked, [this](const std::string& name) { return known_.declarations.Answers(name); });
}

const KnownDeclarations& DeclarationCache::Of(const std::string& path,
                                              const std::vector<std::string>& library,
                                              std::span<const std::string> asked) {
    const std::optional<Stamp> stamp = StampOf(path, library);
    if (stamp && stamp == reading_)
        TakeRead();
    if (stamp && stamp == kept_ && KeptAnswers(asked))
        return known_;
    DropRead();
    // A file that cannot be looked at is read all the same, to what it gives.
    known_ = Read(path, library, asked);
    kept_ = stamp;
    return known_;
}

} // namespace orvanel
